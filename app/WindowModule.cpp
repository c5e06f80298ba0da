/*
 * Loads the windowed game as a shared library at run time, so a failed load becomes a message and
 * exit status 1; a build without PURRMERGE_WINDOW_MODULE gets a RunWindowed that only refuses.
 */
#include "WindowModule.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include <dlfcn.h>

#include "WindowRun.h"

#ifdef PURRMERGE_WINDOW_MODULE

namespace {

std::filesystem::path ModulePath() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", error);
    std::filesystem::path beside = exe.parent_path() / PURRMERGE_WINDOW_MODULE;
    if (error || std::filesystem::exists(beside, error)) return beside;
    // With the program at /usr/bin/purrmerge this looks in /usr/lib/purrmerge. The path is not
    // checked here, so a module missing from both places surfaces as a dlopen failure.
    return exe.parent_path().parent_path() / "lib/purrmerge" / PURRMERGE_WINDOW_MODULE;
}

} // namespace

int RunWindowed(const CommandLine& options) {
    const std::filesystem::path path = ModulePath();
    // Kept loaded until the process ends: what it registered (atexit, SDL's threads) outlives main.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    // Skipping dlsym on a null module keeps dlerror below reporting why dlopen failed.
    auto run = module ? reinterpret_cast<RunWindowedFunction>(dlsym(module, "PurrmergeRunWindowed"))
                      : nullptr;
    if (!run) {
        std::fprintf(stderr,
                     "purrmerge: cannot load the window module (%s); run with --headless to play "
                     "without a window\n",
                     dlerror());
        return 1;
    }
    return run(options);
}

#else

int RunWindowed(const CommandLine&) {
    std::fprintf(stderr, "purrmerge: this build has no window; run it with --headless\n");
    return 1;
}

#endif
