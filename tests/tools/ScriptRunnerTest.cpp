#include <sstream>

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "support/GameHarness.h"
#include "tools/ScriptRunner.h"

namespace {

class ScriptRunnerTest : public testing::Test {
  protected:
    // The next game's driver lets go of the fixed clock, as it forgets everything else.
    void SetUp() override { game.Start(); }

    TestSupport::GameHarness game;
    std::ostringstream out;
    ScriptRunner runner{game.driver(), out};
};

TEST_F(ScriptRunnerTest, ClockCommandsSetAndMoveTheDeviceClock) {
    EXPECT_EQ(runner.Run(Script::ClockSet{{2024, 12, 31, 23, 59, 30}}), "");
    EXPECT_EQ(Engine::Clock::Now(), (Engine::LocalDateTime{2024, 12, 31, 23, 59, 30}));
    EXPECT_EQ(runner.Run(Script::ClockAdvance{45}), "");
    EXPECT_EQ(Engine::Clock::Now(), (Engine::LocalDateTime{2025, 1, 1, 0, 0, 15}));
    EXPECT_EQ(runner.Run(Script::ClockAdvance{-86400}), "");
    EXPECT_EQ(Engine::Clock::Now(), (Engine::LocalDateTime{2024, 12, 31, 0, 0, 15}));
}

TEST_F(ScriptRunnerTest, ReadsNoLineAfterQuit) {
    std::istringstream script("state\nquit\nstate\n");
    std::ostringstream errors;
    EXPECT_EQ(RunScript(game.driver(), script, out, errors), 0);
    EXPECT_TRUE(game.driver().app().quit());
    std::string rest;
    EXPECT_TRUE(std::getline(script, rest));
    EXPECT_EQ(rest, "state"); // left unread, so a bot at the other end is not waited for
    EXPECT_EQ(errors.str(), "");
}

} // namespace
