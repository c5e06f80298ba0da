/*
 * Draws a small scene of sprites, particles, images, fills and text in a real window, then checks
 * captured pixels, input, log lines and render counters. SetUp starts the window with Build, which
 * sets the pointers the tests use later; clicks and Clickable::downs record which target the input
 * reached. Spots on screen elements are given by Screen as offsets from the centre, those on world
 * objects by WorldToReference. ElementCentre serves when the window has another shape and the
 * fixed centre no longer holds.
 */
#include "WindowFixture.h"

#include <array>

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/HitArea.h"
#include "platform/Image.h"
#include "platform/ParticleSystem.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/sdl/SdlRenderer.h"

namespace SdlTests {
namespace {

using namespace Engine;

// Counts presses, so a test can tell whether one reached the world object or was kept from it.
class Clickable : public Component {
  public:
    int downs = 0;
    void OnMouseDown() override { ++downs; }
};

constexpr SDL_Color kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kYellow{255, 255, 0, 255},
    kGreen{0, 200, 0, 255}, kCyan{0, 255, 255, 255}, kMagenta{255, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

SDL_Color ToSdl(const Color& c) {
    return Sdl::ToSdlColor(c);
}

// A scene with a picture or a plain colour of each kind, laid out apart from each other.
// Screen element positions are reference pixels from the screen's centre (1080 x 1920).
class SdlDrawingTest : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it is
        // checked here before the scene is started.
        if (IsSkipped() || HasFatalFailure()) return;
        // Written before Start, so the picture exists by the time the scene asks for it.
        WriteAsset("art/white.svg", kWhiteSvg);
        Start([this] { Build(); });
    }

    void Build() {
        auto& cameraObject = GameObject::Create("camera");
        cameraObject.transform().SetLocalPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<Camera>();
        camera->orthographicSize = 9.6f; // 100 reference pixels a world unit

        // Drawn first in the scene but with the higher order: it must cover the blue one.
        front = &Sprite("front", {-2, -6}, 1, Colors::red);
        // Covers x from -2 to 0 while the red one covers -3 to -1. They overlap between -2 and -1,
        // where the test at -1.5 expects red; at -0.3 there is only blue.
        Sprite("back", {-1, -6}, 0, Colors::blue);
        clickable = &front->gameObject().AddComponent<Clickable>();
        // The same size as the sprite, so a press at x = -2.5 falls inside it.
        front->gameObject().AddComponent<HitArea>().size = {2, 2};

        auto& sparks = GameObject::Create("sparks");
        sparks.transform().SetLocalPosition({2, -6, 0});
        auto& particles = sparks.AddComponent<ParticleSystem>();
        particles.lifetime = 100; // they stay at the emitter for the whole test
        particles.size = 0.5f;

        auto& canvas = Canvas::Create("canvas", *camera).gameObject();
        // Must be set before the first call of Element, which creates its objects under this
        // parent.
        canvasRoot = &canvas.transform();
        Element("plain", {-300, 600}, {200, 200}).color = ToColor(kYellow);
        auto& buttonImage = Element("button", {300, 600}, {200, 200});
        buttonImage.color = ToColor(kGreen);
        button = &buttonImage.gameObject().AddComponent<Button>();
        button->onClick.Add([this] { ++clicks; });

        auto& textObject = GameObject::Create("text", canvasRoot);
        // Anchors and pivot in the middle make the position an offset from the screen's centre, as
        // in Element.
        textObject.AddComponent<RectTransform>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                     {0, 300}, {800, 160});
        text = &textObject.AddComponent<Text>();
        text->SetText("Hello");
        text->fontSize = 100;

        auto& filled = Element("filled", {-300, 0}, {200, 200}, "white");
        filled.color = ToColor(kCyan);
        filled.fillMethod = Image::FillMethod::Horizontal;
        // The image spans x from -400 to -200, so half a fill reaches -300: the test finds cyan at
        // -350 and the backdrop at -250.
        filled.SetFillAmount(0.5f);
        Element("missing", {300, 0}, {200, 200}, "nope");

        // The white square reaches from y = -400 to -100 and the silhouette only from -350 to
        // -150. That leaves a white rim, sampled at -110, against which the black shape can be
        // seen.
        Element("under silhouette", {0, -250}, {300, 300});
        Element("silhouette", {0, -250}, {200, 200}, "white").material.SetFloat("_Vertical", 0);

        auto& radial = Element("radial", {300, -250}, {200, 200});
        radial.fillMethod = Image::FillMethod::Radial360;
        // A quarter of the turn fills the top right part: (350, -200) is drawn, (250, -200) is
        // not.
        radial.SetFillAmount(0.25f);
    }

    // Goes from channels of 0 to 255 to the engine's 0 to 1, so a green of 200 becomes about
    // 0.784.
    static Color ToColor(SDL_Color c) { return Color(c.r, c.g, c.b, c.a) / 255.0f; }

    SpriteRenderer& Sprite(const char* name, glm::vec2 at, int order, const Color& color) {
        auto& object = GameObject::Create(name);
        object.transform().SetLocalPosition({at.x, at.y, 0});
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.sprite = "white";
        sprite.size = {2, 2};
        sprite.sortingOrder = order;
        sprite.color = color;
        return sprite;
    }

