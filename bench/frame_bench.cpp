// Headless frames of the game in the situations a player spends time in, each with the heap
// allocations it makes: "allocs" per frame on average (any thread), and "steadyAllocs" the most
// that one frame made on its own thread, the autosave frames (every 30 s of play) left out. A
// steady frame should make none; the first frame of a drag or a merge may.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>

#include "FrameAllocations.h"
#include "board/Cat.h"
#include "board/Map.h"
#include "board/Space.h"
#include "config/GameConfig.h"
#include "platform/AdService.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Transform.h"
#include "platform/headless/HeadlessDriver.h"
#include "shell/GameScene.h"
#include "shell/UI.h"
#include "state/GameData.h"
#include "tools/Simulation.h"

namespace {

// A private data folder, the shipped assets, and a game on a board the caller fills.
class Game {
  public:
    explicit Game(const std::vector<CatRecord>& cats) {
        data_ = std::filesystem::temp_directory_path() /
                ("purrmerge-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
        Engine::Resources::SetRoot(PURRMERGE_SOURCE_ASSETS);
        Engine::Application::SetPersistentDataPath(data_);
        driver_ = std::make_unique<Engine::HeadlessDriver>();
        GameData& game = GameData::instance();
        game.unlockedSpace = 24;
        game.unlockedCat = 20; // a merge makes no new kind of cat
        game.catDatas = cats;
        driver_->Start(BuildGameScene);
        driver_->Frames(120); // start-up effects settle
    }
    ~Game() {
        driver_.reset();
        std::filesystem::remove_all(data_);
    }

    Engine::HeadlessDriver& driver() { return *driver_; }
    glm::vec2 CatPoint(int space) {
        return glm::vec2(Map::instance->spaces[static_cast<size_t>(space)]->transform().position());
    }
    glm::vec2 DropPoint(int space) {
        return CatPoint(space) +
               glm::vec2(0.0f, GameConfig::instance()->valueConfig.spaceDropOffset);
    }

  private:
    std::filesystem::path data_;
    std::unique_ptr<Engine::HeadlessDriver> driver_;
};

std::vector<CatRecord> FullBoard(bool unboxed) {
    std::vector<CatRecord> cats;
    for (int i = 0; i < 24; ++i)
        cats.push_back({i, i % 5, unboxed, false});
    return cats;
}

void RunFrames(benchmark::State& state, Game& game) {
    FrameAllocations counted;
    for (auto _ : state)
        counted.Frame([&] { game.driver().Frames(1); });
    counted.Report(state);
}

// Every space holds a closed box: nothing is paid and production stands still.
void BM_FullBoardIdle(benchmark::State& state) {
    Game game(FullBoard(false));
    RunFrames(state, game);
}
BENCHMARK(BM_FullBoardIdle);

// Every space holds a cat that pays coins, each payment a coin text rising over the board.
void BM_FullBoardPaying(benchmark::State& state) {
    Game game(FullBoard(true));
    game.driver().Frames(600); // every cat has paid and every coin text has risen once
    RunFrames(state, game);
}
BENCHMARK(BM_FullBoardPaying);

// A cat held under the pointer and moved every frame, over a full paying board.
void BM_Drag(benchmark::State& state) {
    Game game(FullBoard(true));
    game.driver().Frames(600);
    const glm::vec2 from = game.CatPoint(0), to = game.DropPoint(7);
    game.driver().PressWorld(from);
    int64_t frame = 0;
    FrameAllocations counted;
    for (auto _ : state) {
        const float share = static_cast<float>(frame++ % 20) / 20.0f;
        counted.Frame([&] { game.driver().MoveWorld(from + (to - from) * share); });
    }
    counted.Report(state);
}
BENCHMARK(BM_Drag);

// A full paying board with auto play on: a tap every half second, boxes opened as they land,
// equal cats dragged together and merged. The frames with a merge, a box landing or opening
// are among those timed; "allocatingPct" is the share of frames that allocated at all.
void BM_AutoPlay(benchmark::State& state) {
    Game game(FullBoard(true));
    UI::instance->ToggleAutoPlay();
    game.driver().Frames(3600); // a minute of play: pairs found, merged, boxes landed and opened
    FrameAllocations counted;
    for (auto _ : state) {
        counted.Frame([&] { game.driver().Frames(1); });
        // The ad a level shows is closed at once, as a player would: under it the game stands
        // still, and the frames timed would be a covered game's.
        Engine::AdService* ads = Engine::AdService::current();
        if (ads && ads->fullWindowShowing()) ads->PressClose();
    }
    counted.Report(state);
    state.counters["allocatingPct"] = benchmark::Counter(counted.allocatingPercent());
}
BENCHMARK(BM_AutoPlay);

// A cat dropped onto its equal, over a full paying board: the second of the merge's effects
// after the drop (the scale-up, the burst, the flight to the experience bar). The drop's own
// frame is reported apart ("dropUs", "dropAllocs").
void BM_Merge(benchmark::State& state) {
    constexpr int kEffectFrames = 60;
    std::vector<CatRecord> cats = FullBoard(true);
    cats[1].catId = cats[0].catId;
    long effectAllocs = 0, dropAllocs = 0;
    double dropSeconds = 0;
    for (auto _ : state) {
        auto game = std::make_unique<Game>(cats);
        game->driver().Frames(600);
        const glm::vec2 from = game->CatPoint(0), to = game->DropPoint(1);
        game->driver().PressWorld(from);
        for (int step = 1; step <= 10; ++step)
            game->driver().MoveWorld(from + (to - from) * (static_cast<float>(step) / 10.0f));
        using Clock = std::chrono::steady_clock;
        long before = allocations.load();
        Clock::time_point start = Clock::now();
        game->driver().ReleaseWorld(to);
        Clock::time_point dropped = Clock::now();
        long afterDrop = allocations.load();
        game->driver().Frames(kEffectFrames);
        Clock::time_point end = Clock::now();
        dropAllocs += afterDrop - before;
        effectAllocs += allocations.load() - afterDrop;
        dropSeconds += std::chrono::duration<double>(dropped - start).count();
        state.SetIterationTime(std::chrono::duration<double>(end - dropped).count() /
                               kEffectFrames);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(effectAllocs) / (runs * kEffectFrames));
    state.counters["dropAllocs"] = benchmark::Counter(static_cast<double>(dropAllocs) / runs);
    state.counters["dropUs"] = benchmark::Counter(dropSeconds * 1e6 / runs);
}
BENCHMARK(BM_Merge)->UseManualTime()->Iterations(30);

// 24 hours of play on a full paying board, on one core.
void BM_TwentyFourHours(benchmark::State& state) {
    Game game(FullBoard(true));
    for (auto _ : state)
        game.driver().Seconds(24.0f * 60.0f * 60.0f);
}
BENCHMARK(BM_TwentyFourHours)->Unit(benchmark::kSecond)->Iterations(1);

// The process's CPU time: on a shared machine it counts only this program's work.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The greedy simulated player's hour of play (seed 1, from a new game) against an hour of the
// full paying board alone, in CPU time in the same run: "ratio" is what the simulated player
// and its clicks cost beside the game's own hour.
void BM_GreedyHourAgainstTheGame(benchmark::State& state) {
    Engine::Debug::SetEcho(false); // as the simulate command plays
    double gameSeconds = 0, greedySeconds = 0;
    for (auto _ : state) {
        double started = CpuSeconds();
        {
            Game game(FullBoard(true));
            game.driver().Seconds(60.0f * 60.0f);
        }
        const double game = CpuSeconds() - started;
        started = CpuSeconds();
        SimulationOptions options;
        options.hours = 1;
        options.assets = PURRMERGE_SOURCE_ASSETS;
        benchmark::DoNotOptimize(Simulate(options));
        const double greedy = CpuSeconds() - started;
        gameSeconds += game;
        greedySeconds += greedy;
        state.SetIterationTime(greedy);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["gameS"] = benchmark::Counter(gameSeconds / runs);
    state.counters["ratio"] = benchmark::Counter(greedySeconds / gameSeconds);
}
BENCHMARK(BM_GreedyHourAgainstTheGame)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

// Quitting a full board: the records that changed since the start wrote them are written
// (the board, the offline time, the preferences), the others left as they are.
void BM_SaveAtQuit(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>(FullBoard(true));
        state.ResumeTiming();
        game->driver().Quit();
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveAtQuit)->Unit(benchmark::kMicrosecond)->Iterations(50);

} // namespace

BENCHMARK_MAIN();
