#include "WindowRun.h"

#include <cstdio>
#include <string>

#include "platform/App.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/SampleAdService.h"
#include "platform/sdl/SdlBackend.h"
#include "tools/QuitSignals.h"
#include "tools/StartUp.h"

namespace {

// Two files of this size at most: the log and the one before it.
constexpr uintmax_t kLogBytes = 1 << 20;

// The whole log goes to a file; the terminal gets warnings and errors, and a line saying where
// the rest is. --verbose prints everything as well.
void QuietTerminal(bool verbose) {
    std::filesystem::path file =
        Engine::Application::UserFolder("XDG_STATE_HOME", ".local/state", "purrmerge-state") /
        "purrmerge.log";
    std::string error;
    if (!Engine::Debug::SetFile(file, kLogBytes, error)) {
        Engine::Debug::LogWarning("The log cannot be written to " + file.string() + " (" + error +
                                  "); it goes to the terminal instead");
        return;
    }
    if (verbose) return;
    Engine::Debug::SetEchoLevel(Engine::LogLevel::Warning);
    std::fprintf(stderr, "purrmerge: the log is in %s\n", file.c_str());
}

} // namespace

extern "C" int PurrmergeRunWindowed(const CommandLine& options) {
    QuietTerminal(options.verbose);
    std::string error;
    std::unique_ptr<Engine::SdlBackend> backend = Engine::SdlBackend::Create(
        error, Engine::Application::UserFolder("XDG_CONFIG_HOME", ".config", "purrmerge-config") /
                   "window.json");
    if (!backend) {
        std::fprintf(stderr,
                     "purrmerge: no display available (%s); run with --headless to play without "
                     "a window\n",
                     error.c_str());
        return 1;
    }
    Engine::App app(std::move(backend), std::make_unique<Engine::SampleAdService>());
    QuitSignals signals;
    StartGame(app, options);
    while (!app.quit())
        app.Frame();
    return QuitSignals::ExitStatus(0);
}
