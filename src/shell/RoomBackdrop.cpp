/*
 * Fits the background sprite to the camera's view height and lines up three side tiles on either
 * side of it. Awake creates the tiles as children; LateUpdate then refits them when the height
 * changes, swaps their sprites when the picture's sprite changes, and copies the tint each frame.
 */
#include "shell/RoomBackdrop.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"

namespace {

// A hair over the view, so rounding never leaves a line of the clear colour at an edge.
constexpr float kOverscan = 1.01f;

} // namespace

void RoomBackdrop::Awake() {
    picture_ = Engine::Ref(GetComponent<Engine::SpriteRenderer>());
    for (size_t i = 0; i < sides_.size(); ++i) {
        Engine::GameObject& side = Engine::GameObject::Create("BackgroundSide", &transform());
        auto& renderer = side.AddComponent<Engine::SpriteRenderer>();
        if (picture_) renderer.sortingOrder = picture_->sortingOrder;
        sides_[i] = Engine::Ref(&renderer);
    }
}

void RoomBackdrop::Fit(float viewHeight) {
    fittedHeight_ = viewHeight;
    float height = viewHeight * kOverscan;
    // The spacing leaves out the overscan, so neighbours overlap a little: a view 1920 high spaces
    // tiles 1080 apart, each 1090.8 wide.
    float width = viewHeight * kPictureAspect;
    picture_->size = {width * kOverscan, height};
    for (int i = 0; i < 2 * kSidesEach; ++i) {
        // Indices 0 and 1 are the first step right and left, 2 and 3 the second, 4 and 5 the
        // third.
        int step = i / 2 + 1;
        float direction = i % 2 == 0 ? 1.0f : -1.0f;
        Engine::Transform& place = sides_[static_cast<size_t>(i)]->transform();
        place.SetLocalPosition({direction * static_cast<float>(step) * width, 0.0f, 0.0f});
        // The first tile on either side is mirrored on the left: its outer edges meet.
        bool mirrored = (step % 2 == 1) == (direction < 0);
        place.SetLocalScale({mirrored ? -1.0f : 1.0f, 1.0f, 1.0f});
        sides_[static_cast<size_t>(i)]->size = {width * kOverscan, height};
    }
}

void RoomBackdrop::LateUpdate() {
    if (!picture_) return;
    const Engine::Camera* view = camera.get();
    float viewHeight = view ? 2.0f * view->orthographicSize : picture_->size.y;
    if (viewHeight != fittedHeight_) Fit(viewHeight);
    // Compared first, so the tiles' sprite names are built only on a change.
    if (picture_->sprite != shownSprite_) {
        shownSprite_ = picture_->sprite;
        for (auto& side : sides_)
            side->sprite = shownSprite_ + "_side";
    }
    for (auto& side : sides_)
        side->color = picture_->color;
}
