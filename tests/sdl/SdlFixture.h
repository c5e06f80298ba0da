#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/App.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlHandles.h"
#include "support/TempDir.h"
#include "support/XvfbServer.h"

namespace SdlTests {

// A real SDL window on a display of its own, an app over it and an asset folder of the
// test's own (art/ and audio/ are empty until the test writes into them).
class SdlFixture : public ::testing::Test {
  protected:
    // A white square picture, 64 x 64.
    static constexpr const char* kWhiteSvg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
        "<rect width='64' height='64' fill='#ffffff'/></svg>";

    void SetUp() override;
    void TearDown() override;

    void WriteAsset(const std::string& relative, std::string_view content);
    void Start(const std::function<void()>& build);
    void Frames(int count);

    // Pushes a real mouse event at the window point over a reference screen point.
    void PushMouse(Uint32 type, glm::vec2 reference);
    void Click(glm::vec2 reference);
    void PushFinger(Uint32 type, SDL_FingerID finger, glm::vec2 reference);
    void PushWindowEvent(Uint8 windowEvent);

    // Takes a screenshot through the backend and reads it back (null after a test failure).
    Engine::Sdl::SurfacePtr Capture(int factor = 1);
    // The colour of a capture at a point of the reference screen.
    SDL_Color PixelAt(SDL_Surface* capture, glm::vec2 reference) const;
    int CountLogged(std::string_view part) const;

    std::unique_ptr<TestSupport::XvfbServer> xvfb;
    std::unique_ptr<TestSupport::TempDir> assets;
    std::unique_ptr<Engine::App> app;
    Engine::SdlBackend* backend = nullptr;

  private:
    std::filesystem::path previousRoot_;
    int captures_ = 0;
};

// Channels within tolerance of the expected colour.
::testing::AssertionResult ColorNear(SDL_Color actual, SDL_Color expected, int tolerance = 40);

glm::vec2 WorldToReference(glm::vec2 world);

} // namespace SdlTests
