// The game's logic per frame on a board in play (twelve cats earning, production running),
// headless, as a plain program: built for the desktop and for the browser's engine (run by
// node), so that both builds measure the same code on the same board in one run. Autosave is
// off: the desktop writes its files on a thread of their own, the browser in the frame, and
// neither is the game's logic.
//   frame_logic_probe ASSETS_DIR [FRAMES]   prints {"frames":N,"ms_per_frame":X}
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/Application.h"
#include "platform/Resources.h"
#include "platform/headless/HeadlessDriver.h"
#include "shell/GameScene.h"
#include "state/GameData.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: frame_logic_probe ASSETS_DIR [FRAMES]\n");
        return 2;
    }
    int frames = argc > 2 ? std::atoi(argv[2]) : 3000;
    std::filesystem::path data = std::filesystem::temp_directory_path() / "purrmerge-frame-probe";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    const std::filesystem::path assets = data / "assets";
    std::filesystem::copy(argv[1], assets, std::filesystem::copy_options::recursive);
    nlohmann::ordered_json device =
        nlohmann::ordered_json::parse(std::ifstream(assets / "Device.json"));
    device["autosaveSeconds"] = 0;
    std::ofstream(assets / "Device.json") << device.dump(2);
    Engine::Resources::SetRoot(assets);
    std::filesystem::create_directories(data / "records");
    Engine::Application::SetPersistentDataPath(data / "records");
    double ms = 0;
    {
        Engine::HeadlessDriver driver;
        GameData& game = GameData::instance();
        game.unlockedSpace = 24;
        for (int i = 0; i < 12; ++i)
            game.catDatas.push_back({i, i % 6, true, false});
        driver.Start(BuildGameScene);
        // Start-up effects settle, and the browser's engine has time to compile the hot code with
        // its optimising tier, as it has in a game played for minutes.
        driver.Frames(std::max(120, frames));
        auto start = std::chrono::steady_clock::now();
        driver.Frames(frames);
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                 .count();
    }
    std::filesystem::remove_all(data);
    std::printf("{\"frames\":%d,\"ms_per_frame\":%.5f}\n", frames, ms / frames);
    return 0;
}
