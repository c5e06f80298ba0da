// The browser's entry point: the data folder comes from IndexedDB first, then the game runs
// on the page's animation frames.
#include <memory>
#include <string>

#include <emscripten/emscripten.h>

#include "board/Cat.h"
#include "board/Map.h"
#include "board/Space.h"
#include "foundation/FileDelegate.h"
#include "platform/App.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/SampleAdService.h"
#include "platform/Transform.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/web/WebBackend.h"
#include "platform/web/WebPage.h"
#include "shell/ScreenControls.h"
#include "tools/GameStateJson.h"
#include "tools/StartUp.h"

#include "WebScript.h"

namespace {

constexpr const char* kAssets = "/assets"; // the preloaded package
constexpr const char* kData = "/data";     // kept in IndexedDB

const CommandLine& Options() {
    static CommandLine options = [] {
        CommandLine o;
        o.dataDir = kData;
        o.assets = kAssets;
        return o;
    }();
    return options;
}

std::unique_ptr<Engine::App>& TheApp() {
    static std::unique_ptr<Engine::App> app;
    return app;
}

// A point of the reference screen on the page, as "[x,y]" in CSS pixels.
const char* PagePoint(glm::vec2 screen) {
    static std::string text;
    auto& backend = static_cast<Engine::WebBackend&>(TheApp()->backend());
    glm::vec2 page = backend.sdl().ReferenceToWindow(screen);
    text = nlohmann::json::array({page.x, page.y}).dump();
    return text.c_str();
}

// Set once another tab plays: this one never saves again.
bool& Stopped() {
    static bool stopped = false;
    return stopped;
}

// The records written by a save are kept at once; an autosave is told by its round count.
void KeepAfterAutosave() {
    static uint64_t keptRounds = 0;
    const Wenlo::FileDelegate* relay = Wenlo::FileDelegate::_instance.get();
    if (!relay || relay->autosaveRounds() == keptRounds) return;
    keptRounds = relay->autosaveRounds();
    Engine::Web::KeepDataFolder();
}

void Frame() {
    static bool first = true;
    Engine::App& app = *TheApp();
    app.Frame();
    if (first) {
        first = false;
        Engine::Web::ReportFirstFrame();
        // The start may have made or mended record files.
        Engine::Web::KeepDataFolder();
    }
    KeepAfterAutosave();
    if (app.quit()) {
        Engine::Web::KeepDataFolder();
        Engine::Web::StopFrames();
        // Another game was put in place: the page starts again on it once it is kept.
        if (Engine::Application::restartRequested()) Engine::Web::ReloadWhenKept();
    }
}

// Hidden pages get no animation frames, so the pause steps run at once and their saves are
// kept before the page may go. Shown again, the game looks at the time it was away.
void SetHidden(bool hidden) {
    Engine::App& app = *TheApp();
    if (Stopped() || app.quit() || hidden == app.hidden()) return;
    app.Pause(hidden);
    if (hidden) Engine::Web::KeepDataFolder();
}

void StartOnPage() {
    std::string error;
    std::unique_ptr<Engine::SdlBackend> sdl = Engine::SdlBackend::Create(error);
    if (!sdl) {
        Engine::Debug::LogError("The game cannot draw in this browser: " + error);
        return;
    }
    TheApp() = std::make_unique<Engine::App>(std::make_unique<Engine::WebBackend>(std::move(sdl)),
                                             std::make_unique<Engine::SampleAdService>());
    StartGame(*TheApp(), Options());
    OfferScriptDriver(*TheApp(), Frame, SetHidden);
    Engine::Web::WatchVisibility(SetHidden);
    // A reload or a closed tab may come without a hidden page first.
    Engine::Web::WatchLeaving(SetHidden);
    Engine::Web::WhenOtherTabPlays([] {
        SetHidden(true);
        Stopped() = true;
        WithdrawScriptDriver();
        Engine::Web::StopFrames();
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
    if (!TheApp()) return "null";
    ScreenControls::Found found = ScreenControls::Find(TheApp()->scene(), path);
    if (!found.control) return "null";
    std::optional<glm::vec2> point = ScreenControls::ClickPoint(*found.control);
    return point ? PagePoint(*point) : "null";
}

// Where space k of the board (or the cat on it) is on the page: "[x,y]" or "null".
extern "C" EMSCRIPTEN_KEEPALIVE const char* purrmerge_space_point(int space) {
    const Map* map = Map::instance.get();
    const Engine::Camera* camera = Engine::Camera::main();
    if (!TheApp() || !map || !camera || space < 0 ||
        static_cast<size_t>(space) >= map->spaces.size())
        return "null";
    const Space& at = *map->spaces[static_cast<size_t>(space)];
    const Cat* cat = at.cat.get();
    glm::vec3 world = cat ? cat->transform().position() : at.transform().position();
    return PagePoint(glm::vec2(camera->WorldToScreenPoint(world)));
}

int main() {
    Engine::Debug::SetEcho(true);
    Engine::Debug::SetCapacity(10000);
    Engine::Resources::SetRoot(kAssets);
    if (int status = PrepareStart(Options())) {
        Engine::Debug::LogError("The game cannot start: a game asset is damaged (above)");
        return status;
    }
    Engine::Web::MountDataFolder(kData, StartOnPage);
    return 0;
}
