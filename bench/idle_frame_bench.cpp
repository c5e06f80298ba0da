// One headless frame of a full board where nothing changes: every space holds a box, so no
// coin is paid and production stands still. Such a frame should cost little and make no heap
// allocation; "allocs" and "steadyAllocs" as in frame_bench.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>

#include "FrameAllocations.h"
#include "board/Map.h"
#include "features/DoubleSpeed.h"
#include "platform/Application.h"
#include "platform/Resources.h"
#include "platform/headless/HeadlessDriver.h"
#include "shell/GameScene.h"
#include "state/GameData.h"

// `setUp` runs once the game has started, before the frames are timed.
static void IdleFrames(benchmark::State& state, const std::function<void()>& setUp) {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "purrmerge-bench";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    Engine::Resources::SetRoot(PURRMERGE_SOURCE_ASSETS);
    Engine::Application::SetPersistentDataPath(data);
    {
        Engine::HeadlessDriver driver;
        GameData& game = GameData::instance();
        game.unlockedSpace = 24;
        for (int i = 0; i < 24; ++i)
            game.catDatas.push_back({i, i % 5, false, false});
        driver.Start(BuildGameScene);
        if (setUp) setUp();
        driver.Frames(120); // let start-up effects settle
        FrameAllocations counted;
        for (auto _ : state)
            counted.Frame([&] { driver.Frames(1); });
        counted.Report(state);
    }
    std::filesystem::remove_all(data);
}

static void BM_IdleFrameOfAFullBoard(benchmark::State& state) {
    IdleFrames(state, {});
}
BENCHMARK(BM_IdleFrameOfAFullBoard);

// The same while double speed counts down on the system clock (its text changes every second).
static void BM_IdleFrameWithDoubleSpeed(benchmark::State& state) {
    IdleFrames(state, [] { DoubleSpeed::Data::instance().StartDoubleSpeed(); });
}
BENCHMARK(BM_IdleFrameWithDoubleSpeed);

BENCHMARK_MAIN();
