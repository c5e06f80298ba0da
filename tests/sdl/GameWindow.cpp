/*
 * Finds screen controls and board spaces, turns them into points on the reference screen and sends
 * mouse events there, running frames so the game can react. Click builds on ControlCentre, and
 * DragWorld takes world points such as the one DropPoint gives. CatOn, DropPoint and Settle read
 * Map::instance, so they are for use once Start has built the scene.
 */
#include "GameWindow.h"

#include "board/Cat.h"
#include "board/Map.h"
#include "board/Space.h"
#include "platform/Button.h"
#include "platform/RectTransform.h"
#include "shell/GameScene.h"
#include "shell/ScreenControls.h"

namespace SdlTests {

void GameWindow::PrepareFolders() {
    folders = std::make_unique<TestSupport::GameFolders>();
}

void GameWindow::TearDown() {
    WindowFixture::TearDown();
    folders.reset();
}

void GameWindow::Start() {
    Start(BuildGameScene);
    Frames(1);
}

void GameWindow::Settle() {
    FramesUntil([] { return Map::instance->runningCatMoves == 0; }, 600);
}

Cat* GameWindow::CatOn(int mapId) {
    return Map::instance->spaces.at(static_cast<size_t>(mapId))->cat.get();
}

bool GameWindow::ControlCentre(std::string_view path, glm::vec2& reference) const {
    ScreenControls::Found found = ScreenControls::Find(app->scene(), path);
    if (!found.control || !found.control->gameObject().activeInHierarchy()) return false;
    std::optional<glm::vec2> point = ScreenControls::ClickPoint(*found.control);
    // The caller's point is written only when the control has a click point; on false it keeps its
    // old value.
    if (point) reference = *point;
    return point.has_value();
}

bool GameWindow::Click(std::string_view path) {
    glm::vec2 at;
    if (!ControlCentre(path, at)) return false;
    ClickAt(at);
    return true;
}

void GameWindow::DragWorld(glm::vec2 from, glm::vec2 to) {
    glm::vec2 start = WorldToReference(from), end = WorldToReference(to);
    Mouse(SDL_MOUSEMOTION, start);
    Mouse(SDL_MOUSEBUTTONDOWN, start);
    Frames(1);
    // Moves in tenths with a frame after each, so the game follows the drag: step 5 is halfway,
    // step 10 the end.
    for (int step = 1; step <= 10; ++step) {
        Mouse(SDL_MOUSEMOTION, start + (end - start) * (static_cast<float>(step) / 10.0f));
        Frames(1);
    }
    Mouse(SDL_MOUSEBUTTONUP, end);
    Frames(1);
}

glm::vec2 GameWindow::DropPoint(int mapId) const {
    const Space& space = *Map::instance->spaces.at(static_cast<size_t>(mapId));
    return glm::vec2(space.transform().position()) +
           glm::vec2(0.0f, GameConfig::instance()->valueConfig.spaceDropOffset);
}

} // namespace SdlTests
