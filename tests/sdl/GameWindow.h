#pragma once

#include <memory>
#include <string_view>

#include <SDL2/SDL.h>
#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include "platform/App.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlHandles.h"
#include "support/GameFolders.h"
#include "support/XvfbServer.h"

class Cat;

namespace SdlTests {

// The whole game in a real window on a virtual display, with the shipped assets, played
// through real SDL mouse events.
class GameWindow : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    void Start();
    void Frames(int count);
    // Runs frames until no cat move runs.
    void Settle();

    glm::vec2 ReferenceOfWorld(glm::vec2 world) const;
    // The reference point at the centre of the active screen element with this path of names.
    bool ControlCentre(std::string_view path, glm::vec2& reference) const;
    void Mouse(Uint32 type, glm::vec2 reference);
    void ClickAt(glm::vec2 reference);
    bool Click(std::string_view path);
    void DragWorld(glm::vec2 from, glm::vec2 to);
    glm::vec2 DropPoint(int mapId) const;

    Engine::Sdl::SurfacePtr Capture(const std::string& name);
    // The colour of a capture at a reference point (captures are taken at factor 1 of the
    // drawable, letterboxed as the window is).
    static SDL_Color Pixel(SDL_Surface* surface, glm::vec2 reference);
    static Cat* CatOn(int mapId);

    std::unique_ptr<TestSupport::XvfbServer> xvfb;
    std::unique_ptr<TestSupport::GameFolders> folders;
    std::unique_ptr<Engine::App> app;
    Engine::SdlBackend* backend = nullptr;
};

} // namespace SdlTests
