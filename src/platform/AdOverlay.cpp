/*
 * Builds the on-screen elements of the sample ads from a few small layout helpers. Build creates a
 * canvas that outlives scene changes, fills it with a banner strip or a full-window card according
 * to the kind of ad, and keeps references to the parts needed later. From then on the owner drives
 * it: ShowCountdown updates the video's bar and text, and PressClose runs the same click event as
 * the close button. The overlay itself keeps no clock; it remembers only the last second shown.
 */
#include "platform/AdOverlay.h"

#include <cmath>
#include <string>

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"

namespace Engine {
namespace {

// Banners sort below full-window ads, so an interstitial or a video covers a banner that is still
// up.
constexpr int bannerOrder = 900;
constexpr int fullWindowOrder = 1000;
constexpr Color shade{0.05f, 0.03f, 0.08f, 0.86f};
constexpr Color paper{1.0f, 0.97f, 0.9f, 1.0f};
constexpr Color ink{0.25f, 0.16f, 0.12f, 1.0f};
constexpr Color tag{0.93f, 0.35f, 0.3f, 1.0f};
// The top banner hangs below the coin bar and the bottom one sits under the shop, tap and menu
// controls, so neither covers a control of the board.
constexpr float topBarHeight = 215.0f;

// A rectangle relative to its parent: the anchors are fractions of the parent, while position and
// size are in canvas units.
struct Box {
    glm::vec2 anchorMin, anchorMax, position, size;
};

Box At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    return {anchor, anchor, position, size};
}

// The anchors span the whole parent and the size adds nothing to that span, so the element follows
// the parent's size.
Box Fill() {
    return {{0, 0}, {1, 1}, {0, 0}, {0, 0}};
}

// The pivot is the centre, so a box's position places the middle of the element, not a corner. The
// offsets worked out below rely on this.
GameObject& Node(Transform& parent, std::string name, const Box& box) {
    GameObject& object = GameObject::Create(std::move(name), &parent);
    object.AddComponent<RectTransform>().Set(box.anchorMin, box.anchorMax, {0.5f, 0.5f},
                                             box.position, box.size);
    return object;
}

// Pictures let presses through unless asked otherwise, so that decoration does not block the
// control under it.
Image& Picture(Transform& parent, std::string name, std::string sprite, const Box& box, Color color,
               bool catchesPointer = false) {
    Image& image = Node(parent, std::move(name), box).AddComponent<Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    image.SetRaycastTarget(catchesPointer);
    return image;
}

Text& Label(Transform& parent, std::string name, std::string_view text, const Box& box,
            int fontSize, Color color, bool bold = false) {
    Text& label = Node(parent, std::move(name), box).AddComponent<Text>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.color = color;
    label.bold = bold;
    return label;
}

// The button's own graphic is the circle; the icon is a child at 60 percent of the box, so a 110
// unit control carries a 66 unit icon.
Button& CloseControl(Transform& parent, std::string_view name, const Box& box,
                     std::function<void()> close) {
    GameObject& object = Node(parent, std::string(name), box);
    Image& image = object.AddComponent<Image>();
    image.sprite = "ui/circle";
    Button& button = object.AddComponent<Button>();
    button.targetGraphic = Ref<Graphic>(image);
    button.onClick.Add(std::move(close));
    Picture(object.transform(), "icon", "ui/icon_close", At({0.5f, 0.5f}, {0, 0}, box.size * 0.6f),
            Colors::white);
    return button;
}

// Banner sizes in reference pixels of the 1080-wide screen (2.25 per density point).
glm::vec2 BannerPixels(BannerSize size) {
    switch (size) {
    case BannerSize::Banner:
        return {720, 113};
    case BannerSize::IabBanner:
        return {1053, 135};
    case BannerSize::Leaderboard:
        return {1080, 203};
    case BannerSize::MediumRectangle:
        return {675, 563};
    // Leaves the switch for the size after it: full width, with the height of the plain banner.
    case BannerSize::SmartBanner:
        break;
    }
    return {1080, 113};
}

Button& BuildBanner(Transform& root, bool top, BannerSize bannerSize, std::string_view closeName,
                    std::function<void()> close) {
    glm::vec2 size = BannerPixels(bannerSize);
    // The offset of the strip's centre from the screen edge it is anchored to. For a height of
    // 113, the top banner gets -(215 + 56.5) = -271.5, and the bottom one gets 56.5, which puts
    // its lower edge exactly on the screen's edge.
    float y = top ? -(topBarHeight + 0.5f * size.y) : 0.5f * size.y;
    // The strip catches the pointer, so a tap on the ad does not reach the game behind it.
    Image& strip = Picture(root, "Strip", "ui/panel", At({0.5f, top ? 1.0f : 0.0f}, {0, y}, size),
                           paper, true);
    Transform& at = strip.transform();
    // The art and the close control scale with the strip's height: at 113 the art is a square of
    // 90.4 centred 67.8 from the left edge, and the control is a square of 79.1 centred 56.5 from
    // the right.
    Picture(at, "Art", "cats/cat_02",
            At({0, 0.5f}, {size.y * 0.6f, 0}, {size.y * 0.8f, size.y * 0.8f}), Colors::white);
    Label(at, "Title", "Sample ad \xC2\xB7 no network", Fill(), 40, ink, true);
    return CloseControl(at, closeName,
                        At({1, 0.5f}, {-size.y * 0.5f, 0}, {size.y * 0.7f, size.y * 0.7f}),
                        std::move(close));
}

Transform& FullWindowCard(Transform& root, std::string_view title) {
    Picture(root, "Shade", "", Fill(), shade, true); // a plain fill that takes every press
    Image& card = Picture(root, "Card", "ui/panel", At({0.5f, 0.5f}, {0, 0}, {900, 1300}), paper);
    Transform& at = card.transform();
    Label(at, "Tag", "SAMPLE AD", At({0.5f, 1}, {0, -90}, {800, 90}), 56, tag, true);
    Label(at, "Title", title, At({0.5f, 1}, {0, -190}, {800, 90}), 48, ink, true);
    Label(at, "Note", "Our own demo ad: nothing comes from any network.",
          At({0.5f, 0}, {0, 170}, {760, 110}), 32, ink);
    return at;
}

} // namespace

