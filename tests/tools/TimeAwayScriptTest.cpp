/*
 * Checks the device clock that a headless run is given, first as a command line option and then in
 * whole scripted games. The scripts pause the game, in one case move the clock, resume, and print
 * state lines. The tests read those lines as JSON and compare the offline reward, the coins and
 * the reminder around the absence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "tools/CommandLine.h"
#include "tools/ScriptedProgram.h"

namespace {

using Json = nlohmann::ordered_json;
using TestSupport::ScriptedProgram;

TEST(ClockOption, FixesTheDeviceClockForHeadlessRuns) {
    // The last second of a leap day, which a parser that gives February 28 days in all years would
    // refuse.
    auto r = ParseCommandLine({"--headless", "--frames", "1", "--clock", "2024-02-29 23:59:59"},
                              nullptr);
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.clock, (Engine::LocalDateTime{2024, 2, 29, 23, 59, 59}));

    // The rows are a day that 2023 lacks, a date without a time, the option without a value, and
    // the option without --headless.
    const struct {
        std::vector<std::string> args;
        const char* error;
    } bad[] = {
        {{"--headless", "--frames", "1", "--clock", "2023-02-29 10:00:00"},
         "purrmerge: bad value for --clock: '2023-02-29 10:00:00' (YYYY-MM-DD HH:MM:SS) (see "
         "--help)"},
        {{"--headless", "--frames", "1", "--clock", "2023-02-01"},
         "purrmerge: bad value for --clock: '2023-02-01' (YYYY-MM-DD HH:MM:SS) (see --help)"},
        {{"--headless", "--frames", "1", "--clock"},
         "purrmerge: --clock needs a date and time \"YYYY-MM-DD HH:MM:SS\" (see --help)"},
        {{"--clock", "2023-02-01 10:00:00"}, "purrmerge: --clock needs --headless (see --help)"},
    };
    for (const auto& c : bad)
        EXPECT_EQ(ParseCommandLine(c.args, nullptr).error, c.error);
}

// A bot leaves the game for 90 minutes across the end of a month and comes back.
TEST(TimeAwayScript, TheOfflinePanelOpensAfterAnAbsenceAndItsCoinsArePaid) {
    ScriptedProgram program;
    program.SeedGame({{0, 2, true, false}}); // 5 coins a second
    // The 5400 seconds take the clock from 23:00 on January 31 past midnight into February 1. The
    // second state comes after the regular payment, so the coins gained between it and the third
    // are the reward alone.
    auto run = program.Run(
        "seconds 1.5\n"
        "state\n"
        "pause\n"
        "clock advance 5400\n"
        "resume\n"
        "frames 35\n" // past the panel's first half second, and the cats' payment at 2 s
        "state\n"
        "click OfflineCollectButton\n"
        "state\n",
        {"--clock", "2025-01-31 23:00:00"});
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 3u);
    const Json& first = run.lines[0];
    EXPECT_EQ(first["records"]["OfflineData"]["lastOfflineTime"],
              Json::parse(R"({"Year":2025,"Month":1,"Day":31,"Hour":23,"Minute":0,"Second":0})"));
    // The line is read through a const reference, where operator[] can't add a missing key, so the
    // state has to write this key as null and not leave it out.
    EXPECT_EQ(first["ui"]["offlineReward"], nullptr);
    EXPECT_EQ(first["reminder"], nullptr);

    const Json& back = run.lines[1];
    EXPECT_NE(std::find(back["ui"]["open"].begin(), back["ui"]["open"].end(), "OfflineRewardPanel"),
              back["ui"]["open"].end());
    // 90 minutes at 5 coins a second and the shipped share of it.
    std::ifstream shipped(PURRMERGE_TEST_SOURCE_DIR "/../assets/GameConfig.json");
    // Read from the shipped file, so a new rate there needs no change here.
    const int percent = Json::parse(shipped)["offlineReward"]["claimRate"].get<int>();
    const double reward = 90 * 60 * 5 * percent / 100.0;
    char shown[32];
    // With a claimRate of 50, say, the reward is 27000 * 50 / 100 = 13500, floor(135) / 10 gives
    // 13.5, and the text becomes 13,5K. The floor cuts instead of rounding up. This form suits
    // rewards from 1000 to below a million.
    std::snprintf(shown, sizeof shown, "%.1fK", std::floor(reward / 100) / 10);
    std::string text = shown;
    std::replace(text.begin(), text.end(), '.', ',');
    EXPECT_EQ(back["ui"]["offlineReward"], text);
    EXPECT_EQ(back["reminder"], nullptr) << "cancelled on return";

    const Json& paid = run.lines[2];
    EXPECT_EQ(paid["ui"]["offlineReward"], nullptr);
    // The reward is a whole number, 270 times the percentage, so the doubles can be compared
    // exactly as long as the coins are whole too.
    EXPECT_EQ(paid["records"]["GameData"]["_coin"].get<double>() -
                  back["records"]["GameData"]["_coin"].get<double>(),
              reward);
    EXPECT_EQ(paid["records"]["OfflineData"]["lastOfflineTime"]["Day"], 1);
}

TEST(TimeAwayScript, TheStateLineShowsTheReminderWhileAwayAndTheBonusText) {
    ScriptedProgram program;
    // The first state runs between pause and resume, so it shows the reminder while it is pending;
    // the second shows that coming back cancels it.
    auto run = program.Run("pause\nstate\nresume\nstate\n", {"--clock", "2025-06-10 12:00:00"});
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 2u);
    const Json& away = run.lines[0]["reminder"];
    ASSERT_TRUE(away.is_object());
    EXPECT_GT(away["delayMinutes"].get<int>(), 0);
    EXPECT_FALSE(away["title"].get<std::string>().empty());
    EXPECT_EQ(run.lines[1]["reminder"], nullptr);
    EXPECT_EQ(run.lines[1]["ui"]["doubleSpeed"], Json::parse(R"({"text":"","fill":0.0})"));
}

} // namespace
