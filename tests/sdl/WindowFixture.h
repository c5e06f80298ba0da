#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <SDL2/SDL.h>
#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include "platform/App.h"
#include "platform/Clock.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlHandles.h"
#include "support/TempDir.h"
#include "support/XvfbServer.h"

namespace SdlTests {

// A real SDL window on a virtual display of its own, an app over it and real SDL input.
// Every frame advances game time by exactly kStep and the device clock stands at kDeviceTime
// until the test moves it, so what a test sees depends on the frames it runs, never on how
// busy the machine is. Without other assets the test gets an asset
// folder of its own (art/ and audio/ stay empty until it writes into them).
class WindowFixture : public ::testing::Test {
  protected:
    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr Engine::LocalDateTime kDeviceTime{2025, 6, 10, 12, 0, 0};
    // A white square picture, 64 x 64.
    static constexpr const char* kWhiteSvg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
        "<rect width='64' height='64' fill='#ffffff'/></svg>";

    void SetUp() override;
    void TearDown() override;
    // Where the assets and the saved game come from; runs after the class-wide state is reset
    // and before the window opens.
    virtual void PrepareFolders();

    void WriteAsset(const std::string& relative, std::string_view content);
    void Start(const std::function<void()>& build);
    void Frames(int count);
    // Runs frames until `done` holds, at most `limit` frames; returns whether it holds.
    bool FramesUntil(const std::function<bool()>& done, int limit = 900);
    // Frames for this many seconds of game time.
    void FramesFor(double seconds);

    // Pushes a real mouse event at the window point over a reference screen point.
    void Mouse(Uint32 type, glm::vec2 reference);
    void ClickAt(glm::vec2 reference);
    void PushFinger(Uint32 type, SDL_FingerID finger, glm::vec2 reference);
    void PushWindowEvent(Uint8 windowEvent);

    // Takes a screenshot through the backend and reads it back (null after a test failure).
    // A named one is kept in the build folder's screenshots/ to be looked at.
    Engine::Sdl::SurfacePtr Capture(const std::string& name = {}, int factor = 1);
    int CountLogged(std::string_view part) const;

    std::unique_ptr<TestSupport::XvfbServer> xvfb;
    std::unique_ptr<TestSupport::TempDir> scratch;
    std::unique_ptr<Engine::App> app;
    Engine::SdlBackend* backend = nullptr;

  private:
    std::filesystem::path previousRoot_;
    int captures_ = 0;
};

// A capture's pixel at (x, y) as stored, and its colour at a point of the reference screen
// (captures are letterboxed as the window is).
Uint32 PixelValue(SDL_Surface* capture, int x, int y);
SDL_Color PixelAt(SDL_Surface* capture, glm::vec2 reference);
// Channels within tolerance of the expected colour.
::testing::AssertionResult ColorNear(SDL_Color actual, SDL_Color expected, int tolerance = 40);

glm::vec2 WorldToReference(glm::vec2 world);

} // namespace SdlTests
