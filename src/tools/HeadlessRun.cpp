#include "tools/HeadlessRun.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>

#include "foundation/RecordWriter.h"
#include "platform/Application.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessDriver.h"
#include "tools/QuitSignals.h"
#include "tools/ScriptRunner.h"
#include "tools/StartUp.h"

namespace {

// Once the quit has saved, the scene is left to the operating system, which frees it at once,
// where its destructors' walk took a sixth of a headless start's instructions. Builds with the
// sanitizers tear it down all the same, as their leak check asks.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kTearDownAtExit = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kTearDownAtExit = true;
#else
constexpr bool kTearDownAtExit = false;
#endif
#else
constexpr bool kTearDownAtExit = false;
#endif

} // namespace

int RunHeadless(const CommandLine& options) {
    auto owned = std::make_unique<Engine::HeadlessDriver>();
    Engine::HeadlessDriver& driver = *owned;
    driver.backend().soundCapacity = Engine::HeadlessBackend::longRunSounds;
    std::ifstream file;
    if (options.script && *options.script != "-") {
        file.open(*options.script);
        if (!file) {
            std::fprintf(stderr, "purrmerge: cannot read the script %s: %s\n",
                         options.script->c_str(), std::strerror(errno));
            return 2;
        }
    }
    QuitSignals signals;
    StartGame(driver.app(), options);
    int status = 0;
    if (options.frames) driver.Frames(*options.frames);
    if (options.seconds) driver.Seconds(static_cast<float>(*options.seconds));
    if (options.script) {
        driver.Frames(1);
        status = RunScript(driver, file.is_open() ? file : std::cin, std::cout, std::cerr);
    }
    driver.Quit();
    // With a script, standard output carries only its JSON lines.
    std::fprintf(options.script ? stderr : stdout,
                 "Ran %lld frames (%.2f s of game time); data folder %s\n",
                 static_cast<long long>(Engine::Time::frameCount()), Engine::Time::timeAsDouble(),
                 Engine::Application::persistentDataPath().c_str());
    // State lines or the summary that did not get where they were sent: a full disk, say.
    if ((!std::cout.flush() || std::fflush(stdout) != 0 || std::ferror(stdout)) && status == 0) {
        std::fprintf(stderr, "purrmerge: cannot write the output\n");
        status = 1;
    }
    // Every save is on the disk before the process may end.
    Wenlo::RecordWriter::shared().Wait();
    if (!kTearDownAtExit) (void)owned.release();
    return QuitSignals::ExitStatus(status);
}
