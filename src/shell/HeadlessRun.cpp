/*
 * Plays the game without a window and turns the outcome into an exit status. A run opens the
 * script and checks the assets before it builds the scene, so a failure in either answers 2 before
 * a frame is played. Frames, seconds and script then follow in that order and add up when several
 * are given.
 */
#include "shell/HeadlessRun.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessDriver.h"
#include "shell/GameScene.h"
#include "shell/ScriptRunner.h"

bool ReportBadAssets() {
    // A damaged asset is also logged while it loads; say it once, below.
    const bool echo = Engine::Debug::echoing();
    // Only the echo is turned off: CheckGameAssets may still take its message from the log
    // entries. The earlier setting is put back afterwards.
    Engine::Debug::SetEcho(false);
    std::vector<std::string> problems = CheckGameAssets();
    Engine::Debug::SetEcho(echo);
    for (const std::string& problem : problems)
        std::fprintf(stderr, "purrmerge: cannot start, bad game asset: %s\n", problem.c_str());
    return !problems.empty();
}

int RunHeadless(const CommandLine& options) {
    Engine::HeadlessDriver driver;
    // After the driver: making it forgets every earlier game, the random source too.
    if (options.seed) Engine::Random::Seed(*options.seed);
    std::ifstream file;
    if (options.script && *options.script != "-") {
        file.open(*options.script);
        if (!file) {
            std::fprintf(stderr, "purrmerge: cannot read the script %s: %s\n",
                         options.script->c_str(), std::strerror(errno));
            return 2;
        }
    }
    if (ReportBadAssets()) return 2;
    driver.Start(BuildGameScene);
    int status = 0;
    if (options.frames) driver.Frames(static_cast<int>(*options.frames));
    if (options.seconds) driver.Seconds(static_cast<float>(*options.seconds));
    if (options.script) {
        driver.Frames(1);
        // The name "-" leaves the file closed, so the commands are then read from standard input.
        status = RunScript(driver, file.is_open() ? file : std::cin, std::cout, std::cerr);
    }
    driver.Quit();
    // With a script, standard output carries only its JSON lines.
    std::fprintf(options.script ? stderr : stdout,
                 "Ran %lld frames (%.2f s of game time); data folder %s\n",
                 static_cast<long long>(Engine::Time::frameCount()), Engine::Time::timeAsDouble(),
                 Engine::Application::persistentDataPath().c_str());
    return status;
}
