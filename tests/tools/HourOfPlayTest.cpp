// An hour of seeded play, compared line by line with the state lines it gave before. Engine
// work that must not change behaviour (the order of steps, the per-frame lists) shows here as
// the first line that differs.
//
// When the game is meant to play differently, record the lines anew:
//   PURRMERGE_RECORD_PLAY=1 build/release/tests/test_tools --gtest_filter='HourOfPlay*'
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "support/GameHarness.h"
#include "tools/ScriptRunner.h"

namespace {

const char* const kRecorded = PURRMERGE_TEST_SOURCE_DIR "/tools/data/hour_of_play.jsonl";

// The player's choices come from a source of their own, so the game's random draws stay the
// game's.
class Player {
  public:
    uint32_t Next(uint32_t bound) {
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) % bound;
    }

  private:
    uint32_t state_ = 7;
};

// Pop-ups close, the time-away reward and the surprise box's cat are taken, ads are closed, boxes
// open, cats are dragged onto each other and bought, production is tapped; a shop visit, the menu
// and a pause now and then.
std::vector<Script::Command> Turn(Player& player) {
    std::vector<Script::Command> turn;
    // Mostly the first spaces, which are open early.
    const uint32_t reach = player.Next(4) == 0 ? 24 : 8;
    const int32_t a = static_cast<int32_t>(player.Next(reach));
    const int32_t b = static_cast<int32_t>(player.Next(reach));
    switch (player.Next(10)) {
    case 0:
    case 1:
    case 2:
        turn.push_back(Script::Drag{a, b});
        break;
    case 3:
        turn.push_back(Script::Press{a});
        turn.push_back(Script::Release{});
        break;
    case 4:
    case 5:
        turn.push_back(Script::Tap{});
        break;
    case 6:
        turn.push_back(Script::Click{"ShopButton"});
        turn.push_back(Script::Frames{20});
        turn.push_back(Script::Click{"CatItem[" + std::to_string(player.Next(3)) + "]/Buy"});
        turn.push_back(Script::Click{"CloseShopButton"});
        turn.push_back(Script::Frames{20});
        break;
    case 7:
        turn.push_back(Script::Click{"MenuButton"});
        turn.push_back(Script::Frames{15});
        turn.push_back(Script::Click{"MenuButton"});
        break;
    case 8:
        turn.push_back(Script::Pause{});
        turn.push_back(Script::ClockAdvance{static_cast<double>(player.Next(600))});
        turn.push_back(Script::Resume{});
        break;
    default:
        break;
    }
    // Under a full-screen ad no game frame runs, so a player who never closed one would play
    // no further; nor past the time-away panel or the spinner, which cover the board.
    for (const char* ok :
         {"FullCatOkButton", "NewCatOkButton", "NewSpaceOkButton", "OfflineCollectButton",
          "SpinnerKeepButton", "AdInterstitialClose", "AdVideoClose"})
        turn.push_back(Script::Click{ok});
    const int32_t wait = static_cast<int32_t>(1 + player.Next(240));
    turn.push_back(Script::Frames{wait});
    turn.push_back(Script::ClockAdvance{wait / 60.0});
    return turn;
}

// The private folders differ from run to run; the log names them.
std::string WithoutFolder(std::string text, const std::string& folder) {
    for (size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at))
        text.replace(at, folder.size(), "DATA");
    return text;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(HourOfPlay, EndsInTheStateItEndedInBefore) {
    TestSupport::GameHarness game;
    Engine::Random::Seed(1);
    Engine::Clock::Set({2025, 3, 1, 9, 0, 0});
    game.Start();
    std::ostringstream out;
    ScriptRunner runner(game.driver(), out);
    Player player;
    constexpr int kFramesPerHour = 60 * 60 * 60;
    int nextState = 0;
    int64_t lastFrame = -1;
    int turnsStill = 0;
    while (!runner.ended()) {
        const int64_t frame = Engine::Time::frameCount();
        // A game that stands still (something covers it that the player never closes) would
        // otherwise keep this loop going for ever.
        turnsStill = frame == lastFrame ? turnsStill + 1 : 0;
        lastFrame = frame;
        ASSERT_LT(turnsStill, 100) << "no game frame ran for 100 turns, from frame " << frame;
        if (frame >= nextState) {
            runner.Run(Script::State{});
            if (frame >= kFramesPerHour) break;
            nextState += kFramesPerHour / 12;
        }
        for (const Script::Command& command : Turn(player))
            runner.Run(command); // a control that is not there now is simply not clicked
    }
    Engine::Clock::UseSystemTime();
    const std::string played = WithoutFolder(out.str(), game.folders().data().string());

    if (std::getenv("PURRMERGE_RECORD_PLAY")) {
        std::ofstream(kRecorded) << played;
        GTEST_SKIP() << "recorded " << kRecorded;
    }
    std::ifstream file(kRecorded);
    ASSERT_TRUE(file) << "nothing recorded at " << kRecorded;
    std::stringstream recorded;
    recorded << file.rdbuf();
    const std::vector<std::string> expected = Lines(recorded.str());
    const std::vector<std::string> actual = Lines(played);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(actual[i], expected[i]) << "state line " << i << " differs";
}

} // namespace
