#include "WindowRun.h"

#include <cstdio>
#include <string>

#include "platform/App.h"
#include "platform/sdl/SdlBackend.h"
#include "shell/StartUp.h"

int RunWindowed(const CommandLine& options) {
    std::string error;
    std::unique_ptr<Engine::SdlBackend> backend = Engine::SdlBackend::Create(error);
    if (!backend) {
        std::fprintf(stderr,
                     "purrmerge: no display available (%s); run with --headless to play without "
                     "a window\n",
                     error.c_str());
        return 1;
    }
    Engine::App app(std::move(backend));
    StartGame(app, options);
    while (!app.quit())
        app.Frame();
    return 0;
}
