#include "GameWindow.h"
#include "MouseEvents.h"

#include <algorithm>
#include <array>

#include <SDL2/SDL_image.h>

#include "board/Cat.h"
#include "board/Map.h"
#include "board/Space.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Prefabs.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Statics.h"
#include "platform/Time.h"
#include "shell/GameScene.h"
#include "shell/ScreenControls.h"

namespace SdlTests {

void GameWindow::SetUp() {
    xvfb = std::make_unique<TestSupport::XvfbServer>();
    if (!xvfb->running()) GTEST_SKIP() << "no virtual display: " << xvfb->error();
    folders = std::make_unique<TestSupport::GameFolders>();
    Engine::Statics::ResetAll();
    std::string error;
    std::unique_ptr<Engine::SdlBackend> created = Engine::SdlBackend::Create(error);
    ASSERT_TRUE(created) << error;
    backend = created.get();
    app = std::make_unique<Engine::App>(std::move(created));
}

void GameWindow::TearDown() {
    if (app) app->Quit();
    app.reset();
    folders.reset();
    xvfb.reset();
}

void GameWindow::Start() {
    app->Start(BuildGameScene);
    Frames(2);
}

void GameWindow::Frames(int count) {
    for (int i = 0; i < count && !app->quit(); ++i)
        app->Frame();
}

void GameWindow::Settle() {
    for (int i = 0; i < 600 && Map::instance->runningCatMoves > 0; ++i)
        Frames(1);
}

SDL_Color GameWindow::Pixel(SDL_Surface* surface, glm::vec2 reference) {
    float scale = static_cast<float>(surface->h) / 1920.0f;
    float offset = (static_cast<float>(surface->w) - 1080.0f * scale) * 0.5f;
    int x = std::clamp(static_cast<int>(offset + reference.x * scale), 0, surface->w - 1);
    int y = std::clamp(static_cast<int>((1920.0f - reference.y) * scale), 0, surface->h - 1);
    Uint32 value = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                   y * surface->pitch)[x];
    SDL_Color color{};
    SDL_GetRGBA(value, surface->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

Cat* GameWindow::CatOn(int mapId) {
    return Map::instance->spaces.at(static_cast<size_t>(mapId))->cat.get();
}

glm::vec2 GameWindow::ReferenceOfWorld(glm::vec2 world) const {
    return glm::vec2(Engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0.0f}));
}

bool GameWindow::ControlCentre(std::string_view path, glm::vec2& reference) const {
    ScreenControls::Found found = ScreenControls::Find(app->scene(), path);
    if (!found.control || !found.control->gameObject().activeInHierarchy()) return false;
    std::optional<glm::vec2> point = ScreenControls::ClickPoint(*found.control);
    if (point) reference = *point;
    return point.has_value();
}

void GameWindow::Mouse(Uint32 type, glm::vec2 reference) {
    ASSERT_TRUE(PushMouseEvent(*backend, type, reference)) << SDL_GetError();
}

void GameWindow::ClickAt(glm::vec2 reference) {
    Mouse(SDL_MOUSEMOTION, reference);
    Mouse(SDL_MOUSEBUTTONDOWN, reference);
    Frames(1);
    Mouse(SDL_MOUSEBUTTONUP, reference);
    Frames(1);
}

bool GameWindow::Click(std::string_view path) {
    glm::vec2 at;
    if (!ControlCentre(path, at)) return false;
    ClickAt(at);
    return true;
}

void GameWindow::DragWorld(glm::vec2 from, glm::vec2 to) {
    glm::vec2 start = ReferenceOfWorld(from), end = ReferenceOfWorld(to);
    Mouse(SDL_MOUSEMOTION, start);
    Mouse(SDL_MOUSEBUTTONDOWN, start);
    Frames(1);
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

Engine::Sdl::SurfacePtr GameWindow::Capture(const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(PURRMERGE_TEST_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    std::filesystem::path path = dir / name;
    std::filesystem::remove(path);
    backend->CaptureScreenshot(path, 1);
    Frames(1);
    Engine::Sdl::SurfacePtr loaded(IMG_Load(path.c_str()));
    EXPECT_TRUE(loaded) << "no capture at " << path << ": " << IMG_GetError();
    if (!loaded) return nullptr;
    return Engine::Sdl::SurfacePtr(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

} // namespace SdlTests
