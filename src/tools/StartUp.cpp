#include "tools/StartUp.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "foundation/Cryptography.h"
#include "platform/App.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "shell/GameScene.h"

namespace {

// A folder opens as a stream on Linux and then reads as an empty script.
bool ReportBadScript(const CommandLine& options) {
    if (!options.script || *options.script == "-") return false;
    std::error_code error;
    if (std::filesystem::is_directory(*options.script, error)) {
        std::fprintf(stderr, "purrmerge: cannot read the script %s: it is a folder\n",
                     options.script->c_str());
        return true;
    }
    std::ifstream file(*options.script);
    if (file) return false;
    std::fprintf(stderr, "purrmerge: cannot read the script %s: %s\n", options.script->c_str(),
                 std::strerror(errno));
    return true;
}

// The record key's rounds run beside the checks of the assets; a bad cipher asset is told by
// the checks, once.
void StartKeyDerivation() {
    const bool echo = Engine::Debug::echoing();
    Engine::Debug::SetEcho(false);
    Wenlo::Cryptography::PrepareKey();
    Engine::Debug::SetEcho(echo);
}

} // namespace

bool ReportBadAssets() {
    // A damaged asset is also logged while it loads; say it once, below.
    const bool echo = Engine::Debug::echoing();
    Engine::Debug::SetEcho(false);
    std::vector<std::string> problems = CheckGameAssets();
    Engine::Debug::SetEcho(echo);
    for (const std::string& problem : problems)
        std::fprintf(stderr, "purrmerge: cannot start, bad game asset: %s\n", problem.c_str());
    return !problems.empty();
}

int PrepareStart(const CommandLine& options) {
    if (ReportBadScript(options)) return 2;
    // A window's start waits on the display, and the rounds run in its waits. A headless start
    // waits for nothing: the thread, queued on the start's own core, ran only once the first
    // record's read stopped to wait for it, so there the read derives the key itself.
    if (!options.headless) StartKeyDerivation();
    if (ReportBadAssets()) return 2;
    Engine::Application::SetPersistentDataPath(options.dataDir);
    std::error_code error;
    std::filesystem::create_directories(options.dataDir, error);
    if (error)
        Engine::Debug::LogError("Cannot create the data folder " + options.dataDir.string() + ": " +
                                error.message() + " (the game will not be saved)");
    return 0;
}

void StartGame(Engine::App& app, const CommandLine& options) {
    if (options.seed) Engine::Random::Seed(*options.seed);
    if (options.clock) Engine::Clock::Set(*options.clock);
    if (options.screen) Engine::Screen::SetSurface(options.screen->x, options.screen->y);
    app.Start(BuildGameScene);
}
