/*
 * Drives a real SDL window on a private virtual display. SetUp brings up the display, the asset
 * folder and the backend in that order and hands the backend to the app; TearDown releases them in
 * reverse. The input helpers only queue SDL events, so their effect shows after a later call to
 * Frames. To check what was drawn, Capture turns a screenshot file into a surface, PixelAt maps a
 * reference point to one of its pixels and ColorNear judges the colour.
 */
#include "SdlFixture.h"
#include "MouseEvents.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <SDL2/SDL_image.h>

#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Prefabs.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/Statics.h"
#include "platform/Time.h"
#include "platform/draw/ScreenMapping.h"

namespace SdlTests {

void SdlFixture::SetUp() {
    xvfb = std::make_unique<TestSupport::XvfbServer>();
    // GTEST_SKIP returns from SetUp with app and assets still null, which is why TearDown tests
    // both before using them.
    if (!xvfb->running()) GTEST_SKIP() << "no virtual display: " << xvfb->error();
    Engine::Statics::ResetAll();
    assets = std::make_unique<TestSupport::TempDir>();
    std::filesystem::create_directories(assets->path() / "art");
    std::filesystem::create_directories(assets->path() / "audio");
    previousRoot_ = Engine::Resources::Root();
    Engine::Resources::SetRoot(assets->path());

    std::string error;
    std::unique_ptr<Engine::SdlBackend> created = Engine::SdlBackend::Create(error);
    ASSERT_TRUE(created) << error;
    // Taken before the move, because the app receives ownership on the next line; the pointer must
    // not be used once the app is gone.
    backend = created.get();
    app = std::make_unique<Engine::App>(std::move(created));
}

void SdlFixture::TearDown() {
    if (app) app->Quit();
    app.reset();
    // A skipped SetUp never saved a root, so without this test an empty path would be put back.
    if (assets) Engine::Resources::SetRoot(previousRoot_);
    assets.reset();
    // The display goes last, since the window owned through the app is open on it.
    xvfb.reset();
}

void SdlFixture::WriteAsset(const std::string& relative, std::string_view content) {
    std::ofstream(assets->path() / relative, std::ios::binary) << content;
}

void SdlFixture::Start(const std::function<void()>& build) {
    app->Start(build);
    Frames(1);
}

void SdlFixture::Frames(int count) {
    for (int i = 0; i < count && !app->quit(); ++i)
        app->Frame();
}

void SdlFixture::PushMouse(Uint32 type, glm::vec2 reference) {
    ASSERT_TRUE(PushMouseEvent(*backend, type, reference)) << SDL_GetError();
}

void SdlFixture::Click(glm::vec2 reference) {
    PushMouse(SDL_MOUSEMOTION, reference);
    PushMouse(SDL_MOUSEBUTTONDOWN, reference);
    // The press gets a frame of its own. With the release queued in the same batch, the button
    // would be down and up again before any frame saw it held.
    Frames(1);
    PushMouse(SDL_MOUSEBUTTONUP, reference);
    Frames(1);
}

void SdlFixture::PushFinger(Uint32 type, SDL_FingerID finger, glm::vec2 reference) {
    int width = 0, height = 0;
    SDL_GetWindowSize(backend->window(), &width, &height);
    // Window coordinates come first and are divided by the window size below: x = 200 in a window
    // 800 wide is sent as 0.25.
    glm::vec2 window = backend->ReferenceToWindow(reference);
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    // Finger positions are fractions of the window.
    event.tfinger.x = window.x / static_cast<float>(width);
    event.tfinger.y = window.y / static_cast<float>(height);
    event.tfinger.windowID = SDL_GetWindowID(backend->window());
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void SdlFixture::PushWindowEvent(Uint8 windowEvent) {
    // The namespace is needed: inside the class the plain name finds this method, not the free
    // function.
    ASSERT_TRUE(SdlTests::PushWindowEvent(*backend, windowEvent)) << SDL_GetError();
}

Engine::Sdl::SurfacePtr SdlFixture::Capture(int factor) {
    std::filesystem::path path =
        assets->path() / ("capture" + std::to_string(captures_++) + ".png");
    // The request precedes the frame and the file is read after it, so a capture needs an app that
    // has not quit; otherwise Frames does nothing.
    backend->CaptureScreenshot(path, factor);
    Frames(1);
    Engine::Sdl::SurfacePtr loaded(IMG_Load(path.c_str()));
    EXPECT_TRUE(loaded) << "no capture at " << path << ": " << IMG_GetError();
    if (!loaded) return nullptr;
    // This format has four bytes per pixel, which PixelAt relies on when it reads a Uint32.
    return Engine::Sdl::SurfacePtr(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

SDL_Color SdlFixture::PixelAt(SDL_Surface* capture, glm::vec2 reference) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(backend->window(), &width, &height);
    Engine::ScreenMapping mapping({width, height}, {capture->w, capture->h},
                                  {static_cast<float>(Engine::Screen::width()),
                                   static_cast<float>(Engine::Screen::height())});
    glm::vec2 at = mapping.ReferenceToOutput(reference);
    // A point on the far edge can map to one past the last column: 800 in a capture 800 wide
    // becomes 799.
    int x = std::clamp(static_cast<int>(at.x), 0, capture->w - 1);
    int y = std::clamp(static_cast<int>(at.y), 0, capture->h - 1);
    // The pitch counts bytes and may include padding, so the row is found through a byte pointer
    // before pixels are indexed.
    const auto* row = static_cast<const Uint8*>(capture->pixels) + y * capture->pitch;
    Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    SDL_Color color{};
    SDL_GetRGBA(pixel, capture->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

int SdlFixture::CountLogged(std::string_view part) const {
    const auto& entries = Engine::Debug::Entries();
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const auto& e) {
        return e.text.find(part) != std::string::npos;
    }));
}

::testing::AssertionResult ColorNear(SDL_Color actual, SDL_Color expected, int tolerance) {
    // The limit is inclusive: with a tolerance of 40, 215 matches 255 and 214 does not. Alpha is
    // not compared.
    auto near = [&](Uint8 a, Uint8 b) { return std::abs(int(a) - int(b)) <= tolerance; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "colour (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
           << "), expected about (" << int(expected.r) << ", " << int(expected.g) << ", "
           << int(expected.b) << ")";
}

glm::vec2 WorldToReference(glm::vec2 world) {
    return glm::vec2(Engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0.0f}));
}

} // namespace SdlTests
