/*
 * Runs the whole game under full-screen ads and checks that it stands still until the ad is
 * closed, and that a reward is paid once, and only for an offer still open. FullScreenAdTest fixes
 * the clock, starts the game and waits for the first ads, so a test edits assets, seeds the board
 * and sets dates before it calls Start(). RewardOfferTest builds on it but takes over the reward
 * video handler and keeps the completion callbacks, so that a test decides when and how often a
 * reward is reported.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "board/Cat.h"
#include "features/DoubleSpeed.h"
#include "features/Spinner.h"
#include "foundation/AdType.h"
#include "foundation/Monetization.h"
#include "platform/Clock.h"
#include "platform/Component.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "progression/BoxProduction.h"
#include "progression/Earnings.h"
#include "shell/UI.h"
#include "state/AchievementData.h"
#include "state/GameData.h"
#include "state/OfflineData.h"
#include "support/AssetEdit.h"
#include "support/GameHarness.h"

namespace {

using Engine::KeyCode;

// Time away is counted back from here: a last visit at 10:30 makes 90 minutes.
constexpr Engine::LocalDateTime noon{2025, 6, 10, 12, 0, 0};

// Counts the app's pause callbacks, as any component of the game gets them.
class PauseCounter : public Engine::Component {
  public:
    int paused = 0;
    int resumed = 0;
    // The conditional yields the field itself, so the one increment lands on the matching counter.
    void OnApplicationPause(bool pause) override { ++(pause ? paused : resumed); }
};

// The whole game with the shipped sample ads (loads answered after 1 s, videos of 3 s) on a
// fixed clock.
class FullScreenAdTest : public ::testing::Test {
  protected:
    // The clock is shared by the whole process; left fixed, it would carry over into the tests
    // that follow.
    ~FullScreenAdTest() override { Engine::Clock::UseSystemTime(); }

    // Fixes the clock (assets edited before forget it), starts, lets the first ads load, and
    // starts counting pause callbacks.
    void Start() {
        Engine::Clock::Set(noon);
        game.Start();
        // Longer than the 1 s a load takes, so an ad is ready when the test asks for one.
        game.driver().Seconds(1.2f);
        // Added last, so that callbacks during the start are not counted.
        counter = &game.driver().scene().CreateObject("PauseCounter").AddComponent<PauseCounter>();
    }
    bool paused() { return game.driver().app().paused(); }
    // A name the scene does not know counts as not on screen, and so does an object whose parent
    // is inactive.
    bool OnScreen(std::string_view name) {
        const Engine::GameObject* object = game.driver().scene().Find(name);
        return object && object->activeInHierarchy();
    }
    void ShowInterstitial() {
        static constexpr std::array<Wenlo::AdType, 1> interstitial{Wenlo::AdType::INTERSTITIAL};
        Wenlo::Monetization::Show(interstitial);
        game.driver().Frames(1);
    }

    TestSupport::GameHarness game;
    // Null until Start(); afterwards it points at a component that lives in the scene.
    PauseCounter* counter = nullptr;
};

// What moves while the game runs.
struct Moving {
    double coins;
    float countdown;
    int32_t taps;
    double time;
    // Compares every field exactly, with no tolerance: under an ad the values must not move at
    // all.
    bool operator==(const Moving&) const = default;
};

// Filled by position, so the order here must follow the fields of Moving.
Moving Now(TestSupport::GameHarness& game) {
    return {GameData::instance().coin(), game.production().countdown(),
            AchievementData::instance().tapBoxProgress(), Engine::Time::timeAsDouble()};
}

TEST_F(FullScreenAdTest, NoGameTimePassesUnderAnInterstitialAndThePauseCallbacksRunOnceEach) {
    GameData::instance().enableAutoPlay = true; // it taps and merges by itself
    // The two cats of kind 3 give auto play something to merge, so an unchanged board under the ad
    // means it was really held back.
    game.Seed({{0, 3, true, false}, {1, 3, true, false}, {2, 5, true, false}});
    Start();
    ShowInterstitial();
    ASSERT_TRUE(OnScreen("AdInterstitial"));
    EXPECT_TRUE(paused());
    EXPECT_EQ(counter->paused, 1);
    const Moving shown = Now(game);
    // The driver runs 20 seconds of frames, while the game's own time must stay where it was.
    game.driver().Seconds(20.0f);
    EXPECT_EQ(Now(game), shown) << "coins, the box countdown, auto play's taps and game time wait";
    EXPECT_EQ(game.catOn(0)->data.catId, 3) << "auto play merged nothing under the ad";

    ASSERT_TRUE(game.Click("AdInterstitialClose"));
    game.driver().Frames(1);
    EXPECT_FALSE(paused());
    EXPECT_EQ(counter->paused, 1);
    EXPECT_EQ(counter->resumed, 1);
    game.driver().Seconds(3.0f);
    const Moving after = Now(game);
    EXPECT_GT(after.time, shown.time);
    EXPECT_GT(after.taps, shown.taps) << "the game goes on once the ad is closed";
}

TEST_F(FullScreenAdTest, EscClosesTheInterstitialAndTheKeysOfTheGameDoNothingUnderIt) {
    Start();
    ShowInterstitial();
    // Read with the ad already up, so only the key presses below could change it.
    const int32_t taps = AchievementData::instance().tapBoxProgress();
    for (KeyCode key : {KeyCode::Space, KeyCode::S, KeyCode::M})
        game.driver().Key(key);
    EXPECT_EQ(AchievementData::instance().tapBoxProgress(), taps) << "Space did not tap";
    EXPECT_FALSE(OnScreen("ShopPanel")) << "S did not open the shop";
    EXPECT_FALSE(game.ui().isNavEnable) << "M did not open the menu";

    game.driver().Key(KeyCode::Escape);
    game.driver().Frames(1);
    EXPECT_FALSE(OnScreen("AdInterstitial"));
    EXPECT_FALSE(paused());
    EXPECT_EQ(counter->resumed, 1);
}

TEST_F(FullScreenAdTest, EscDuringTheDoubledOfflineVideoPaysTwiceTheOfferOnceAfterTheVideo) {
    TestSupport::EditAsset(game.folders(), "GameConfig", [](nlohmann::ordered_json& json) {
        // Gives the seeded cat of kind 0 a known income, so that the time away is worth an offer.
        json["catData"]["cats"][0]["coin"] = 10;
        json["offlineReward"]["claimRate"] = 50;
        json["valueConfig"]["coinProduceTime"] = 1e6; // no coins from the board meanwhile
    });
    game.Seed({{0, 0, true, false}});
    OfflineData::instance().lastOfflineTime = Wenlo::DateTime(2025, 6, 10, 10, 30, 0);
    Start();
    ASSERT_TRUE(OnScreen("OfflineRewardPanel")) << "90 minutes away";
    game.driver().Seconds(0.5f); // its first half second takes no press
    const double before = GameData::instance().coin();

    ASSERT_TRUE(game.Click("OfflineDoubleButton"));
    // One second into a video of three, so the Escape below cuts it short.
    game.driver().Seconds(1.0f);
    game.driver().Key(KeyCode::Escape); // closes the video, not the panel under it
    game.driver().Frames(2);
    EXPECT_FALSE(OnScreen("AdVideo"));
    EXPECT_TRUE(OnScreen("OfflineRewardPanel")) << "closed early: no reward, the offer stays";
    EXPECT_EQ(GameData::instance().coin(), before);

    game.driver().Seconds(1.2f); // the next video loads
    ASSERT_TRUE(game.Click("OfflineDoubleButton"));
    ASSERT_TRUE(OnScreen("AdVideo"));
    // Past the video's 3 s: it has played to its end but still covers the game, so nothing is paid
    // until Escape closes it.
    game.driver().Seconds(3.5f);
    EXPECT_EQ(GameData::instance().coin(), before) << "the reward waits for the game to run";
    // The income of the moment, which boxes landed since the start have raised.
    const double doubled = Earnings::ForTimeAway(2 * 90.0);
    // With an offer of 0 the equality below would hold even if nothing had been paid.
    ASSERT_GT(doubled, 0);
    game.driver().Key(KeyCode::Escape);
    game.driver().Frames(2);
    EXPECT_EQ(GameData::instance().coin() - before, doubled) << "twice the offer, once";
    EXPECT_FALSE(OnScreen("OfflineRewardPanel"));
    // Another Escape and two more seconds must not bring a second payment.
    game.driver().Key(KeyCode::Escape);
    game.driver().Seconds(2.0f);
    EXPECT_EQ(GameData::instance().coin() - before, doubled);
}

TEST_F(FullScreenAdTest, TheSurpriseBoxSpinsInSightOnceItsInterstitialIsClosed) {
    game.Seed({{2, 0, false, true}});
    GameData::instance().unlockedCat = 5;
    Start();
    // One press on the box brings up both the spinner and the interstitial over it.
    game.driver().PressWorld(glm::vec2(game.catOn(2)->transform().position()));
    game.driver().ReleaseWorld(glm::vec2(game.catOn(2)->transform().position()));
    ASSERT_TRUE(OnScreen("AdInterstitial"));
    ASSERT_TRUE(OnScreen("SpinnerPanel"));
    // Far longer than a spin lasts, so a spin that ran on under the ad would be over by now.
    game.driver().Seconds(5.0f);
    EXPECT_TRUE(Spinner::instance->isSpinning()) << "the spin waits under the ad";
    EXPECT_TRUE(game.catOn(2)->data.isSurpriseBox);

    game.driver().Key(KeyCode::Escape);
    game.driver().Seconds(0.5f);
    EXPECT_TRUE(Spinner::instance->isSpinning()) << "the spin is under way, in sight";
    // 0.5 + 0.7 = 1.2 s since the ad was closed. The spin was still going at 0.5 s and must be
    // over by now, with its box no longer a surprise box.
    game.driver().Seconds(0.7f);
    EXPECT_FALSE(Spinner::instance->isSpinning());
    EXPECT_FALSE(game.catOn(2)->data.isSurpriseBox);
}

// Each rewarded action, asked for and then its offer taken or withdrawn before the video's
// reward arrives: that reward pays nothing; asked for and left open, it pays once however
// often the network reports it.
class RewardOfferTest : public FullScreenAdTest {
  protected:
    // An ad network that keeps every reward action and pays when told.
    void KeepRewards() {
        // Clearing first leaves the handler below as the only one, so no sample video plays. Call
        // it after Start(), as the tests do.
        Wenlo::Monetization::onRewardVideoShowing.Clear();
        Wenlo::Monetization::onRewardVideoShowing.Add([this](Wenlo::Monetization::Action completed,
                                                             Wenlo::Monetization::Action,
                                                             Wenlo::Monetization::Action) {
            // Only the first of the three callbacks, the one that pays, is kept; the other two are
            // dropped.
            rewards.push_back(std::move(completed));
            return true;
        });
    }
    // Reports every reward kept so far twice.
    void PayAll() {
        // Goes through the whole list and then through it again: with rewards A and B the order is
        // A, B, A, B.
        for (int twice = 0; twice < 2; ++twice)
            for (const auto& reward : rewards)
                reward();
        rewards.clear();
        game.driver().Frames(1);
    }
    // In the order they were asked for, so front() is the oldest.
    std::vector<Wenlo::Monetization::Action> rewards;
};

TEST_F(RewardOfferTest, TheFreeGiftPaysOnceWhileTheShopIsOpenAndNothingOnceItIsClosed) {
    Start();
    KeepRewards();
    ASSERT_TRUE(game.Click("ShopButton"));
    ASSERT_TRUE(game.Click("FreeGiftButton"));
    PayAll();
    EXPECT_EQ(GameData::instance().catDatas.size(), 1u) << "one gift for two reports";

    ASSERT_TRUE(game.Click("ShopButton"));
    ASSERT_TRUE(game.Click("FreeGiftButton"));
    // The reward has been asked for but not yet reported when the shop closes. The count must stay
    // at the 1 cat from the first gift.
    ASSERT_TRUE(game.Click("CloseShopButton"));
    PayAll();
    EXPECT_EQ(GameData::instance().catDatas.size(), 1u) << "the shop was closed: withdrawn";
}

TEST_F(RewardOfferTest, DoubleSpeedPaysOnceAndNothingOnceAPeriodRuns) {
    Start();
    KeepRewards();
    // Two requests before either is paid keep two callbacks. The first starts the period; the
    // second then arrives while it runs.
    DoubleSpeed::instance->StartDoubleSpeed();
    DoubleSpeed::instance->StartDoubleSpeed();
    rewards.front()();
    const Wenlo::DateTime end = DoubleSpeedRecord::instance().endTime;
    ASSERT_NE(end, Wenlo::DateTime{});
    // Moves the clock so that a restart would show: at the same instant it would set the same end
    // time and go unnoticed.
    Engine::Clock::Advance(60);
    PayAll();
    EXPECT_EQ(DoubleSpeedRecord::instance().endTime, end) << "not started again a minute later";
}

TEST_F(RewardOfferTest, TheDoubledOfflineRewardPaysNothingOnceThePlainOneWasTaken) {
    TestSupport::EditAsset(game.folders(), "GameConfig", [](nlohmann::ordered_json& json) {
        json["catData"]["cats"][0]["coin"] = 10;
        json["offlineReward"]["claimRate"] = 50;
        json["valueConfig"]["coinProduceTime"] = 1e6;
    });
    game.Seed({{0, 0, true, false}});
    OfflineData::instance().lastOfflineTime = Wenlo::DateTime(2025, 6, 10, 10, 30, 0);
    Start();
    KeepRewards();
    game.driver().Seconds(0.5f); // the offline panel's first half second takes no press
    double before = GameData::instance().coin();
    ASSERT_TRUE(game.Click("OfflineDoubleButton"));
    // Worked out before the offer is collected, from the income that applies at that moment.
    const double plain = Earnings::ForTimeAway(90.0);
    ASSERT_TRUE(game.Click("OfflineCollectButton"));
    PayAll();
    EXPECT_EQ(GameData::instance().coin() - before, plain) << "the plain reward only";

    // 90 * 60 = 5400 seconds, so leaving and coming back brings an offer as long as the first.
    Engine::Clock::Advance(90 * 60);
    game.driver().Pause();
    game.driver().Resume();
    ASSERT_TRUE(OnScreen("OfflineRewardPanel")) << "a new offer";
    game.driver().Seconds(0.5f);
    // Read again, because the plain reward is already in the balance.
    before = GameData::instance().coin();
    ASSERT_TRUE(game.Click("OfflineDoubleButton"));
    const double doubled = Earnings::ForTimeAway(2 * 90.0);
    PayAll();
    EXPECT_EQ(GameData::instance().coin() - before, doubled) << "the new offer pays, once";
}

TEST_F(RewardOfferTest, TheSecondSpinPaysOnceForItsBoxAndNothingOnceThePanelIsClosed) {
    // With no ads filled, no interstitial covers the spinner, and the spins below can run at once.
    TestSupport::EditAsset(game.folders(), "SampleAds",
                           [](nlohmann::ordered_json& json) { json["fillRate"] = 0.0; });
    game.Seed({{2, 0, false, true}, {3, 0, false, true}});
    GameData::instance().unlockedCat = 5;
    Start();
    KeepRewards();
    // Opens the surprise box on a space, waits out the spin and returns the kind it gave. An empty
    // space gives -1, since ASSERT macros cannot be used in a lambda that returns a value.
    auto spin = [&](int space) {
        if (!game.catOn(space)) return -1;
        game.driver().PressWorld(glm::vec2(game.catOn(space)->transform().position()));
        game.driver().ReleaseWorld(glm::vec2(game.catOn(space)->transform().position()));
        game.driver().Seconds(1.2f);
        return game.catOn(space)->data.catId;
    };
    const int32_t first = spin(2);
    ASSERT_TRUE(game.Click("SpinnerLevelUpButton"));
    PayAll();
    game.driver().Seconds(1.2f);
    // The reward was reported twice but may raise the kind only once: a first spin of 2 must end
    // at 3, not 4.
    EXPECT_EQ(game.catOn(2)->data.catId, first + 1) << "one kind up, once";
    ASSERT_TRUE(game.Click("SpinnerKeepButton"));

    const int32_t other = spin(3);
    ASSERT_TRUE(game.Click("SpinnerLevelUpButton"));
    // Keeping the cat closes the panel before the reward comes in, which withdraws the offer.
    ASSERT_TRUE(game.Click("SpinnerKeepButton"));
    PayAll();
    // Time enough for a whole spin, so one wrongly started by the late reward would show in the
    // checks below.
    game.driver().Seconds(1.2f);
    EXPECT_FALSE(Spinner::instance->surpriseBoxUI->activeSelf());
    EXPECT_EQ(game.catOn(3)->data.catId, other) << "closed before the reward: withdrawn";
}

} // namespace
