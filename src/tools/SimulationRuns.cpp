/*
 * Plays the runs of one command side by side, each in a forked child, and gathers their results in
 * the parent. A child reports its progress through shared memory and its result as JSON through a
 * pipe. PlayRuns keeps as many children going as there are usable cores, and while it waits it
 * drains the pipes and redraws the progress line. The shared memory must exist before the first
 * fork, or the children would not inherit it.
 */
#include "tools/SimulationRuns.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/Log.h"
#include "tools/SimulationReport.h"
#include "tools/SimulationResultJson.h"

namespace {

// The share of its play that each run has done, written by the child that plays it into
// memory it shares with the parent.
class SharedShares {
  public:
    // A failed mapping leaves `shares_` null, so `usable` has to be asked before any element is
    // touched. Zero runs end up there too, since mmap refuses a length of 0.
    explicit SharedShares(size_t runs) : runs_(runs) {
        void* memory =
            mmap(nullptr, bytes(), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) return;
        shares_ = static_cast<double*>(memory);
        std::fill(shares_, shares_ + runs_, 0.0);
    }
    ~SharedShares() {
        if (shares_) munmap(shares_, bytes());
    }
    SharedShares(const SharedShares&) = delete;
    SharedShares& operator=(const SharedShares&) = delete;

    bool usable() const { return shares_ != nullptr; }
    double& operator[](size_t run) { return shares_[run]; }
    double Sum() const {
        double sum = 0;
        for (size_t i = 0; i < runs_; ++i)
            sum += shares_[i];
        return sum;
    }

  private:
    size_t bytes() const { return sizeof(double) * runs_; }
    size_t runs_;
    double* shares_ = nullptr;
};

// A `pid` of -1 marks a run not started yet, an `output` of -1 a pipe already closed. `text`
// collects the result piece by piece.
struct Child {
    pid_t pid = -1;
    int output = -1;
    std::string text;
};

// The cores this process may run on (taskset narrows them), at least one.
size_t UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    // hardware_concurrency may answer 0 when it does not know, hence the minimum.
    return std::max(1u, std::thread::hardware_concurrency());
}

void Drain(Child& child) {
    char buffer[65536];
    ssize_t n;
    // Stops at end of file on a blocking pipe, and also as soon as a non-blocking one is empty,
    // since read then returns -1.
    while ((n = read(child.output, buffer, sizeof buffer)) > 0)
        child.text.append(buffer, size_t(n));
}

// The child's whole life: plays run `index` and writes its result to the pipe.
[[noreturn]] void PlayInChild(const SimulateCommand& command, size_t index, SharedShares& shares,
                              int output) {
    Engine::Debug::SetEcho(false);
    SimulationOptions options = command.simulation;
    // Neighbouring seeds make the runs differ yet stay repeatable: seed 7 gives runs with 7, 8, 9
    // and so on.
    options.seed = command.simulation.seed + uint32_t(index);
    const SimulationResult result = Simulate(options, [&](double share) { shares[index] = share; });
    const std::string text = ToJson(result).dump();
    size_t written = 0;
    // A pipe may take only part of a long text at once, so the rest is offered again from where it
    // stopped.
    while (written < text.size()) {
        ssize_t n = write(output, text.data() + written, text.size() - written);
        if (n <= 0) _exit(1);
        written += size_t(n);
    }
    // Leaves without destructors, exit handlers or flushing, which belong to the parent; output it
    // had buffered before the fork would otherwise be printed twice.
    _exit(0);
}

bool StartRun(const SimulateCommand& command, size_t index, SharedShares& shares,
              std::vector<Child>& children) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        std::perror("purrmerge simulate: pipe");
        return false;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeEnds[0]);
        PlayInChild(command, index, shares, pipeEnds[1]);
    }
    // The parent must close its writing end: with it open, Drain would never see end of file.
    // Closing it right after the fork also keeps later children from inheriting it.
    close(pipeEnds[1]);
    children[index] = {pid, pipeEnds[0], {}};
    return true;
}