// The close callback moves into the one close button that the chosen kind builds. A null result
// means that nothing was created, so callers have to check for it.
Ref<AdOverlay> AdOverlay::Build(SampleAdKind kind, BannerSize bannerSize,
                                std::function<void()> close) {
    Camera* camera = Camera::main();
    if (!camera || !Scene::current()) return nullptr;
    // The kind's numeric value picks from both names and closeNames, so the order of the
    // enumerators and of the two tables must stay the same.
    auto index = static_cast<size_t>(kind);
    Canvas& canvas = Canvas::Create(std::string(names[index]), *camera);
    canvas.gameObject().DontDestroyOnLoad();
    AdOverlay& overlay = canvas.gameObject().AddComponent<AdOverlay>();
    Transform& root = canvas.transform();
    switch (kind) {
    case SampleAdKind::BannerTop:
    case SampleAdKind::BannerBottom:
        canvas.sortingOrder = bannerOrder;
        overlay.close_ = Ref<Button>(BuildBanner(root, kind == SampleAdKind::BannerTop, bannerSize,
                                                 closeNames[index], std::move(close)));
        break;
    case SampleAdKind::Interstitial: {
        canvas.sortingOrder = fullWindowOrder;
        Transform& card = FullWindowCard(root, "A cat caf\xC3\xA9 near you");
        Picture(card, "Art", "cats/cat_04", At({0.5f, 0.5f}, {0, 40}, {620, 620}), Colors::white);
        overlay.close_ = Ref<Button>(CloseControl(
            card, closeNames[index], At({1, 1}, {-70, -70}, {110, 110}), std::move(close)));
        break;
    }
    case SampleAdKind::RewardVideo: {
        canvas.sortingOrder = fullWindowOrder;
        Transform& card = FullWindowCard(root, "Watch to get your reward");
        Picture(card, "Art", "ui/icon_video", At({0.5f, 0.5f}, {0, 120}, {420, 420}),
                Colors::white);
        // The back and the fill share one box, so the growing fill covers the back exactly.
        Picture(card, "ProgressBack", "ui/bar_back", At({0.5f, 0.5f}, {0, -200}, {760, 70}),
                Colors::white);
        Image& progress = Picture(card, "Progress", "ui/bar_fill",
                                  At({0.5f, 0.5f}, {0, -200}, {760, 70}), Colors::white);
        progress.fillMethod = Image::FillMethod::Horizontal;
        progress.SetFillAmount(0);
        Text& countdown =
            Label(card, "Countdown", "", At({0.5f, 0.5f}, {0, -310}, {800, 90}), 52, ink, true);
        overlay.close_ = Ref<Button>(CloseControl(
            card, closeNames[index], At({1, 1}, {-70, -70}, {110, 110}), std::move(close)));
        // Only the video sets these two references; ShowCountdown tells by them whether there is
        // anything to update.
        overlay.progress_ = Ref<Image>(progress);
        overlay.countdown_ = Ref<Text>(countdown);
        break;
    }
    }
    return Ref<AdOverlay>(overlay);
}

// Checks the button first, because invoking the event directly would skip the active and
// interactable state that a real click depends on.
bool AdOverlay::PressClose() {
    Button* close = close_.get();
    if (!close || !close->isActiveAndEnabled() || !close->interactable) return false;
    close->onClick.Invoke();
    return true;
}

void AdOverlay::ShowCountdown(float remaining, float total, bool rewarded) {
    Image* progress = progress_.get();
    Text* countdown = countdown_.get();
    if (!progress || !countdown) return;
    // The bar shows the time passed: 7.5 seconds left of 30 fill it to 0.75. A total of zero gives
    // a full bar instead of a division by zero.
    progress->SetFillAmount(total > 0 ? 1.0f - remaining / total : 1.0f);
    // Rounded up, so 4.2 seconds left reads 5 and the count reaches 0 only when the time is over.
    // An earned reward shows the final text whatever time is left.
    int seconds = rewarded ? 0 : static_cast<int>(std::ceil(remaining));
    // The text is rebuilt only when the whole second changes. The stored value starts at -1, so
    // the first call writes the text even when it begins at 0.
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    countdown->SetText(seconds > 0 ? "Reward in " + std::to_string(seconds) + "\xE2\x80\xA6"
                                   : std::string("Reward earned!"));
}

} // namespace Engine
