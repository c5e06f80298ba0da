#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "platform/Clock.h"
#include "support/GameFolders.h"
#include "tools/SimulateOptions.h"
#include "tools/Simulation.h"
#include "tools/SimulationReport.h"

namespace {

// The income of the first sample at or after a moment of play.
double IncomeAt(const SimulationResult& run, double seconds) {
    for (const SimulationSample& sample : run.samples)
        if (sample.playSeconds >= seconds - 0.5) return sample.income;
    return 0;
}

class SimulationTest : public ::testing::Test {
  protected:
    SimulationOptions Minutes(double minutes) {
        SimulationOptions options;
        options.hours = minutes / 60.0;
        options.assets = folders.assets();
        return options;
    }
    SimulationOptions ThreeOneMinuteSessionsFiveHoursApart() {
        SimulationOptions options = Minutes(0);
        options.sessions = 3;
        options.sessionMinutes = 1;
        options.awayHours = 5;
        return options;
    }
    TestSupport::GameFolders folders;
};

TEST_F(SimulationTest, TheSameSeedPlaysTheSameGame) {
    const SimulationOptions options = Minutes(3);
    const std::string first = ProgressionTable(options, {Simulate(options)});
    const std::string second = ProgressionTable(options, {Simulate(options)});
    EXPECT_EQ(first, second);
    EXPECT_NE(first.find("first merge"), std::string::npos);
}

// The shipped content's opening, for every way of playing: a merge within the first minute
// and the fifth kind within ten minutes of play, with no pop-up, panel or ad left in the
// player's way. The merges are the game's, so auto play's count as well as the player's.
TEST_F(SimulationTest, TheOpeningKeepsItsPaceForEveryPlayer) {
    for (PlayerKind player :
         {PlayerKind::Greedy, PlayerKind::Session, PlayerKind::Idle, PlayerKind::Auto})
        for (uint32_t seed : {1u, 2u, 3u}) {
            SimulationOptions options = Minutes(10);
            options.player = player;
            options.seed = seed;
            const SimulationResult run = Simulate(options);
            const std::string which = std::string(NameOf(player)) + " " + std::to_string(seed);
            ASSERT_TRUE(run.firstMerge) << which;
            EXPECT_LE(*run.firstMerge, 60.0) << which;
            ASSERT_TRUE(run.kindReached[4]) << which;
            EXPECT_LE(*run.kindReached[4], 600.0) << which;
            EXPECT_GT(run.merges, 0) << which;
            // Nothing keeps a player from the board for longer than a spin takes.
            EXPECT_LE(run.ledger.longestBlock.second, 5.0)
                << which << ": " << run.ledger.longestBlock.first;
        }
}

TEST_F(SimulationTest, SessionsPlayTheirMinutesAndMoveTheClockByTheTimeAway) {
    const SimulationResult run = Simulate(ThreeOneMinuteSessionsFiveHoursApart());
    ASSERT_FALSE(run.samples.empty());
    EXPECT_NEAR(run.samples.back().playSeconds, 180.0, 0.5) << "three minutes of play";
    // It started on 2026-01-05 at 08:00; the play (after the first frame, in whole seconds; its
    // last click may end a frame or two past the three minutes) and twice five hours away.
    const int64_t end = Engine::Clock::Seconds();
    Engine::Clock::Set({2026, 1, 5, 8, 0, 0});
    const double played = run.samples.back().playSeconds - 1.0 / 60.0;
    EXPECT_EQ(end - Engine::Clock::Seconds(),
              2 * 5 * 3600 + static_cast<int64_t>(std::floor(played + 1e-6)));
}

// Back from time away the player takes the offline reward, doubled by the video it watches,
// and the coins jump by what the minutes are worth at the income of the time.
TEST_F(SimulationTest, EachReturnTakesTheOfflineReward) {
    const SimulationResult run = Simulate(ThreeOneMinuteSessionsFiveHoursApart());
    const double rate = GameConfig::instance()->offlineReward.claimRate / 100.0;
    ASSERT_EQ(run.offlineRewards.size(), 2u) << "one for each return";
    for (size_t i = 0; i < run.offlineRewards.size(); ++i) {
        const OfflineRewardTaken& taken = run.offlineRewards[i];
        // Five hours and about the minute played since the last reward, twice.
        EXPECT_NEAR(taken.minutes, 2 * (5 * 60 + 1), 0.5) << i;
        // The income is sampled as a session starts, before the claim, and a minute later.
        const double before = IncomeAt(run, 60.0 * static_cast<double>(i + 1));
        const double after = IncomeAt(run, 60.0 * static_cast<double>(i + 2));
        EXPECT_GT(before, 0) << i;
        EXPECT_GE(taken.coins, std::round(taken.minutes * 60 * before * rate)) << i;
        EXPECT_LE(taken.coins, std::round(taken.minutes * 60 * after * rate)) << i;
    }
}

// Every coin the game wrote is filed under one source: what was earned less what was spent is
// what the run's balance grew by, the offline rewards file what the run took, and every coin
// spent bought a cat of some kind.
TEST_F(SimulationTest, TheCoinSourcesAddUpToTheCoinsEarned) {
    SimulationOptions options = ThreeOneMinuteSessionsFiveHoursApart();
    options.sessionMinutes = 8; // long enough to buy cats and claim achievements
    const SimulationResult run = Simulate(options);
    ASSERT_GE(run.samples.size(), 2u);
    const CoinSources total = run.ledger.Total();
    const double grown = run.samples.back().coins - run.samples.front().coins;
    EXPECT_NEAR(total.earned() - total.spent, grown, 1e-9 * std::max(1.0, total.earned()));
    double offline = 0;
    for (const OfflineRewardTaken& taken : run.offlineRewards)
        offline += taken.coins;
    EXPECT_GT(offline, 0);
    EXPECT_NEAR(total.offline, offline, 1e-9 * offline);
    EXPECT_GT(total.achievements, 0) << "the greedy player claims what it has met";
    EXPECT_GT(total.cats, 0);
    double byKind = 0;
    for (double spent : run.ledger.spentByKind)
        byKind += spent;
    EXPECT_GT(total.spent, 0);
    EXPECT_NEAR(byKind, total.spent, 1e-9 * total.spent);
    EXPECT_NE(ProgressionTable(options, {run}).find("could not act"), std::string::npos);
}

// A tiny XML reader: enough to tell that every tag that opens also closes, in order.
bool WellFormedXml(const std::string& text) {
    std::vector<std::string> open;
    for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        const size_t end = text.find('>', at);
        if (end == std::string::npos) return false;
        const std::string tag = text.substr(at + 1, end - at - 1);
        if (tag.starts_with('?')) continue;
        if (tag.starts_with('/')) {
            if (open.empty() || open.back() != tag.substr(1)) return false;
            open.pop_back();
        } else if (!tag.ends_with('/')) {
            open.push_back(tag.substr(0, tag.find(' ')));
        }
    }
    return open.empty();
}