    Image& Element(const char* name, glm::vec2 at, glm::vec2 size, const char* sprite = "") {
        auto& object = GameObject::Create(name, canvasRoot);
        object.AddComponent<RectTransform>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at,
                                                 size);
        auto& image = object.AddComponent<Image>();
        image.sprite = sprite;
        return image;
    }

    // Holds only while the reference screen is 1080 x 1920: an offset of (300, 600) gives (840,
    // 1560).
    static glm::vec2 Screen(glm::vec2 fromCentre) { return glm::vec2(540, 960) + fromCentre; }
    // Where a screen element's centre is on the reference screen now.
    glm::vec2 ElementCentre(const Component& element) const {
        // Corners 0 and 2 lie diagonally opposite, so the point halfway between them is the
        // centre.
        std::array<glm::vec3, 4> corners;
        element.transform().rectTransform()->GetWorldCorners(corners);
        return glm::vec2(camera->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f));
    }

    Camera* camera = nullptr;
    Transform* canvasRoot = nullptr;
    SpriteRenderer* front = nullptr;
    Clickable* clickable = nullptr;
    Button* button = nullptr;
    Text* text = nullptr;
    int clicks = 0;
};

TEST_F(SdlDrawingTest, CaptureShowsEveryKindOfPictureWhereItBelongs) {
    auto capture = Capture();
    ASSERT_TRUE(capture);
    SDL_Surface* s = capture.get();
    struct Spot {
        const char* what;
        glm::vec2 at;
        SDL_Color color;
    };
    const Spot spots[] = {
        {"sprite of the higher order over the lower", WorldToReference({-1.5f, -6}), kRed},
        {"sprite of the lower order beside it", WorldToReference({-0.3f, -6}), kBlue},
        {"new particles at their emitter", WorldToReference({2, -6}), kWhite},
        {"plain image", Screen({-300, 600}), kYellow},
        {"button image", Screen({300, 600}), kGreen},
        {"filled half of a horizontal fill", Screen({-350, 0}), kCyan},
        {"empty half of a horizontal fill", Screen({-250, 0}), ToSdl(Sdl::SdlRenderer::kBackdrop)},
        {"missing picture", Screen({300, 0}), kMagenta},
        {"silhouette", Screen({0, -250}), kBlack},
        {"later sibling's edge shows the earlier one", Screen({0, -110}), kWhite},
        {"radial quarter: top right", Screen({350, -200}), kWhite},
        {"radial quarter: top left stays empty", Screen({250, -200}),
         ToSdl(Sdl::SdlRenderer::kBackdrop)},
    };
    for (const Spot& spot : spots)
        EXPECT_TRUE(ColorNear(PixelAt(s, spot.at), spot.color)) << spot.what;

    int bright = 0;
    // Takes 201 x 41 samples over the text's rectangle. More than 40 bright ones prove that
    // something was drawn without depending on the exact shape of the letters.
    for (float x = -400; x <= 400; x += 4)
        for (float y = 220; y <= 380; y += 4)
            bright += PixelAt(s, Screen({x, y})).r > 200 ? 1 : 0;
    EXPECT_GT(bright, 40) << "the text should be drawn in white";
}

TEST_F(SdlDrawingTest, MissingPictureIsReportedOnceByName) {
    // Several frames draw the missing picture, and the log must still name it just once.
    Frames(3);
    EXPECT_EQ(CountLogged("\"nope\""), 1);
}

TEST_F(SdlDrawingTest, RealMouseEventsReachButtonsAndWorldObjects) {
    ClickAt(Screen({300, 600}));
    EXPECT_EQ(clicks, 1);
    // Hits the red sprite where no button lies. The button's count is checked again afterwards to
    // show that the press went to one target only.
    ClickAt(WorldToReference({-2.5f, -6}));
    EXPECT_EQ(clickable->downs, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SdlDrawingTest, FirstFingerActsAsThePointerAndOthersAreIgnored) {
    // Finger 7 comes down first, on the button, and becomes the pointer. Finger 8 then touches the
    // sprite and lifts while 7 is still down, which must neither press the sprite nor end the
    // press on the button.
    PushFinger(SDL_FINGERDOWN, 7, Screen({300, 600}));
    PushFinger(SDL_FINGERDOWN, 8, WorldToReference({-2.5f, -6}));
    Frames(1);
    PushFinger(SDL_FINGERUP, 8, WorldToReference({-2.5f, -6}));
    PushFinger(SDL_FINGERUP, 7, Screen({300, 600}));
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clickable->downs, 0);
}

