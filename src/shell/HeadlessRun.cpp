#include "shell/HeadlessRun.h"

#include <cstdio>

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessDriver.h"
#include "shell/GameScene.h"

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

int RunHeadless(const CommandLine& options) {
    Engine::HeadlessDriver driver;
    if (ReportBadAssets()) return 2;
    driver.Start(BuildGameScene);
    if (options.frames) driver.Frames(static_cast<int>(*options.frames));
    if (options.seconds) driver.Seconds(static_cast<float>(*options.seconds));
    driver.Quit();
    std::printf("Ran %lld frames (%.2f s of game time); data folder %s\n",
                static_cast<long long>(Engine::Time::frameCount()), Engine::Time::timeAsDouble(),
                Engine::Application::persistentDataPath().c_str());
    return 0;
}
