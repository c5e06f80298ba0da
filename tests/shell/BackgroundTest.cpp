#include <gtest/gtest.h>

#include "features/OfflineRewards.h"
#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "progression/Earnings.h"
#include "shell/UI.h"
#include "state/GameData.h"
#include "support/GameHarness.h"

namespace {

// A minimised window or a hidden page puts the game in the background, as a phone does with
// an app: it must cost nothing there, and the time away is paid by the offline reward alone.
class BackgroundTest : public testing::Test {
  protected:
    void SetUp() override {
        Engine::Clock::Set({2025, 6, 10, 12, 0, 0});
        game.Seed({{0, 0, true, false}, {1, 0, true, false}});
        game.Start();
        game.driver().Seconds(2.0f); // past the first offline check, which stores the moment
    }
    void TearDown() override { Engine::Clock::UseSystemTime(); }

    OfflineRewards& offline() {
        return *game.driver().scene().Find("OfflineRewards")->GetComponent<OfflineRewards>();
    }
    double coins() { return GameData::instance().coin(); }

    TestSupport::GameHarness game;
};

TEST_F(BackgroundTest, NoFrameRunsAndNothingIsDrawnWhileAway) {
    Engine::HeadlessDriver& driver = game.driver();
    const int64_t frame = Engine::Time::frameCount();
    const double time = Engine::Time::timeAsDouble();
    const int presented = driver.backend().framesPresented;
    const double before = coins();
    driver.Pause();
    driver.Frames(600);
    driver.Seconds(10.0f);
    EXPECT_EQ(Engine::Time::frameCount(), frame);
    EXPECT_EQ(Engine::Time::timeAsDouble(), time);
    EXPECT_EQ(driver.backend().framesPresented, presented);
    EXPECT_EQ(coins(), before) << "the cats earn nothing while the game is away";
    driver.Resume();
    driver.Frames(1);
    EXPECT_EQ(Engine::Time::frameCount(), frame + 1);
}

TEST_F(BackgroundTest, TheTimeAwayIsPaidOnceByTheOfflineReward) {
    Engine::HeadlessDriver& driver = game.driver();
    const double before = coins();
    driver.Pause();
    driver.Frames(600);
    Engine::Clock::Advance(3600);
    driver.Resume();
    ASSERT_TRUE(offline().offlineRewardUI->activeSelf());
    EXPECT_EQ(offline().totalOfflineMinus(), 60.0);
    const double reward = Earnings::ForTimeAway(60.0);
    EXPECT_GT(reward, 0.0);
    offline().ClaimReward(false);
    EXPECT_EQ(coins(), before + reward);
    driver.Pause();
    driver.Resume();
    EXPECT_FALSE(offline().offlineRewardUI->activeSelf()) << "the same hour is not offered again";
    EXPECT_EQ(coins(), before + reward);
}

} // namespace
