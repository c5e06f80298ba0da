#pragma once

#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"

namespace Engine {
class Camera;
}

// Keeps the background picture as tall as the camera's view, whatever shape the surface
// has, and lines the room's sides with pictures of their own ("NAME_side", which the start
// checks; every other one mirrored so their edges meet) for surfaces wider than the play area. The
// sides follow the picture and its tint, so a fade darkens the whole room at once.
class RoomBackdrop : public Engine::Component {
  public:
    static constexpr int kSidesEach = 3;
    // The background pictures' shape.
    static constexpr float kPictureAspect = 1080.0f / 1920.0f;

    Engine::Ref<Engine::Camera> camera;

    void Awake() override;
    void LateUpdate() override;

  private:
    void Fit(float viewHeight);

    Engine::Ref<Engine::SpriteRenderer> picture_;
    std::array<Engine::Ref<Engine::SpriteRenderer>, 2 * kSidesEach> sides_;
    std::string shownSprite_;
    float fittedHeight_ = 0;
};
