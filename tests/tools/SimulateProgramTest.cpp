// `purrmerge simulate` as a designer runs it. Its table for a seed is the table it printed
// before (work on its speed or its structure must not change what it plays), and the same as
// the table of those runs played in this process.
//
// When the game is meant to play differently, record the table anew:
//   PURRMERGE_RECORD_PLAY=1 build/release/tests/test_tools --gtest_filter='SimulateProgram*'
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include <gtest/gtest.h>

#include "support/GameFolders.h"
#include "support/TempDir.h"
#include "tools/Simulation.h"
#include "tools/SimulationReport.h"

namespace {

const char* const kRecorded = PURRMERGE_TEST_SOURCE_DIR "/tools/data/simulated_sessions.txt";

struct Ran {
    int status = -1;
    std::string out, errors;
};

Ran Simulate(const std::vector<std::string>& words) {
    TestSupport::TempDir folder;
    const std::string errors = (folder.path() / "errors.txt").string();
    std::string command = std::string("exec '") + PURRMERGE_PROGRAM + "' simulate";
    for (const std::string& word : words)
        command += " '" + word + "'";
    command += " 2>'" + errors + "'";
    Ran ran;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return ran;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        ran.out.append(buffer, n);
    const int wait = pclose(pipe);
    ran.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : 128 + WTERMSIG(wait);
    ran.errors = TestSupport::ReadBytes(errors);
    return ran;
}

TEST(SimulateProgram, PrintsTheTableItPrintedBeforeForTheSameSeeds) {
    const Ran ran = Simulate({"--sessions", "3", "--session-minutes", "2", "--away-hours", "1",
                              "--runs", "2", "--seed", "5", "--assets", PURRMERGE_SOURCE_ASSETS});
    ASSERT_EQ(ran.status, 0) << ran.errors;
    EXPECT_EQ(ran.errors, "") << "quiet in a pipe";

    TestSupport::GameFolders folders;
    SimulationOptions options;
    options.sessions = 3;
    options.sessionMinutes = 2;
    options.awayHours = 1;
    options.assets = folders.assets();
    std::vector<SimulationResult> runs;
    for (uint32_t seed : {5u, 6u}) {
        options.seed = seed;
        runs.push_back(::Simulate(options));
    }
    options.seed = 5;
    EXPECT_EQ(ran.out, ProgressionTable(options, runs)) << "the runs played in this process";

    if (std::getenv("PURRMERGE_RECORD_PLAY")) {
        std::ofstream(kRecorded) << ran.out;
        GTEST_SKIP() << "recorded " << kRecorded;
    }
    std::ifstream file(kRecorded);
    ASSERT_TRUE(file) << "nothing recorded at " << kRecorded;
    std::stringstream recorded;
    recorded << file.rdbuf();
    EXPECT_EQ(ran.out, recorded.str());
}

TEST(SimulateProgram, HelpPrintsTheUsageAndSucceeds) {
    for (const char* help : {"--help", "-h"}) {
        SCOPED_TRACE(help);
        const Ran ran = Simulate({help});
        EXPECT_EQ(ran.status, 0);
        EXPECT_EQ(ran.errors, "");
        EXPECT_TRUE(ran.out.starts_with("usage:\n  purrmerge simulate [--hours H]")) << ran.out;
    }
    const Ran misspelt = Simulate({"--hepl"});
    EXPECT_EQ(misspelt.status, 2);
    EXPECT_EQ(misspelt.out, "");
}

} // namespace
