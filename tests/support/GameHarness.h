#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/headless/HeadlessDriver.h"
#include "state/CatRecord.h"
#include "support/GameFolders.h"

class BoxProduction;
class Levels;
class Map;
class UI;
class ShopManager;
class Space;
class Cat;

namespace TestSupport {

// The whole game, headless, on a private data folder and a copy of the shipped assets.
// Change assets or saved records first (folders(), GameData::instance()), then Start().
class GameHarness {
  public:
    explicit GameHarness(float frameTime = 1.0f / 60.0f);
    ~GameHarness();

    GameFolders& folders() { return folders_; }
    Engine::HeadlessDriver& driver() { return *driver_; }

    // Puts these cats in the saved record before the game starts.
    void Seed(const std::vector<CatRecord>& cats);
    // Builds the game scene and runs its first frame.
    void Start();

    // The configuration's numbers of cat kinds and of board spaces.
    static int32_t Kinds();
    static int32_t Spaces();

    Map& map();
    UI& ui();
    BoxProduction& production();
    Levels& levels();
    ShopManager& shop();
    Space& space(int mapId);
    Cat* catOn(int mapId);

    glm::vec2 SpacePoint(int mapId);
    // The space's drop point: its position plus the drop offset upwards.
    glm::vec2 DropPoint(int mapId);
    // Presses the cat (or space) on `from`, moves to `to`'s drop point in 10 frames, releases.
    void Drag(int from, int to);
    // The same, released at a world point.
    void DragTo(int from, glm::vec2 world);
    // Runs frames until no cat move runs (at most `limit` frames).
    void Settle(int limit = 600);
    // Screen point at the centre of the active screen control with this object name, if any.
    std::optional<glm::vec2> ControlPoint(std::string_view objectName);
    // Presses and releases the centre of the active screen control with this object name.
    bool Click(std::string_view objectName);
    // Opens the menu if it is closed, lets it rise, and clicks its control of this name.
    bool ClickInMenu(std::string_view objectName);

  private:
    GameFolders folders_;
    std::unique_ptr<Engine::HeadlessDriver> driver_;
};

} // namespace TestSupport
