/*
 * Tests when a space pays the coins of its cat, and how much. Each space has a timer that starts
 * below zero by the space's index times the producer delay, runs up while an opened cat sits there
 * and pays when it reaches the production time. The tests set the configuration before Start,
 * since the timers are lowered there, and choose the frame length where exact times matter.
 * Payments then watches the coin total frame by frame.
 */
#include <gtest/gtest.h>

#include "board/Cat.h"
#include "board/Map.h"
#include "board/Space.h"
#include "features/DoubleSpeed.h"
#include "foundation/String.h"
#include "platform/Time.h"
#include "progression/BoxProduction.h"
#include "progression/Levels.h"
#include "shell/UI.h"
#include "state/GameData.h"
#include "support/GameHarness.h"

namespace {

struct Payment {
    double after; // seconds since the board started
    double coins;
    // Compares doubles exactly, so whole payments are compared only in tests that use
    // quarter-second frames; elsewhere the coins alone are checked.
    bool operator==(const Payment&) const = default;
};

// Runs the game for `seconds` and lists every frame's coin gain.
std::vector<Payment> Payments(TestSupport::GameHarness& game, float seconds) {
    std::vector<Payment> paid;
    // Times count from this call, so in SpeedSwitch the second call starts again from 0 at the
    // moment of the switch.
    const double start = Engine::Time::timeAsDouble();
    // The small margin keeps a rounding error in the summed time from adding a frame: 7 s at 0.25
    // s a frame is 28 frames.
    while (Engine::Time::timeAsDouble() - start < seconds - 1e-6) {
        double before = GameData::instance().coin();
        game.driver().Frames(1);
        double gain = GameData::instance().coin() - before;
        // Spaces that pay in the same frame appear as one entry with their sum.
        if (gain != 0) paid.push_back({Engine::Time::timeAsDouble() - start, gain});
    }
    return paid;
}

// Kind 0 pays 1 coin on space 0, kind 2 pays 5 on space 3, every 5 s after a delay of 0.5 s
// a space's index; quarter-second frames keep the sums exact.
void StartTwoPayingSpaces(TestSupport::GameHarness& game) {
    auto& values = GameConfig::instance()->valueConfig;
    values.coinProduceTime = 5.0f;
    values.coinProducerDelay = 0.5f;
    game.Seed({{0, 0, true, false}, {3, 2, true, false}});
    game.Start();
}

struct TimingCase {
    bool doubleSpeed;
    std::vector<Payment> expected;
};

class ProductionTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(ProductionTiming, EachSpaceWaitsItsIndexTimesTheDelayBeforeItsFirstCycle) {
    TestSupport::GameHarness game(0.25f);
    StartTwoPayingSpaces(game);
    if (GetParam().doubleSpeed) DoubleSpeed::Data::instance().StartDoubleSpeed();
    EXPECT_EQ(Payments(game, 7.0f), GetParam().expected);
}

// Space 3 starts at -1.5 and has 6.5 s to run to 5, so it pays at 6.5. Double speed halves the
// wait as well as the cycle: 3.25 s, then another 2.5 s to 5.75. Space 0 has no wait and pays at
// 2.5 and 5.0.
INSTANTIATE_TEST_SUITE_P(Board, ProductionTiming,
                         ::testing::Values(TimingCase{false, {{5.0, 1}, {6.5, 5}}},
                                           TimingCase{true,
                                                      {{2.5, 1}, {3.25, 5}, {5.0, 1}, {5.75, 5}}}));

struct SwitchCase {
    bool startsDoubled; // and is switched over after the first second
    float seconds;      // run after the switch
    std::vector<Payment> expected;
};

class SpeedSwitch : public ::testing::TestWithParam<SwitchCase> {};

// After a second (space 0's timer at 1 or 2 of 5, space 3's at -0.5 or 0.5) double speed is
// started or stopped between two frames: every space takes the new pace from the next frame.
TEST_P(SpeedSwitch, DoubleSpeedStartedOrStoppedBetweenFramesPacesEverySpaceFromTheNext) {
    TestSupport::GameHarness game(0.25f);
    StartTwoPayingSpaces(game);
    auto& speed = DoubleSpeed::Data::instance();
    if (GetParam().startsDoubled) speed.StartDoubleSpeed();
    // Neither timer can reach 5 in the first second, at either speed, so the switch falls inside
    // the first cycle of both spaces.
    ASSERT_TRUE(Payments(game, 1.0f).empty());
    if (GetParam().startsDoubled)
        speed.StopDoubleSpeed();
    else
        speed.StartDoubleSpeed();
    EXPECT_EQ(Payments(game, GetParam().seconds), GetParam().expected);
}

// Switched to double, space 0 has 4 left and pays after 2.0 s, space 3 has 5.5 left and pays after
// 2.75 s. Switched back to single, 3 and 4.5 are left and take just as many seconds, so space 3
// pays in the last frame of the run.
INSTANTIATE_TEST_SUITE_P(Board, SpeedSwitch,
                         ::testing::Values(SwitchCase{false, 3.0f, {{2.0, 1}, {2.75, 5}}},
                                           SwitchCase{true, 4.5f, {{3.0, 1}, {4.5, 5}}}));

TEST(Production, AFrameLongerThanTheCyclePaysOnce) {
    TestSupport::GameHarness game(12.0f);
    GameConfig::instance()->valueConfig.coinProduceTime = 5.0f;
    game.Seed({{0, 2, true, false}, {3, 0, true, false}});
    game.Start();
    game.driver().Frames(1);
    EXPECT_EQ(GameData::instance().coin(), 5.0 + 1.0);
    // What the frame ran past the cycle is dropped, not carried over: 12 s would hold two cycles
    // of 5 s, but there is one payment and the timer is back at 0.
    EXPECT_EQ(game.space(0).produceTimer, 0.0f);
    EXPECT_EQ(game.ui().coinDisplayers[0]->text(), "6,0");
}

TEST(Production, BoxesAndSurpriseBoxesNeverPay) {
    TestSupport::GameHarness game;
    GameConfig::instance()->valueConfig.catProduceTime = 30.0f; // no new boxes meanwhile
    game.Seed({{0, 3, false, false}, {1, 2, false, true}});
    game.Start();
    game.driver().Seconds(4.0f);
    EXPECT_EQ(GameData::instance().coin(), 0.0);
    // A closed box leaves the timer where Start put it: 0 on space 0, one delay below zero on
    // space 1.
    EXPECT_EQ(game.space(0).produceTimer, 0.0f);
    EXPECT_FLOAT_EQ(game.space(1).produceTimer,
                    -GameConfig::instance()->valueConfig.coinProducerDelay);
}

TEST(Production, ACatMovedAwayDropsAPositiveTimerAndLeavesANegativeOne) {
    TestSupport::GameHarness game;
    GameConfig::instance()->valueConfig.coinProducerDelay = 0.5f;
    game.Seed({{0, 2, true, false}, {3, 2, true, false}});
    game.Start();
    game.driver().Seconds(0.5f);
    ASSERT_GT(game.space(0).produceTimer, 0.0f);
    // Space 1 is empty, so this is a plain move that leaves space 0 without a cat; a swap would
    // keep it occupied.
    game.Drag(0, 1);
    game.Settle();
    game.driver().Frames(1);
    EXPECT_EQ(game.space(0).produceTimer, 0.0f);

    game.Drag(3, 5);
    // Space 3 started at -1.5 and is still waiting after the half second. Once its cat is gone,
    // the timer must stand still for the whole second that follows, neither running on nor reset
    // to 0.
    const float left = game.space(3).produceTimer;
    ASSERT_LT(left, 0.0f);
    game.Settle();
    game.driver().Seconds(1.0f);
    EXPECT_EQ(game.space(3).produceTimer, left);
    EXPECT_NE(game.catOn(5), nullptr);
}

TEST(Production, ASpaceUnlockedByALevelUpHasItsTimerLoweredAgain) {
    TestSupport::GameHarness game;
    GameConfig::instance()->valueConfig.coinProducerDelay = 0.5f;
    game.Start();
    ASSERT_FALSE(game.space(6).gameObject().activeSelf());
    // Six times the delay of 0.5 s, already taken off at the start although the space is locked.
    EXPECT_EQ(game.space(6).produceTimer, -3.0f);
    // Exactly the experience level 0 asks for, which is enough for Refresh to raise the level.
    GameData::instance().experience = GameConfig::instance()->levelData.levels[0].experienceRequire;
    game.levels().Refresh();
    // The count of unlocked spaces; with 7 of them, index 6 is the newest.
    EXPECT_EQ(GameData::instance().unlockedSpace, 7);
    EXPECT_TRUE(game.space(6).gameObject().activeSelf());
    // Unlocking takes the same 3 s off once more, so the first cycle begins 6 s later.
    EXPECT_EQ(game.space(6).produceTimer, -6.0f);
}

TEST(Production, AnOpenedBoxPaysItsKindsCoins) {
    TestSupport::GameHarness game;
    GameConfig::instance()->valueConfig.catProduceTime = 30.0f;
    game.Seed({{0, 3, false, false}});
    game.Start();
    Cat* box = game.catOn(0);
    game.driver().PressWorld(glm::vec2(box->transform().position()));
    game.driver().ReleaseWorld(glm::vec2(box->transform().position()));
    ASSERT_TRUE(box->Unboxed());
    EXPECT_TRUE(box->cat->activeSelf());
    EXPECT_FALSE(box->box->activeSelf());
    EXPECT_EQ(box->spriteRenderer->sprite, GameConfig::instance()->catData.cats[3].render);
    // Space 0 has no delay to wait out, so the configured cycle ends once within this time.
    std::vector<Payment> paid = Payments(game, 1.05f);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].coins, GameConfig::instance()->catData.cats[3].coin);
}

} // namespace
