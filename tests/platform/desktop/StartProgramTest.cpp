/*
 * Starts real programs through Engine::StartProgram and judges them by their exit code and by the
 * files they leave behind.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "platform/StartProgram.h"
#include "support/TempDir.h"

namespace {

// -1 stands for a child that a signal ended, which has no exit code.
int WaitFor(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A reminder's texts reach the program as they are, never read by a shell.
TEST(StartProgram, HandsEachArgumentOverAsItIs) {
    TestSupport::TempDir dir;
    const std::vector<std::string> names = {"two words", "a; touch extra", "$(touch extra)",
                                            "'quoted'", "*"};
    // "--" ends touch's options, so whatever follows is taken as a file name.
    std::vector<std::string> arguments = {"touch", "--"};
    for (const std::string& name : names)
        arguments.push_back((dir.path() / name).string());
    std::optional<pid_t> pid = Engine::StartProgram(arguments);
    ASSERT_TRUE(pid);
    EXPECT_EQ(WaitFor(*pid), 0);
    for (const std::string& name : names)
        EXPECT_TRUE(std::filesystem::exists(dir.path() / name)) << name;
    // A name split at its blank would leave an entry such as "two"; counting the entries catches
    // that as well.
    EXPECT_EQ(
        static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir.path()), {})),
        names.size());
}

TEST(StartProgram, StartsNothingWithoutAProgram) {
    EXPECT_FALSE(Engine::StartProgram({}));
    EXPECT_FALSE(Engine::StartProgram({"purrmerge-no-such-program", "x"}));
}

} // namespace
