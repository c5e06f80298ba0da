#pragma once

#include <memory>
#include <string_view>

#include <glm/vec2.hpp>

#include "WindowFixture.h"
#include "support/GameFolders.h"

class Cat;

namespace SdlTests {

// The whole game in the window, with the shipped assets and a saved game of the test's own,
// played through real SDL mouse events.
class GameWindow : public WindowFixture {
  protected:
    void PrepareFolders() override;
    void TearDown() override;

    using WindowFixture::Start;
    void Start();
    // Runs frames until no cat move runs.
    void Settle();

    // The reference point at the centre of the active screen element with this path of names.
    bool ControlCentre(std::string_view path, glm::vec2& reference) const;
    bool Click(std::string_view path);
    void DragWorld(glm::vec2 from, glm::vec2 to);
    glm::vec2 DropPoint(int mapId) const;
    static Cat* CatOn(int mapId);

    std::unique_ptr<TestSupport::GameFolders> folders;
};

} // namespace SdlTests
