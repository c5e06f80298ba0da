/*
 * Runs the ad initiators in a headless engine, frame by frame, and judges them by the log lines,
 * the subscriber lists on Monetization and the components left in the scene. A test first makes a
 * HeadlessDriver, lets Start build the scene, then advances it with Frames; requests to the facade
 * come after the first frame, when its set-up is done. The last two tests need no scene and look
 * only at the settings assets, one of them under a temporary resource root.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "foundation/AdMob.h"
#include "foundation/Monetization.h"
#include "foundation/VideoAds.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessDriver.h"
#include "support/LogLines.h"
#include "support/TempDir.h"

namespace {

using TestSupport::LogLines;
using Wenlo::Monetization;

const std::string monetizationLine = "<color=#0000ffff>Monetization Initialized</color>";
const std::string videoAdsLine = "<color=#0000ffff>VideoAds Initialized</color>";
const std::string adMobLine = "<color=#0000ffff>AdMob Initialized</color>";
const std::string videoAdapterLine = "<color=#0000ffff>Video ads adapter initialized</color>";

// Records, in the last step of each frame before its end, whether the facade was up.
struct Probe : Engine::Component {
    // Gets one entry per LateUpdate call, so the index is the frame counted from zero.
    std::vector<bool> facadeUp;
    void LateUpdate() override { facadeUp.push_back(Monetization::IsInitialized); }
};

// A template with no parameters, so that one instantiation can be handed by name to both Start and
// LoadScene.
template <class Initiator> void BuildScene() {
    Engine::GameObject::Create("ads").AddComponent<Initiator>();
}

TEST(AdsInitiator, InitialisesItsAdapterThenTheFacadeAtTheEndOfTheFirstFrame) {
    Engine::HeadlessDriver driver;
    Probe* probe = nullptr;
    driver.Start([&] {
        BuildScene<Wenlo::VideoAdsInitiator>();
        // The pointer is set inside the callback, so it may be read only once Start has run it.
        probe = &Engine::GameObject::Create("probe").AddComponent<Probe>();
    });
    driver.Frames(2);
    // False in frame one and true in frame two place the facade's start after the first LateUpdate
    // and before the second.
    EXPECT_EQ(probe->facadeUp, (std::vector<bool>{false, true}));
    // The whole log is compared, so an extra line or another order fails too: the adapter's two
    // lines have to stand before the facade's.
    EXPECT_EQ(LogLines(),
              (std::vector<std::string>{videoAdsLine, videoAdapterLine, monetizationLine}));
}

TEST(AdsInitiator, TwoInitiatorsInitialiseTheFacadeOnce) {
    Engine::HeadlessDriver driver;
    driver.Start([] {
        Engine::GameObject::Create("admob").AddComponent<Wenlo::AdMobInitiator>();
        Engine::GameObject::Create("video").AddComponent<Wenlo::VideoAdsInitiator>();
    });
    driver.Frames(3);
    const std::string banner = "<color=#ff0000ff>Request BANNER</color>";
    // The first initiator's adapter finishes, then the facade comes up, and only then does the
    // second adapter start. The second initiator adds its own two lines but no second facade line.
    EXPECT_EQ(LogLines(),
              (std::vector<std::string>{adMobLine, "Init admob", banner, banner,
                                        "<color=#ff0000ff>Request INTERSTITIAL!</color>",
                                        "<color=#ff0000ff>Request VIDEO REWARD!</color>",
                                        monetizationLine, videoAdsLine, videoAdapterLine}));
}

TEST(AdsInitiator, SecondCopyOnSceneReloadRemovesItselfAndSubscribesNothingMore) {
    Engine::HeadlessDriver driver;
    driver.Start(BuildScene<Wenlo::VideoAdsInitiator>);
    driver.Frames(1);
    // The address is taken before the reload; comparing it afterwards shows that the surviving
    // instance is the old one and not a fresh copy.
    auto* first = Wenlo::VideoAdsInitiator::instance.get();
    driver.scene().LoadScene(BuildScene<Wenlo::VideoAdsInitiator>);
    driver.Frames(2);
    EXPECT_EQ(Wenlo::VideoAdsInitiator::instance.get(), first);
    int initiators = 0;
    // Each comparison adds 0 or 1, so the sum is the number of root objects that still carry the
    // initiator.
    for (auto* root : driver.scene().roots())
        initiators += root->GetComponent<Wenlo::VideoAdsInitiator>() != nullptr;
    EXPECT_EQ(initiators, 1);
    EXPECT_EQ(driver.CountLogged(videoAdsLine), 1);
    // One subscriber after two scene builds: the copy that removed itself must not have left a
    // handler behind, which would make the size 2.
    EXPECT_EQ(Monetization::onRewardVideoShowing.size(), 1u);
}

TEST(VideoAds, PlaceholderSubscribesButDeclinesEveryRequest) {
    Engine::HeadlessDriver driver;
    driver.Start(BuildScene<Wenlo::VideoAdsInitiator>);
    driver.Frames(1);
    bool completed = false;
    // The rewarded request has to go first. Its "Video not found" can still be the last log entry
    // only if the ShowVideo after it logs nothing.
    Monetization::ShowRewardVideo([&] { completed = true; });
    Monetization::ShowVideo();
    EXPECT_EQ(Engine::Debug::Entries().back().text, "Video not found")
        << "the plain video is taken silently, the rewarded one declined";
    EXPECT_FALSE(completed);
    // Read with the two sizes below: the answer is false while one validator is subscribed, so it
    // doesn't come from an empty list.
    EXPECT_FALSE(Monetization::isVideoAvaiable());
    EXPECT_FALSE(Monetization::isRewardVideoAvaiable());
    EXPECT_EQ(Monetization::onVideoValidate.size(), 1u);
    EXPECT_EQ(Monetization::onRewardVideoValidate.size(), 1u);
}

TEST(AdMob, RegistersAtOnceSoRequestsBeforeTheFirstLoadEndInTheAdaptersLines) {
    Engine::HeadlessDriver driver;
    driver.Start(BuildScene<Wenlo::AdMobInitiator>);
    // One frame brings the adapter up but leaves its loads running; the text expected below
    // contains "loading" and would no longer match after a finished load.
    driver.Frames(1);
    ASSERT_TRUE(driver.Logged("Init admob"));
    const Wenlo::AdType interstitial[] = {Wenlo::AdType::INTERSTITIAL};
    Monetization::Show(interstitial);
    bool completed = false;
    Monetization::ShowRewardVideo([&] { completed = true; });
    EXPECT_FALSE(driver.Logged("Ads Not Found!"));
    EXPECT_TRUE(driver.Logged(
        "INTERSTITIAL wasn't loaded.SampleInterstitial(purr-app-pub-0000000000000000/10000003, "
        "loading)"));
    EXPECT_TRUE(driver.Logged("Video not found"));
    EXPECT_FALSE(completed);
}

TEST(AdsSettings, ShippedAssetsLoad) {
    Engine::HeadlessDriver driver;
    ASSERT_NE(Monetization::instance(), nullptr);
    EXPECT_TRUE(Monetization::instance()->showWenloLog);
    EXPECT_FALSE(Monetization::instance()->showDummyClient);
    ASSERT_NE(Wenlo::VideoAds::instance(), nullptr);
    ASSERT_NE(Wenlo::AdMob::instance(), nullptr);
    // The shipped id must have exactly the length the class declares; a shorter or longer one
    // fails here.
    EXPECT_EQ(Wenlo::AdMob::instance()->rewardVideo.size(), Wenlo::AdMob::adUnitIdLength);
}

TEST(AdsSettings, AdMobReadsSizesAsNumbersAndKeepsDefaultsForMissingFields) {
    TestSupport::TempDir dir;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before anything reads it.
    std::ofstream(dir.path() / "AdMob.json")
        << R"({"bannerTopSize": 4, "interstitial": "unit", "showInstertitialOnLoaded": true})";
    Engine::HeadlessDriver driver;
    Engine::Resources::SetRoot(dir.path());
    const Wenlo::AdMob* adMob = Wenlo::AdMob::instance();
    // The root goes back before the first assertion, because a failing ASSERT leaves the test at
    // once and later tests would then look in the temporary directory.
    Engine::Resources::SetRoot(PURRMERGE_SOURCE_ASSETS);
    ASSERT_NE(adMob, nullptr);
    // The 4 in the JSON must arrive as MEDIUM_RECTANGLE, so the numbers behind AdSize belong to
    // the file format: renumbering the enum would change the meaning of existing assets.
    EXPECT_EQ(adMob->bannerTopSize, Wenlo::AdSize::MEDIUM_RECTANGLE);
    EXPECT_EQ(adMob->bannerBottomSize, Wenlo::AdSize::SMART_BANNER);
    EXPECT_EQ(adMob->interstitial, "unit");
    EXPECT_TRUE(adMob->bannerTop.empty());
    EXPECT_TRUE(adMob->showInstertitialOnLoaded);
    EXPECT_FALSE(adMob->showBannerTopOnLoaded);
}

} // namespace
