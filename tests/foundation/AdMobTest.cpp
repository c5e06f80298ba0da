/*
 * Checks how ads travel from the game's facade through the AdMob adapter to a sample ad service
 * and back. A caller asks Monetization for an ad, the adapter shows the one it has loaded, and
 * closing it requests the next load. A video's reward starts on the service's thread but reaches
 * its caller on the main thread, once the video is closed and frames run again. Loads and
 * countdowns take time, so the tests run the game for slightly more or less than a known delay and
 * look at the state on either side.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "foundation/AdMob.h"
#include "foundation/Monetization.h"
#include "platform/AdOverlay.h"
#include "platform/SampleAdService.h"
#include "platform/Scene.h"
#include "support/AssetEdit.h"
#include "support/GameHarness.h"

namespace {

using Engine::SampleAd;
using Wenlo::AdMob;
using Wenlo::AdType;
using Wenlo::Monetization;

// The whole game with the shipped ad settings: loads answer after 1 s, every one filled,
// videos count down 3 s.
class AdMobTest : public ::testing::Test {
  protected:
    // Finds the service's record for one kind of ad, or nothing if no ad of that kind exists, for
    // example when its creation failed.
    std::optional<Engine::SampleAdService::Status> Status(SampleAd::Kind kind) {
        for (const auto& status : Engine::SampleAdService::currentSample()->Statuses())
            if (status.kind == kind) return status;
        return std::nullopt;
    }
    SampleAd::State StateOf(SampleAd::Kind kind) {
        auto status = Status(kind);
        // An ad that does not exist counts as destroyed, so a test can compare states without
        // handling the missing case.
        return status ? status->state : SampleAd::State::Destroyed;
    }
    // The number grows with each load requested for this kind, which lets a test tell a fresh load
    // from an ad that is simply still there.
    int LoadsOf(SampleAd::Kind kind) {
        auto status = Status(kind);
        return status ? status->loads : 0;
    }
    bool OnScreen(std::string_view overlay) {
        const Engine::GameObject* object = game.driver().scene().Find(overlay);
        // False both for an overlay that does not exist and for one that is hidden, be it by
        // itself or through a parent.
        return object && object->activeInHierarchy();
    }
    // Call it before the game starts, since the adapter creates its ads from these settings during
    // the start.
    void EditAdMob(const std::function<void(nlohmann::ordered_json&)>& change) {
        TestSupport::EditAsset(game.folders(), "AdMob", change);
    }
    void EditSampleAds(const std::function<void(nlohmann::ordered_json&)>& change) {
        TestSupport::EditAsset(game.folders(), "SampleAds", change);
    }
    // Starts the game and lets the first loads answer.
    void StartLoaded() {
        game.Start();
        // Loads answer after one second; the extra 0.2 leaves room for the frames in which the
        // answers are handled.
        game.driver().Seconds(1.2f);
    }
    void WatchToTheEnd() {
        // Runs past the three-second countdown, as closing before its end would lose the reward.
        // The wait after the close lets the next video load, so a test can show another one
        // straight away.
        game.driver().Seconds(3.2f);
        ASSERT_TRUE(game.Click("AdVideoClose"));
        game.driver().Seconds(1.2f); // the next video loads
    }

    TestSupport::GameHarness game;
};

TEST_F(AdMobTest, TwoVideosWatchedOneAfterTheOtherEachPayTheirOwnCallerOnce) {
    StartLoaded();
    int first = 0;
    int second = 0;
    Monetization::ShowRewardVideo([&] { ++first; });
    WatchToTheEnd();
    ASSERT_TRUE(Monetization::isRewardVideoAvaiable());
    Monetization::ShowRewardVideo([&] { ++second; });
    WatchToTheEnd();
    // Checked after the second video: a first action that was still registered would have run
    // again and made this 2.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(AdMobTest, TheRewardComesFromTheServiceThreadAndRunsOnTheMainThreadOnce) {
    StartLoaded();
    std::vector<std::thread::id> ranOn;
    Monetization::ShowRewardVideo([&] { ranOn.push_back(std::this_thread::get_id()); });
    // Just short of the three-second countdown; the next step goes to 3.2 seconds, past its end.
    game.driver().Seconds(2.9f);
    EXPECT_TRUE(ranOn.empty()) << "paid before the countdown ran out";
    game.driver().Seconds(0.3f);
    game.driver().Frames(60);
    EXPECT_TRUE(ranOn.empty()) << "the game runs no frame while the video covers it";
    ASSERT_TRUE(game.Click("AdVideoClose"));
    game.driver().Frames(2);
    // Comparing the whole list checks two things at once: one entry means it was paid once, and
    // its id shows that it ran on this thread and not on the service's.
    EXPECT_EQ(ranOn, (std::vector<std::thread::id>{std::this_thread::get_id()}));
}

TEST_F(AdMobTest, AVideoClosedEarlyPaysNothingAndTheNextPaysOnlyItsOwnCaller) {
    StartLoaded();
    int early = 0;
    int later = 0;
    Monetization::ShowRewardVideo([&] { ++early; });
    game.driver().Seconds(1.5f);
    ASSERT_TRUE(game.Click("AdVideoClose"));
    // Five seconds would be enough for the rest of the countdown, so a reward that still came in
    // after the close would be counted. It also lets the next video load.
    game.driver().Seconds(5.0f);
    EXPECT_FALSE(OnScreen("AdVideo"));
    Monetization::ShowRewardVideo([&] { ++later; });
    WatchToTheEnd();
    EXPECT_EQ(early, 0);
    EXPECT_EQ(later, 1);
}

TEST_F(AdMobTest, EachCloseOfTheVideoRequestsExactlyOneNewLoad) {
    StartLoaded();
    ASSERT_EQ(LoadsOf(SampleAd::Kind::RewardVideo), 1);
    for (int close = 1; close <= 3; ++close) {
        Monetization::ShowRewardVideo([] {});
        game.driver().Seconds(0.5f);
        // Closed after half a second, well before the end: the close itself brings the new load,
        // whether or not the video was watched. The wait after it is needed, since the next round
        // can show only a loaded video.
        ASSERT_TRUE(game.Click("AdVideoClose"));
        game.driver().Seconds(1.2f);
        EXPECT_EQ(LoadsOf(SampleAd::Kind::RewardVideo), 1 + close);
    }
}

// `afterLoad` is the state expected once the first load has answered, before anything asks for the
// banner.
struct BannerCase {
    bool keepVisible;
    SampleAd::State afterLoad;
    const char* why;
};

class AdMobBannerTest : public AdMobTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(AdMobBannerTest, HiddenOnLoadUnlessItsFlagIsSetAndShownByShow) {
    EditAdMob([](nlohmann::ordered_json& json) {
        json["showBannerTopOnLoaded"] = GetParam().keepVisible;
    });
    StartLoaded();
    // Only the top banner's flag is edited, so the bottom one must stay off the screen in both
    // cases. Show and Hide are then tried from both starting points, which includes showing a
    // banner that is already up.
    EXPECT_EQ(StateOf(SampleAd::Kind::BannerTop), GetParam().afterLoad) << GetParam().why;
    EXPECT_EQ(OnScreen("AdBannerTop"), GetParam().keepVisible);
    EXPECT_FALSE(OnScreen("AdBannerBottom"));
    const AdType top[] = {AdType::BANNER_TOP};
    Monetization::Show(top);
    EXPECT_EQ(StateOf(SampleAd::Kind::BannerTop), SampleAd::State::Showing);
    EXPECT_TRUE(OnScreen("AdBannerTop"));
    EXPECT_TRUE(game.driver().Logged("<color=#FF0000>SHOW BANNER_TOP</color>"));
    Monetization::Hide(top);
    EXPECT_FALSE(OnScreen("AdBannerTop"));
    EXPECT_TRUE(game.driver().Logged("<color=#FF0000>HIDE BANNER_TOP</color>"));
}

INSTANTIATE_TEST_SUITE_P(
    Flags, AdMobBannerTest,
    ::testing::Values(BannerCase{false, SampleAd::State::Hidden,
                                 "a banner nobody asked for stays out of the way"},
                      BannerCase{true, SampleAd::State::Showing,
                                 "the flag keeps it up once loaded"}));

TEST_F(AdMobTest, ClosingABannerReplacesItWithAFreshLoad) {
    EditAdMob([](nlohmann::ordered_json& json) { json["showBannerBottomOnLoaded"] = true; });
    StartLoaded();
    ASSERT_TRUE(game.Click("AdBannerBottomClose"));
    game.driver().Frames(2);
    // Two frames after the close the old banner is gone and its replacement is still loading,
    // which makes two loads in all.
    EXPECT_EQ(StateOf(SampleAd::Kind::BannerBottom), SampleAd::State::Loading);
    EXPECT_EQ(LoadsOf(SampleAd::Kind::BannerBottom), 2);
    EXPECT_FALSE(OnScreen("AdBannerBottom"));
    game.driver().Seconds(1.2f);
    // The flag holds for the replacement too: it appears by itself as soon as it has loaded.
    EXPECT_TRUE(OnScreen("AdBannerBottom"));
}

TEST_F(AdMobTest, OnlyTheFirstInterstitialIsShownOnLoadWhenItsFlagIsSet) {
    EditAdMob([](nlohmann::ordered_json& json) { json["showInstertitialOnLoaded"] = true; });
    StartLoaded();
    EXPECT_TRUE(OnScreen("AdInterstitial"));
    ASSERT_TRUE(game.Click("AdInterstitialClose"));
    game.driver().Seconds(180.0f); // the service answers no interstitial sooner
    // The second interstitial has loaded but waits for a request. Unlike the banner's flag, this
    // one applies to the first load only, so closing an interstitial does not bring up another.
    EXPECT_EQ(LoadsOf(SampleAd::Kind::Interstitial), 2);
    EXPECT_EQ(StateOf(SampleAd::Kind::Interstitial), SampleAd::State::Loaded);
    EXPECT_FALSE(OnScreen("AdInterstitial"));
}

TEST_F(AdMobTest, NoInterstitialIsAnsweredWithinItsCapAfterTheLastOneClosed) {
    // A cap of 60 seconds keeps the test short and sets the two waits below: 58 seconds fall just
    // inside it, and 2.5 more end just after it.
    EditSampleAds(
        [](nlohmann::ordered_json& json) { json["minSecondsBetweenInterstitials"] = 60; });
    StartLoaded();
    const AdType interstitial[] = {AdType::INTERSTITIAL};
    Monetization::Show(interstitial);
    game.driver().Frames(1);
    ASSERT_TRUE(OnScreen("AdInterstitial")) << "the first one is not held back";
    ASSERT_TRUE(game.Click("AdInterstitialClose"));

    game.driver().Seconds(58.0f);
    // The new load was requested at the close, but its answer is held back until the cap has
    // passed. The ad is therefore loading for almost a minute, not just the usual second.
    EXPECT_EQ(StateOf(SampleAd::Kind::Interstitial), SampleAd::State::Loading);
    Monetization::Show(interstitial);
    game.driver().Frames(1);
    EXPECT_FALSE(OnScreen("AdInterstitial")) << "within the cap";
    EXPECT_TRUE(game.driver().Logged(
        "INTERSTITIAL wasn't loaded.SampleInterstitial(purr-app-pub-0000000000000000/10000003, "
        "loading)"));

    game.driver().Seconds(2.5f);
    EXPECT_EQ(StateOf(SampleAd::Kind::Interstitial), SampleAd::State::Loaded);
    Monetization::Show(interstitial);
    game.driver().Frames(1);
    EXPECT_TRUE(OnScreen("AdInterstitial")) << "after the cap";
}

TEST_F(AdMobTest, AnInterstitialIsShownOnRequestOnlyOnceLoaded) {
    game.Start();
    const AdType interstitial[] = {AdType::INTERSTITIAL};
    Monetization::Show(interstitial);
    // Straight after the start the load has not answered, so the request is logged and dropped,
    // not kept for later. It takes a second request to show the ad.
    EXPECT_FALSE(OnScreen("AdInterstitial"));
    EXPECT_TRUE(game.driver().Logged(
        "INTERSTITIAL wasn't loaded.SampleInterstitial(purr-app-pub-0000000000000000/10000003, "
        "loading)"));
    game.driver().Seconds(1.2f);
    Monetization::Show(interstitial);
    EXPECT_TRUE(OnScreen("AdInterstitial"));
}

TEST_F(AdMobTest, ACreationErrorIsLoggedSkipsTheRestAndStillRegistersWithTheFacade) {
    // An empty id makes the creation of the bottom banner fail. The top banner was made before it
    // and stays, while the interstitial and the video come after it and are never created.
    EditAdMob([](nlohmann::ordered_json& json) { json["bannerBottom"] = ""; });
    game.Start();
    game.driver().Frames(1);
    EXPECT_TRUE(game.driver().Logged("[AdMob] Some error occured: an ad needs an ad unit id"));
    EXPECT_NE(AdMob::bannerTopAd, nullptr);
    EXPECT_EQ(AdMob::interstitialAd, nullptr);
    EXPECT_EQ(AdMob::rewardVideoAds, nullptr);
    // The handlers are registered in spite of the error, so later requests still reach the adapter
    // and end in a log line instead of being lost.
    EXPECT_EQ(Monetization::onShowingAds.size(), 1u);
    EXPECT_EQ(Monetization::onHidingAds.size(), 1u);
    // Both adapters answer; AdMob has no video, so the request ends in the facade's line.
    EXPECT_EQ(Monetization::onRewardVideoShowing.size(), 2u);
    Monetization::ShowRewardVideo([] {});
    EXPECT_TRUE(game.driver().Logged("Video not found"));
    const AdType bottom[] = {AdType::BANNER_BOTTOM};
    Monetization::Show(bottom);
    EXPECT_TRUE(game.driver().Logged("BANNER wasn't loaded!\n Show failed."));
}

TEST_F(AdMobTest, WithNoFillTheVideoIsNeverReadyAndIsNotAskedForAgain) {
    TestSupport::EditAsset(game.folders(), "SampleAds",
                           [](nlohmann::ordered_json& json) { json["fillRate"] = 0.0; });
    StartLoaded();
    // Long enough for several further loads of one second each. The count stays at 1 because a new
    // load follows a close, and an ad that was never filled is never closed.
    game.driver().Seconds(5.0f);
    EXPECT_EQ(StateOf(SampleAd::Kind::RewardVideo), SampleAd::State::Unfilled);
    EXPECT_EQ(LoadsOf(SampleAd::Kind::RewardVideo), 1);
    EXPECT_FALSE(Monetization::isRewardVideoAvaiable());
    int paid = 0;
    Monetization::ShowRewardVideo([&] { ++paid; });
    EXPECT_TRUE(game.driver().Logged("Video not found"));
    EXPECT_EQ(paid, 0);
}

TEST(AdMobRules, ValidateWantsThePrefixAndExactly38Characters) {
    // Both conditions have to hold. The prefix has 13 characters, and 16 digits, a slash and 8
    // digits bring it to 38. One digit less or more breaks the length, while the fourth id has the
    // right length and fails on its prefix alone.
    struct Case {
        std::string id;
        bool valid;
        const char* why;
    };
    const std::string prefix(AdMob::publisherPrefix);
    const Case cases[] = {
        {prefix + "0000000000000000/10000001", true, "the shipped form"},
        {prefix + "0000000000000000/1000001", false, "37 characters"},
        {prefix + "0000000000000000/100000001", false, "39 characters"},
        {"ca-app-pub-000000000000000000/10000001", false, "38 characters, another prefix"},
        {"", false, "empty"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdMob::Validate(c.id), c.valid) << c.why << " (" << c.id.size() << ")";
}

TEST(AdMobRules, SizesOutsideTheTableSelectTheSmartBanner) {
    struct Case {
        int32_t size;
        Engine::BannerSize selected;
    };
    // The table covers 0 to 4. The values -1 and 5 lie just outside it at either end and must fall
    // back to the smart banner instead of reading past the table.
    const Case cases[] = {
        {0, Engine::BannerSize::Banner},       {2, Engine::BannerSize::IabBanner},
        {3, Engine::BannerSize::Leaderboard},  {4, Engine::BannerSize::MediumRectangle},
        {-1, Engine::BannerSize::SmartBanner}, {5, Engine::BannerSize::SmartBanner},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdMob::GetAdSize(static_cast<Wenlo::AdSize>(c.size)), c.selected) << c.size;
}

TEST(AdMobRules, TheShippedAdUnitIdsAreWellFormed) {
    // No asset is edited here, so these are the ids the game really ships with. A typing error in
    // the settings fails this test.
    TestSupport::GameHarness game;
    game.Start();
    const AdMob* adMob = AdMob::instance();
    ASSERT_NE(adMob, nullptr);
    for (const std::string& id :
         {adMob->bannerTop, adMob->bannerBottom, adMob->interstitial, adMob->rewardVideo})
        EXPECT_TRUE(AdMob::Validate(id)) << id;
}

} // namespace
