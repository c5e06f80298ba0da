// The headless start to the first frame, as a whole process: `purrmerge --headless --frames 1`
// on the data folder of a game played before (the start, one frame, the quit and its save),
// run in turn with a plain program linked with the same libraries. "plainMs" is the plain
// program and "ratio" the game over it. Then a designer's sweep of the simulator, its wall time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Runs the program to its end with its output thrown away; the time it took, in seconds.
double Run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        waitpid(pid, &status, 0);
    auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    return std::chrono::duration<double>(end - start).count();
}

void BM_HeadlessStart(benchmark::State& state) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("purrmerge-start-" + std::to_string(getpid()));
    const std::vector<std::string> game = {
        PURRMERGE_PROGRAM, "--headless",  "--frames", "1",
        "--data-dir",      data.string(), "--assets", PURRMERGE_SOURCE_ASSETS};
    const std::vector<std::string> plain = {PLAIN_START_PROGRAM};
    double gameSeconds = 0, plainSeconds = 0;
    std::filesystem::remove_all(data);
    Run(game); // the new game's records are written once
    for (auto _ : state) {
        const double g = Run(game);
        gameSeconds += g;
        plainSeconds += Run(plain);
        state.SetIterationTime(g);
    }
    std::filesystem::remove_all(data);
    const double runs = static_cast<double>(state.iterations());
    state.counters["plainMs"] = benchmark::Counter(plainSeconds * 1e3 / runs);
    state.counters["ratio"] = benchmark::Counter(gameSeconds / plainSeconds);
}
BENCHMARK(BM_HeadlessStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// A designer's sweep: four seeded runs of 42 sessions of 20 minutes, 7 h 40 min apart, as one
// process that plays the runs on as many cores as it may use ("cores").
void BM_FourRunSweep(benchmark::State& state) {
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / ("purrmerge-sweep-" + std::to_string(getpid()));
    const std::vector<std::string> sweep = {PURRMERGE_PROGRAM,
                                            "simulate",
                                            "--sessions",
                                            "42",
                                            "--session-minutes",
                                            "20",
                                            "--away-hours",
                                            "7.6667",
                                            "--runs",
                                            "4",
                                            "--assets",
                                            PURRMERGE_SOURCE_ASSETS,
                                            "--out",
                                            out.string()};
    for (auto _ : state)
        state.SetIterationTime(Run(sweep));
    std::filesystem::remove_all(out);
    cpu_set_t cores;
    CPU_ZERO(&cores);
    state.counters["cores"] = sched_getaffinity(0, sizeof cores, &cores) == 0
                                  ? benchmark::Counter(CPU_COUNT(&cores))
                                  : benchmark::Counter(0);
}
BENCHMARK(BM_FourRunSweep)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
