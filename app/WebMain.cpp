// The browser's entry point: the data folder comes from IndexedDB first, then the game runs
// on the page's animation frames.
#include <memory>
#include <string>

#include <emscripten/emscripten.h>

#include "platform/App.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/web/WebPage.h"
#include "shell/GameScene.h"
#include "shell/GameStateJson.h"
#include "shell/ScreenControls.h"

namespace {

constexpr const char* kAssets = "/assets"; // the preloaded package
constexpr const char* kData = "/data";     // kept in IndexedDB

std::unique_ptr<Engine::App>& TheApp() {
    static std::unique_ptr<Engine::App> app;
    return app;
}

void Frame() {
    static bool first = true;
    Engine::App& app = *TheApp();
    app.Frame();
    if (first) {
        first = false;
        Engine::Web::ReportFirstFrame();
    }
    if (app.quit()) {
        Engine::Web::SyncDataFolder();
        Engine::Web::StopFrames();
    }
}

void StartGame() {
    std::string error;
    std::unique_ptr<Engine::SdlBackend> backend = Engine::SdlBackend::Create(error);
    if (!backend) {
        Engine::Debug::LogError("The game cannot draw in this browser: " + error);
        return;
    }
    TheApp() = std::make_unique<Engine::App>(std::move(backend));
    TheApp()->Start(BuildGameScene);
    // Hidden pages get no animation frames, so the pause steps run at once; their saves then
    // go to IndexedDB. Shown again, the game looks at the time it was away.
    Engine::Web::WatchVisibility([](bool hidden) {
        Engine::App& app = *TheApp();
        if (app.quit() || hidden == app.paused()) return;
        app.Pause(hidden);
        if (hidden) Engine::Web::SyncDataFolder();
    });
    Engine::Web::RunFrames(Frame);
}

} // namespace

// For the page and its tests: the game's state as the scripts' state line gives it
// ("records", "board", "ui"), or "null" before the game runs.
extern "C" EMSCRIPTEN_KEEPALIVE const char* purrmerge_state() {
    static std::string text;
    nlohmann::ordered_json state = nullptr;
    if (TheApp()) GameStateJson::AddGame(state, TheApp()->scene());
    text = state.dump();
    return text.c_str();
}

// Where a control (a path as the scripts' click takes) is on the page, in CSS pixels:
// "[x,y]", or "null" when it is not on the screen.
extern "C" EMSCRIPTEN_KEEPALIVE const char* purrmerge_control_point(const char* path) {
    static std::string text;
    text = "null";
    if (!TheApp()) return text.c_str();
    ScreenControls::Found found = ScreenControls::Find(TheApp()->scene(), path);
    if (!found.control) return text.c_str();
    if (std::optional<glm::vec2> point = ScreenControls::ClickPoint(*found.control)) {
        auto& backend = static_cast<Engine::SdlBackend&>(TheApp()->backend());
        glm::vec2 page = backend.ReferenceToWindow(*point);
        text = nlohmann::json::array({page.x, page.y}).dump();
    }
    return text.c_str();
}

int main() {
    Engine::Debug::SetEcho(true);
    Engine::Debug::SetCapacity(10000);
    Engine::Resources::SetRoot(kAssets);
    Engine::Application::SetPersistentDataPath(kData);
    Engine::Web::MountDataFolder(kData, StartGame);
    return 0;
}
