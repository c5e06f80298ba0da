#include "shell/HeadlessRun.h"

#include <cstdio>

#include "platform/Application.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessDriver.h"
#include "shell/GameScene.h"

int RunHeadless(const CommandLine& options) {
    Engine::HeadlessDriver driver;
    driver.Start(BuildGameScene);
    if (options.frames) driver.Frames(static_cast<int>(*options.frames));
    if (options.seconds) driver.Seconds(static_cast<float>(*options.seconds));
    driver.Quit();
    std::printf("Ran %lld frames (%.2f s of game time); data folder %s\n",
                static_cast<long long>(Engine::Time::frameCount()), Engine::Time::timeAsDouble(),
                Engine::Application::persistentDataPath().c_str());
    return 0;
}
