/*
 * Drives the real game scene without a screen: Start builds it, after which tests drag cats
 * between spaces and click controls by name. Board gestures go through world points and clicks
 * through screen points, both handed to the driver as pointer input. The accessors reach the
 * scene's objects through their static instances, so they can only be used while those exist.
 */
#include "support/GameHarness.h"

#include <array>

#include "board/Cat.h"
#include "board/Map.h"
#include "board/Space.h"
#include "config/GameConfig.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "progression/BoxProduction.h"
#include "progression/Levels.h"
#include "progression/ShopManager.h"
#include "shell/GameScene.h"
#include "shell/UI.h"
#include "state/GameData.h"

namespace TestSupport {

GameHarness::GameHarness(float frameTime)
    : driver_(std::make_unique<Engine::HeadlessDriver>(frameTime)) {}

GameHarness::~GameHarness() {
    // Ends the driver before any member of the harness is destroyed.
    driver_.reset();
}

// Replaces the whole list of cats rather than adding to it.
void GameHarness::Seed(const std::vector<CatRecord>& cats) {
    GameData::instance().catDatas = cats;
}

void GameHarness::Start() {
    driver_->Start(BuildGameScene);
    driver_->Frames(1);
}

int32_t GameHarness::Kinds() {
    return static_cast<int32_t>(GameConfig::instance()->catData.cats.size());
}

int32_t GameHarness::Spaces() {
    return static_cast<int32_t>(GameConfig::instance()->mapData.mapObjects.size());
}

Map& GameHarness::map() {
    return *Map::instance;
}
UI& GameHarness::ui() {
    return *UI::instance;
}
BoxProduction& GameHarness::production() {
    return *BoxProduction::instance;
}
Levels& GameHarness::levels() {
    return *Levels::instance;
}
ShopManager& GameHarness::shop() {
    return *ShopManager::instance;
}
Space& GameHarness::space(int mapId) {
    // at() throws for an id without a space; a negative id turns into a huge index and throws as
    // well.
    return *map().spaces.at(static_cast<size_t>(mapId));
}
// Null when the space is empty; the space keeps ownership.
Cat* GameHarness::catOn(int mapId) {
    return space(mapId).cat.get();
}

glm::vec2 GameHarness::SpacePoint(int mapId) {
    return glm::vec2(space(mapId).transform().position());
}

glm::vec2 GameHarness::DropPoint(int mapId) {
    return SpacePoint(mapId) + glm::vec2(0.0f, GameConfig::instance()->valueConfig.spaceDropOffset);
}

void GameHarness::Drag(int from, int to) {
    DragTo(from, DropPoint(to));
}

// Starts at the cat's own position, which may differ from its space's, or at the space if it is
// empty. Ten even moves lead to the end: from x 0 to x 5 they fall at 0.5, 1.0 and so on up to 5.
void GameHarness::DragTo(int from, glm::vec2 end) {
    Cat* cat = catOn(from);
    glm::vec2 start = cat ? glm::vec2(cat->transform().position()) : SpacePoint(from);
    driver_->PressWorld(start);
    for (int step = 1; step <= 10; ++step)
        driver_->MoveWorld(start + (end - start) * (static_cast<float>(step) / 10.0f));
    driver_->ReleaseWorld(end);
}

// Stops as soon as no cat is moving, or after limit frames, so a move that never ends can't hang
// the test.
void GameHarness::Settle(int limit) {
    for (int i = 0; i < limit && map().runningCatMoves > 0; ++i)
        driver_->Frames(1);
}

// Gives no point for an object that is missing, inactive or without a RectTransform, or when there
// is no main camera.
std::optional<glm::vec2> GameHarness::ControlPoint(std::string_view objectName) {
    Engine::GameObject* object = driver_->scene().Find(objectName);
    if (!object || !object->activeInHierarchy()) return std::nullopt;
    Engine::RectTransform* rect = object->transform().rectTransform();
    Engine::Camera* camera = Engine::Camera::main();
    if (!rect || !camera) return std::nullopt;
    std::array<glm::vec3, 4> corners;
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal opposites, so their mean is the centre.
    glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
    return glm::vec2(camera->WorldToScreenPoint(centre));
}

// False means that nothing was pressed. True says only that the point was pressed and released,
// not that the control reacted.
bool GameHarness::Click(std::string_view objectName) {
    std::optional<glm::vec2> screen = ControlPoint(objectName);
    if (!screen) return false;
    driver_->PressScreen(*screen);
    driver_->ReleaseScreen(*screen);
    return true;
}

// Opens the menu only if it is closed, then lets half a second pass before looking for the control
// inside.
bool GameHarness::ClickInMenu(std::string_view objectName) {
    if (!ui().isNavEnable) {
        if (!Click("MenuButton")) return false;
        driver_->Seconds(0.5f);
    }
    return Click(objectName);
}

} // namespace TestSupport
