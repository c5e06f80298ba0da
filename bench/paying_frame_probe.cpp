// The paying board's frame as a plain program, for builds that have no frame_bench: a full
// board of 24 cats paying coins (a returning player's, no first-run hint), headless, after
// twelve seconds of play; it prints the nanoseconds a frame took over FRAMES frames. It uses
// only what the engine has had for long, so the same file builds in an older tree, and the two
// programs run in turn (or under callgrind with two frame counts, whose difference is the
// instructions of the frames alone) compare the two builds' frames.
//   paying_frame_probe ASSETS_DIR [FRAMES]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "platform/Application.h"
#include "platform/Resources.h"
#include "platform/headless/HeadlessDriver.h"
#include "shell/GameScene.h"
#include "state/GameData.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: paying_frame_probe ASSETS_DIR [FRAMES]\n");
        return 2;
    }
    const int frames = argc > 2 ? std::atoi(argv[2]) : 20000;
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("paying-probe-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    Engine::Resources::SetRoot(argv[1]);
    Engine::Application::SetPersistentDataPath(data);
    double ns = 0;
    {
        Engine::HeadlessDriver driver;
        GameData& game = GameData::instance();
        game.unlockedSpace = 24;
        game.unlockedCat = 20;
        for (int i = 0; i < 24; ++i)
            game.catDatas.push_back({i, i % 5, true, false});
        driver.Start(BuildGameScene);
        driver.Frames(720);
        const auto start = std::chrono::steady_clock::now();
        driver.Frames(frames);
        ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
                 .count();
    }
    std::filesystem::remove_all(data);
    std::printf("%.1f\n", ns / frames);
    return 0;
}