TEST_F(SdlDrawingTest, ButtonThatIsNotInteractableIsDimmed) {
    auto before = Capture();
    button->interactable = false;
    auto after = Capture();
    ASSERT_TRUE(before && after);
    SDL_Color normal = PixelAt(before.get(), Screen({300, 600}));
    SDL_Color dimmed = PixelAt(after.get(), Screen({300, 600}));
    // Dimmed means at least a fifth darker: from a green of 200 it has to fall below 160. The
    // click that follows shows that the button also stops answering.
    EXPECT_LT(dimmed.g, normal.g * 0.8f);
    ClickAt(Screen({300, 600}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(SdlDrawingTest, ACaptureBetweenUndrawnFramesShowsTheFrameAsItIsNow) {
    auto before = Capture();
    // With one frame in 1000 drawn, the picture on the window can be older than the change to the
    // button, so the capture has to show the present state and not the last drawn one.
    backend->DrawOneFrameIn(1000);
    button->interactable = false;
    Frames(3);
    auto after = Capture();
    ASSERT_TRUE(before && after);
    EXPECT_LT(PixelAt(after.get(), Screen({300, 600})).g,
              PixelAt(before.get(), Screen({300, 600})).g * 0.8f);
}

// A window wider than the widest play shape keeps that shape at full height, centred; the
// world goes on beside it, screen elements stay inside and input follows them.
TEST_F(SdlDrawingTest, WideWindowShowsTheWorldBesideThePlayAreaAndInputFollows) {
    // Spans x from -11 to -7. At 3:4 the play area ends at 9.6 * 0.75 = 7.2 units from the centre,
    // so the sampled point at -9 lies outside it, yet inside the window, which reaches 14.4.
    Sprite("beside", {-9, 0}, 0, ToColor(kMagenta)).size = {4, 4};
    SDL_SetWindowSize(backend->window(), 900, 600);
    // The display server answers in its own time, which frames on a fixed step do not wait for.
    for (int i = 0; i < 500; ++i) {
        int width = 0, height = 0;
        SDL_GetWindowSize(backend->window(), &width, &height);
        // Leaves the loop once the size is reported; if that never happens, the checks below fail
        // after 500 rounds.
        if (width == 900 && height == 600) break;
        Frames(1);
        SDL_Delay(10);
    }
    Frames(1);
    // The reference width stays 1080, so a 3:4 shape is 1080 * 4 / 3 = 1440 high.
    EXPECT_EQ(Engine::Screen::height(), 1440) << "3:4 at full height";
    auto capture = Capture();
    ASSERT_TRUE(capture);
    ASSERT_EQ(capture->w, 900);
    EXPECT_TRUE(ColorNear(PixelAt(capture.get(), WorldToReference({-9, 0})), kMagenta))
        << "the world is drawn beside the play area";
    // The shorter screen moves the button, so its place is worked out from its corners instead of
    // the fixed offsets.
    glm::vec2 centre = ElementCentre(*button);
    EXPECT_GT(centre.x, 0);
    EXPECT_LT(centre.x, 1080);
    EXPECT_TRUE(ColorNear(PixelAt(capture.get(), centre), kGreen));
    ClickAt(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SdlDrawingTest, CaptureAtTwiceTheSizeAndFailuresAreLogged) {
    auto capture = Capture({}, 2);
    ASSERT_TRUE(capture);
    int width = 0, height = 0;
    SDL_GetWindowSize(backend->window(), &width, &height);
    EXPECT_EQ(capture->w, width * 2);
    EXPECT_EQ(capture->h, height * 2);
    EXPECT_TRUE(ColorNear(PixelAt(capture.get(), Screen({-300, 600})), kYellow));

    // The folder is never created, so the file cannot be written; the failure has to appear in the
    // log with its path.
    std::filesystem::path nowhere = scratch->path() / "no such folder" / "shot.png";
    backend->CaptureScreenshot(nowhere, 1);
    // The request is given a frame to be carried out before the log is read.
    Frames(1);
    EXPECT_EQ(CountLogged("Screenshot " + nowhere.string() + " failed"), 1);
}

TEST_F(SdlDrawingTest, TextsAndPicturesAreNotRenderedAgainForNothing) {
    Frames(2);
    // Taken after two frames, so that the first rendering of texts and pictures is not counted
    // against the steps below.
    SdlBackend::Counters settled = backend->counters();
    // Sets the text it already has, which must not cause another render.
    text->SetText("Hello");
    Frames(3);
    EXPECT_EQ(backend->counters().textRenders, settled.textRenders);
    EXPECT_EQ(backend->counters().pictureTextures, settled.pictureTextures);

    text->SetText("Goodbye");
    Frames(2);
    EXPECT_EQ(backend->counters().textRenders, settled.textRenders + 1);

    // Zooming in smoothly rasterises the picture once per size step, not once per frame.
    int64_t before = backend->counters().pictureTextures;
    for (int step = 1; step <= 60; ++step) {
        // Grows by 0.05 a frame, from 2.05 at step 1 to 5 at step 60.
        front->size = glm::vec2(2.0f + 0.05f * static_cast<float>(step));
        Frames(1);
    }
    // From 2 to 5 world units at about 50 pixels each: some 150 pixels of growth.
    int64_t rasters = backend->counters().pictureTextures - before;
    EXPECT_GE(rasters, 1);
    // One raster for each size step within the 150 pixels, and two more to allow for the ends of
    // the range.
    EXPECT_LE(rasters, 150 / Sdl::TextureCache::kSizeStep + 2);
}

} // namespace
} // namespace SdlTests
