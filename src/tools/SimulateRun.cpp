#include "tools/SimulateRun.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "tools/SimulateOptions.h"
#include "tools/SimulationReport.h"
#include "tools/StartUp.h"

namespace {

using Json = nlohmann::json;

Json OptionalSeconds(const std::optional<double>& t) {
    return t ? Json(*t) : Json(nullptr);
}
std::optional<double> SecondsFrom(const Json& j) {
    return j.is_null() ? std::nullopt : std::optional<double>(j.get<double>());
}

Json ToJson(const SimulationResult& r) {
    Json kinds = Json::array(), levels = Json::array(), samples = Json::array(),
         offline = Json::array();
    for (const auto& t : r.kindReached)
        kinds.push_back(OptionalSeconds(t));
    for (const auto& t : r.levelReached)
        levels.push_back(OptionalSeconds(t));
    for (const auto& s : r.samples)
        samples.push_back({s.playSeconds, s.coins, s.income, s.level, s.highestKind, s.spaces});
    for (const auto& taken : r.offlineRewards)
        offline.push_back({taken.minutes, taken.coins});
    Json hourly = Json::array(), blocked = Json::array();
    for (const CoinSources& h : r.ledger.hourly)
        hourly.push_back({h.cats, h.offline, h.achievements, h.spent});
    for (const auto& [what, seconds] : r.ledger.blocked)
        blocked.push_back({what, seconds});
    return {{"firstMerge", OptionalSeconds(r.firstMerge)},
            {"kinds", kinds},
            {"levels", levels},
            {"boardOpen", OptionalSeconds(r.boardOpen)},
            {"samples", samples},
            {"merges", r.merges},
            {"claimed", r.achievementsClaimed},
            {"offline", offline},
            {"hourly", hourly},
            {"spentByKind", r.ledger.spentByKind},
            {"blocked", blocked},
            {"longestBlock", {r.ledger.longestBlock.first, r.ledger.longestBlock.second}}};
}

Json ToJson(const SimulationOptions& o) {
    return {{"player", NameOf(o.player)},
            {"tapsPerSecond", o.tapsPerSecond},
            {"hours", o.hours},
            {"sessions", o.sessions},
            {"sessionMinutes", o.sessionMinutes},
            {"awayHours", o.awayHours},
            {"seed", o.seed}};
}

SimulationResult FromJson(const Json& j) {
    SimulationResult r;
    r.firstMerge = SecondsFrom(j["firstMerge"]);
    for (const auto& t : j["kinds"])
        r.kindReached.push_back(SecondsFrom(t));
    for (const auto& t : j["levels"])
        r.levelReached.push_back(SecondsFrom(t));
    r.boardOpen = SecondsFrom(j["boardOpen"]);
    for (const auto& s : j["samples"])
        r.samples.push_back({s[0].get<double>(), s[1].get<double>(), s[2].get<double>(),
                             s[3].get<int32_t>(), s[4].get<int32_t>(), s[5].get<int32_t>()});
    r.merges = j["merges"].get<int64_t>();
    r.achievementsClaimed = j["claimed"].get<int32_t>();
    for (const auto& taken : j["offline"])
        r.offlineRewards.push_back({taken[0].get<double>(), taken[1].get<double>()});
    for (const auto& h : j["hourly"])
        r.ledger.hourly.push_back(
            {h[0].get<double>(), h[1].get<double>(), h[2].get<double>(), h[3].get<double>()});
    r.ledger.spentByKind = j["spentByKind"].get<std::vector<double>>();
    for (const auto& b : j["blocked"])
        r.ledger.blocked.emplace_back(b[0].get<std::string>(), b[1].get<double>());
    r.ledger.longestBlock = {j["longestBlock"][0].get<std::string>(),
                             j["longestBlock"][1].get<double>()};
    return r;
}

struct Child {
    pid_t pid = -1;
    int output = -1;
    std::string text;
};

void Drain(Child& child) {
    char buffer[65536];
    ssize_t n;
    while ((n = read(child.output, buffer, sizeof buffer)) > 0)
        child.text.append(buffer, size_t(n));
}

} // namespace