// Children write only at their end; their pipes are drained meanwhile without waiting, so that
// none blocks on a full one.
void DrainRunning(std::vector<Child>& children) {
    for (Child& child : children)
        if (child.pid > 0 && child.output >= 0) {
            fcntl(child.output, F_SETFL, O_NONBLOCK);
            Drain(child);
        }
}

// Reads the rest of an ended child's result; false when it did not end well.
bool CollectEnded(std::vector<Child>& children, pid_t ended, int status) {
    for (Child& child : children)
        if (child.pid == ended) {
            // Back to blocking, so that Drain reads to end of file. The child has ended, so all it
            // wrote is already in the pipe.
            fcntl(child.output, F_SETFL, 0);
            Drain(child);
            close(child.output);
            child.output = -1;
        }
    // A child killed by a signal fails the first test, one that could not write its result the
    // second.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class ProgressLine {
  public:
    ProgressLine(const SimulateCommand& command, SharedShares& shares)
        : command_(command), shares_(shares), shown_(isatty(STDERR_FILENO)),
          started_(std::chrono::steady_clock::now()) {}
    ~ProgressLine() {
        if (shown_) std::fprintf(stderr, "\r\033[K");
    }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // Draws only on a terminal. The time left assumes a steady pace: a quarter done after 60 s
    // leaves 60 * 0.75 / 0.25 = 180 s. The speed counts all runs together, so 4 runs of an hour
    // played in 100 s show 144x, while the simulated time is the average per run.
    void Draw(size_t finished) const {
        if (!shown_) return;
        const int runs = command_.runs;
        const double playSeconds = command_.simulation.playSeconds();
        const double sum = shares_.Sum();
        const double simulated = sum * playSeconds;
        const double real =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
        const double share = sum / runs;
        const double left = share > 0 ? real * (1 - share) / share : 0;
        std::fprintf(stderr,
                     "\r\033[K%zu of %d runs done, simulated %s of %s, %.0fx real time, about %s "
                     "left",
                     finished, runs, PlayTime(simulated / runs).c_str(),
                     PlayTime(playSeconds).c_str(), real > 0 ? simulated / real : 0.0,
                     PlayTime(left).c_str());
    }

  private:
    const SimulateCommand& command_;
    SharedShares& shares_;
    bool shown_;
    std::chrono::steady_clock::time_point started_;
};

} // namespace

std::optional<std::vector<SimulationResult>> PlayRuns(const SimulateCommand& command) {
    const size_t runs = size_t(command.runs);
    SharedShares shares(runs);
    if (!shares.usable()) {
        std::perror("purrmerge simulate: mmap");
        return std::nullopt;
    }
    const size_t parallel = UsableCores();
    std::vector<Child> children(runs);
    size_t next = 0, running = 0, finished = 0;
    bool failed = false;
    {
        // Lives in its own block so that its destructor clears the line before anything else is
        // printed.
        ProgressLine progress(command, shares);
        while (finished < runs) {
            for (; running < parallel && next < runs; ++next, ++running)
                if (!StartRun(command, next, shares, children)) return std::nullopt;
            int status = 0;
            // Takes any child that has ended and counts it as a run, so the process must have no
            // other children.
            const pid_t ended = waitpid(-1, &status, WNOHANG);
            if (ended <= 0) {
                progress.Draw(finished);
                DrainRunning(children);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                continue;
            }
            // A failed run does not stop the others; they are still played and waited for, and the
            // whole result is given up afterwards.
            if (!CollectEnded(children, ended, status)) failed = true;
            --running;
            ++finished;
        }
    }
    if (failed) {
        std::fprintf(stderr, "purrmerge simulate: a run failed\n");
        return std::nullopt;
    }
    std::vector<SimulationResult> results;
    // In the order of the seeds, whichever child finished first.
    for (const Child& child : children)
        results.push_back(SimulationResultFromJson(nlohmann::json::parse(child.text)));
    return results;
}