TEST_F(SimulationTest, TheCsvAndTheChartAreWellFormed) {
    SimulationOptions options = Minutes(4);
    std::vector<SimulationResult> runs = {Simulate(options)};
    options.seed = 2;
    runs.push_back(Simulate(options));

    std::ostringstream csv;
    WriteProgressCsv(csv, runs);
    std::istringstream lines(csv.str());
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "run,seconds,coins,income,level,highestKind,spaces");
    int rows = 0;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string field;
        int count = 0;
        while (std::getline(fields, field, ',')) {
            size_t used = 0;
            EXPECT_NO_THROW((void)std::stod(field, &used)) << line;
            EXPECT_EQ(used, field.size()) << line;
            ++count;
        }
        EXPECT_EQ(count, 7) << line;
        ++rows;
    }
    EXPECT_EQ(rows, 2 * 5) << "a sample at the start of each minute and one at the end";

    std::ostringstream svg;
    WriteProgressChart(svg, runs);
    EXPECT_TRUE(WellFormedXml(svg.str()));
    EXPECT_NE(svg.str().find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
    EXPECT_NE(svg.str().find("<polyline"), std::string::npos);
}

TEST(SimulateCommandLine, BadWordsExitWithOneLineThatSaysWhy) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--player", "robot"}, "unknown player 'robot'"},
        {{"--hours", "-1"}, "bad --hours '-1'"},
        {{"--hours", "0"}, "bad --hours '0'"},
        {{"--hours", "nan"}, "bad --hours 'nan'"},
        {{"--taps-per-second", "61"}, "bad --taps-per-second"},
        {{"--runs", "0"}, "bad --runs"},
        {{"--runs", "2.5"}, "bad --runs"},
        {{"--seed", "4294967296"}, "bad --seed"},
        {{"--sessions", "3", "--session-minutes", "0"}, "bad --session-minutes"},
        {{"--away-hours", "8"}, "go with --sessions"},
        {{"--hours"}, "--hours needs a value"},
        {{"--fast", "1"}, "unknown option '--fast'"},
    };
    for (const auto& [args, says] : cases) {
        SimulateCommandResult parsed = ParseSimulateCommand(args);
        EXPECT_NE(parsed.error.find(says), std::string::npos) << parsed.error;
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
    }
    SimulateCommandResult session = ParseSimulateCommand({"--player", "session"});
    EXPECT_EQ(session.error, "");
    EXPECT_EQ(session.command.simulation.sessions, 42) << "two weeks";
    EXPECT_DOUBLE_EQ(session.command.simulation.awayHours * 60 + 20, 8 * 60) << "three a day";
    session = ParseSimulateCommand({"--player", "session", "--session-minutes", "30"});
    EXPECT_EQ(session.error, "");
    EXPECT_DOUBLE_EQ(session.command.simulation.awayHours, 7.5);
    SimulateCommandResult good = ParseSimulateCommand(
        {"--sessions", "3", "--session-minutes", "20", "--away-hours", "7.5", "--runs", "8"});
    EXPECT_EQ(good.error, "");
    EXPECT_EQ(good.command.simulation.playSeconds(), 3600.0);
    EXPECT_EQ(good.command.runs, 8);
}

} // namespace