int RunSimulate(const std::vector<std::string>& args, const std::filesystem::path& defaultAssets) {
    SimulateCommandResult parsed = ParseSimulateCommand(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return 2;
    }
    SimulateCommand command = parsed.command;
    if (command.simulation.assets.empty()) command.simulation.assets = defaultAssets;
    // Checked once here, as every start does, rather than crashing in each run.
    Engine::Resources::SetRoot(command.simulation.assets);
    if (ReportBadAssets()) return 2;
    if (!command.out.empty()) {
        std::error_code error;
        std::filesystem::create_directories(command.out, error);
        if (error) {
            std::fprintf(stderr, "purrmerge simulate: cannot make %s: %s\n", command.out.c_str(),
                         error.message().c_str());
            return 1;
        }
    }

    const int runs = command.runs;
    // Each child writes its share of the play done here; the parent draws the progress line.
    void* shared = mmap(nullptr, sizeof(double) * size_t(runs), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        std::perror("purrmerge simulate: mmap");
        return 1;
    }
    auto* done = static_cast<double*>(shared);
    std::fill(done, done + runs, 0.0);
    const bool terminal = isatty(STDERR_FILENO);
    const auto started = std::chrono::steady_clock::now();
    const size_t parallel = std::max(1u, std::thread::hardware_concurrency());

    std::vector<Child> children(static_cast<size_t>(runs));
    std::vector<SimulationResult> results;
    size_t next = 0, running = 0, finished = 0;
    bool failed = false;
    auto progressLine = [&] {
        double sum = 0;
        for (int i = 0; i < runs; ++i)
            sum += done[i];
        const double simulated = sum * command.simulation.playSeconds();
        const double real =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const double share = sum / runs;
        const double left = share > 0 ? real * (1 - share) / share : 0;
        std::fprintf(stderr,
                     "\r\033[K%zu of %d runs done, simulated %s of %s, %.0fx real time, about %s "
                     "left",
                     finished, runs, PlayTime(simulated / runs).c_str(),
                     PlayTime(command.simulation.playSeconds()).c_str(),
                     real > 0 ? simulated / real : 0.0, PlayTime(left).c_str());
    };
    while (finished < size_t(runs)) {
        while (running < parallel && next < size_t(runs)) {
            int pipeEnds[2];
            if (pipe(pipeEnds) != 0) {
                std::perror("purrmerge simulate: pipe");
                return 1;
            }
            const size_t index = next++;
            pid_t pid = fork();
            if (pid == 0) {
                close(pipeEnds[0]);
                Engine::Debug::SetEcho(false);
                SimulationOptions options = command.simulation;
                options.seed = command.simulation.seed + uint32_t(index);
                SimulationResult result =
                    Simulate(options, [&](double share) { done[index] = share; });
                const std::string text = ToJson(result).dump();
                size_t written = 0;
                while (written < text.size()) {
                    ssize_t n = write(pipeEnds[1], text.data() + written, text.size() - written);
                    if (n <= 0) _exit(1);
                    written += size_t(n);
                }
                _exit(0);
            }
            close(pipeEnds[1]);
            children[index] = {pid, pipeEnds[0], {}};
            ++running;
        }
        // Children write only at their end; read each pipe then, so none blocks on a full one.
        int status = 0;
        pid_t ended = waitpid(-1, &status, WNOHANG);
        if (ended <= 0) {
            if (terminal) progressLine();
            for (Child& child : children)
                if (child.pid > 0 && child.output >= 0) {
                    // A child's whole result fits a pipe only when small: drain without waiting.
                    fcntl(child.output, F_SETFL, O_NONBLOCK);
                    Drain(child);
                }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            continue;
        }
        for (Child& child : children)
            if (child.pid == ended) {
                fcntl(child.output, F_SETFL, 0);
                Drain(child);
                close(child.output);
                child.output = -1;
                if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failed = true;
            }
        --running;
        ++finished;
    }
    if (terminal) std::fprintf(stderr, "\r\033[K");
    munmap(shared, sizeof(double) * size_t(runs));
    if (failed) {
        std::fprintf(stderr, "purrmerge simulate: a run failed\n");
        return 1;
    }
    for (const Child& child : children)
        results.push_back(FromJson(Json::parse(child.text)));

    std::fputs(ProgressionTable(command.simulation, results).c_str(), stdout);
    if (!command.out.empty()) {
        std::ofstream csv(command.out / "progress.csv");
        WriteProgressCsv(csv, results);
        std::ofstream svg(command.out / "progress.svg");
        WriteProgressChart(svg, results);
        // Everything measured, for tools/balance_report.py to compare players.
        Json all = {{"options", ToJson(command.simulation)}, {"runs", Json::array()}};
        for (const SimulationResult& result : results)
            all["runs"].push_back(ToJson(result));
        std::ofstream json(command.out / "runs.json");
        json << all.dump() << "\n";
        if (!csv || !svg || !json) {
            std::fprintf(stderr, "purrmerge simulate: cannot write into %s\n", command.out.c_str());
            return 1;
        }
    }
    return 0;
}
