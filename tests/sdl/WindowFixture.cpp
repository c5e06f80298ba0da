/*
 * Gives window tests a repeatable run: a private display, a fixed frame step and a device clock
 * that is set rather than read. SetUp resets shared state, prepares folders and clock, then opens
 * the backend and passes it to the app; TearDown releases the app before the folder and display.
 * Input is queued as SDL events and takes effect in the frames that follow. Captures go through a
 * PNG file back to a surface, from which the free functions read pixels.
 */
#include "WindowFixture.h"
#include "MouseEvents.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <SDL2/SDL_image.h>

#include "platform/Camera.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/SampleAdService.h"
#include "platform/Screen.h"
#include "platform/Statics.h"
#include "platform/Time.h"
#include "platform/draw/ScreenMapping.h"

namespace SdlTests {
namespace {

// A display that has just come up may turn its first client away on a busy machine.
constexpr int kOpenAttempts = 5;

} // namespace

void WindowFixture::SetUp() {
    xvfb = std::make_unique<TestSupport::XvfbServer>();
    if (!xvfb->running()) GTEST_SKIP() << "no virtual display: " << xvfb->error();
    Engine::Statics::ResetAll();
    scratch = std::make_unique<TestSupport::TempDir>();
    // A virtual call, so a derived fixture can supply other folders. The scratch folder must exist
    // by now, as the default version builds in it.
    PrepareFolders();
    // Set before the backend and app are created, so that neither can start from the real date.
    Engine::Clock::Set(kDeviceTime);

    std::string error;
    std::unique_ptr<Engine::SdlBackend> created;
    // Stops at the first success. Five attempts have four pauses of 200 ms between them, so at
    // most 0.8 seconds are spent waiting.
    for (int attempt = 0; attempt < kOpenAttempts && !created; ++attempt) {
        if (attempt > 0) SDL_Delay(200);
        created = Engine::SdlBackend::Create(error);
    }
    ASSERT_TRUE(created) << error;
    created->UseFixedStep(kStep);
    // Kept for the helpers, since the app takes over the owning pointer below.
    backend = created.get();
    app = std::make_unique<Engine::App>(std::move(created),
                                        std::make_unique<Engine::SampleAdService>());
}

void WindowFixture::PrepareFolders() {
    std::filesystem::create_directories(scratch->path() / "art");
    std::filesystem::create_directories(scratch->path() / "audio");
    // Saved before it is replaced, so that TearDown can put it back for the next test.
    previousRoot_ = Engine::Resources::Root();
    Engine::Resources::SetRoot(scratch->path());
}

void WindowFixture::TearDown() {
    if (app) app->Quit();
    app.reset();
    // Empty when SetUp was skipped before the folders were prepared; the root is then left alone.
    if (!previousRoot_.empty()) Engine::Resources::SetRoot(previousRoot_);
    scratch.reset();
    xvfb.reset();
    // Runs after a skip too, so a fixed time does not carry over into other tests in this process.
    Engine::Clock::UseSystemTime();
}

void WindowFixture::WriteAsset(const std::string& relative, std::string_view content) {
    std::ofstream(scratch->path() / relative, std::ios::binary) << content;
}

void WindowFixture::Start(const std::function<void()>& build) {
    app->Start(build);
    Frames(1);
}

void WindowFixture::Frames(int count) {
    // Quitting ends the loop early, so fewer frames than asked for may run.
    for (int i = 0; i < count && !app->quit(); ++i)
        app->Frame();
}

bool WindowFixture::FramesUntil(const std::function<bool()>& done, int limit) {
    // The condition is tested before each frame, so none runs if it already holds.
    for (int i = 0; i < limit && !done() && !app->quit(); ++i)
        Frames(1);
    // Asked again so that the last allowed frame still counts; done must therefore give the same
    // answer when called twice in a row.
    return done();
}

void WindowFixture::FramesFor(double seconds) {
    // Adding 0.5 rounds to the nearest frame. As a float, kStep is slightly above 1/60, so half a
    // second divides to just under 30 and plain truncation would give 29.
    Frames(static_cast<int>(seconds / kStep + 0.5));
}

void WindowFixture::Mouse(Uint32 type, glm::vec2 reference) {
    ASSERT_TRUE(PushMouseEvent(*backend, type, reference)) << SDL_GetError();
}

void WindowFixture::ClickAt(glm::vec2 reference) {
    Mouse(SDL_MOUSEMOTION, reference);
    Mouse(SDL_MOUSEBUTTONDOWN, reference);
    // Separates press and release, so that one frame sees the button held.
    Frames(1);
    Mouse(SDL_MOUSEBUTTONUP, reference);
    Frames(1);
}

void WindowFixture::PushFinger(Uint32 type, SDL_FingerID finger, glm::vec2 reference) {
    int width = 0, height = 0;
    SDL_GetWindowSize(backend->window(), &width, &height);
    glm::vec2 window = backend->ReferenceToWindow(reference);
    SDL_Event event{};
    event.type = type;
    // All fingers share one touch device and are told apart by fingerId, so a gesture must use the
    // same finger number throughout.
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    // Finger positions are fractions of the window.
    event.tfinger.x = window.x / static_cast<float>(width);
    event.tfinger.y = window.y / static_cast<float>(height);
    event.tfinger.windowID = SDL_GetWindowID(backend->window());
    // SDL_PushEvent returns 1 when the event was queued, 0 when it was filtered out and a negative
    // value on an error.
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void WindowFixture::PushWindowEvent(Uint8 windowEvent) {
    ASSERT_TRUE(SdlTests::PushWindowEvent(*backend, windowEvent)) << SDL_GetError();
}

Engine::Sdl::SurfacePtr WindowFixture::Capture(const std::string& name, int factor) {
    std::filesystem::path path;
    if (name.empty()) {
        path = scratch->path() / ("capture" + std::to_string(captures_++) + ".png");
    } else {
        std::filesystem::path dir =
            std::filesystem::path(PURRMERGE_TEST_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        path = dir / name;
        // A picture left by an earlier run would otherwise be loaded as if this capture had
        // worked.
        std::filesystem::remove(path);
    }
    backend->CaptureScreenshot(path, factor);
    Frames(1);
    Engine::Sdl::SurfacePtr loaded(IMG_Load(path.c_str()));
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value; the null return lets the caller stop.
    EXPECT_TRUE(loaded) << "no capture at " << path << ": " << IMG_GetError();
    if (!loaded) return nullptr;
    return Engine::Sdl::SurfacePtr(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

int WindowFixture::CountLogged(std::string_view part) const {
    const auto& entries = Engine::Debug::Entries();
    // Counts entries, not occurrences: one entry holding the text twice adds one.
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const auto& e) {
        return e.text.find(part) != std::string::npos;
    }));
}

Uint32 PixelValue(SDL_Surface* capture, int x, int y) {
    // Rows are pitch bytes apart, which can be more than four times the width. The position must
    // lie inside the capture, whose pixels must be 32 bits wide as Capture delivers them.
    const auto* row = static_cast<const Uint8*>(capture->pixels) + y * capture->pitch;
    return reinterpret_cast<const Uint32*>(row)[x];
}

SDL_Color PixelAt(SDL_Surface* capture, glm::vec2 reference) {
    glm::vec2 size(static_cast<float>(capture->w), static_cast<float>(capture->h));
    // The capture's size serves as both window and output size, so no backend is needed and any
    // capture factor works.
    Engine::ScreenMapping mapping(size, size,
                                  {static_cast<float>(Engine::Screen::width()),
                                   static_cast<float>(Engine::Screen::height())});
    glm::vec2 at = mapping.ReferenceToOutput(reference);
    // Keeps a point on the right or bottom edge, or outside the picture, on a real pixel.
    int x = std::clamp(static_cast<int>(at.x), 0, capture->w - 1);
    int y = std::clamp(static_cast<int>(at.y), 0, capture->h - 1);
    SDL_Color color{};
    SDL_GetRGBA(PixelValue(capture, x, y), capture->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

::testing::AssertionResult ColorNear(SDL_Color actual, SDL_Color expected, int tolerance) {
    auto near = [&](Uint8 a, Uint8 b) { return std::abs(int(a) - int(b)) <= tolerance; };
    // Alpha plays no part in the match.
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "colour (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
           << "), expected about (" << int(expected.r) << ", " << int(expected.g) << ", "
           << int(expected.b) << ")";
}

glm::vec2 WorldToReference(glm::vec2 world) {
    // The point is taken at depth zero and the resulting depth is dropped. It needs a main camera,
    // so the scene must be built first.
    return glm::vec2(Engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0.0f}));
}

} // namespace SdlTests
