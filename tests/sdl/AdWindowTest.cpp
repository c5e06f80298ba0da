/*
 * Plays the sample ads in a real game window and checks how the game behaves underneath and
 * afterwards. Each test sets its saved data or configuration before Start, waits for the ad to be
 * ready and then triggers it with a press or a drag. While a video or an interstitial is up, the
 * game is paused and its clock stands still, so rewards, pop-ups and spins have to wait for the
 * close. Banners are different: they share the screen with the game, whose controls must stay
 * within reach.
 */
#include "GameWindow.h"
#include "board/Cat.h"
#include "board/Map.h"
#include "features/Spinner.h"
#include "foundation/Monetization.h"
#include "platform/SampleAdService.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "progression/ShopManager.h"
#include "state/GameData.h"
#include "support/AssetEdit.h"

namespace SdlTests {
namespace {

class AdWindowTest : public GameWindow {
  protected:
    // A name that is not in the scene counts as not on screen. The whole chain of parents is
    // considered, so an active object under a hidden parent gives false.
    bool OnScreen(std::string_view name) {
        const Engine::GameObject* object = app->scene().Find(name);
        return object && object->activeInHierarchy();
    }
};

// The first interstitial in the list decides, and with none listed the answer is false. Tests wait
// for this before triggering the ad.
bool InterstitialLoaded() {
    for (const auto& status : Engine::SampleAdService::currentSample()->Statuses())
        if (status.kind == Engine::SampleAd::Kind::Interstitial)
            return status.state == Engine::SampleAd::State::Loaded;
    return false;
}

bool VideoRewarded() {
    for (const auto& status : Engine::SampleAdService::currentSample()->Statuses())
        if (status.kind == Engine::SampleAd::Kind::RewardVideo) return status.rewarded;
    return false;
}

// The video puts the game in the background: its reward reaches the game once it is closed.
TEST_F(AdWindowTest, TheShopsFreeGiftPlaysAVideoPaysASurpriseBoxAndClosesTheShop) {
    Start();
    // The gift can play a video once one is available, so the press has to wait for it.
    ASSERT_TRUE(FramesUntil([] { return Wenlo::Monetization::isRewardVideoAvaiable(); }));
    ASSERT_TRUE(Click("ShopButton"));
    Frames(2);
    ASSERT_TRUE(Click("FreeGiftButton"));
    ASSERT_TRUE(FramesUntil([&] { return OnScreen("AdVideo"); }, 5));
    // Taken as soon as the video is up. The later comparison is exact, so even one frame of game
    // time under the ad would fail it.
    const float shown = Engine::Time::time();
    Frames(30); // into the countdown
    Engine::Sdl::SurfacePtr video = Capture("reward-video.png");
    ASSERT_TRUE(video);

    // The ad counts as rewarded while it is still open. The checks that follow make sure that the
    // game has not acted on it yet: no box, and the shop still open.
    ASSERT_TRUE(FramesUntil(VideoRewarded));
    Frames(2);
    EXPECT_TRUE(app->paused());
    EXPECT_EQ(Engine::Time::time(), shown) << "no game time passes under the video";
    EXPECT_TRUE(GameData::instance().catDatas.empty()) << "paid under the video";
    EXPECT_TRUE(ShopManager::instance->shopHandler->activeSelf());

    ASSERT_TRUE(Click("AdVideoClose"));
    ASSERT_TRUE(FramesUntil([] { return !GameData::instance().catDatas.empty(); }, 5));
    EXPECT_FALSE(app->paused());
    EXPECT_FALSE(OnScreen("AdVideo"));
    EXPECT_EQ(GameData::instance().catDatas.size(), 1u);
    EXPECT_TRUE(GameData::instance().catDatas.front().isSurpriseBox);
    EXPECT_FALSE(ShopManager::instance->shopHandler->activeSelf());
}

glm::vec2 WorldOf(const Cat& cat) {
    return glm::vec2(cat.transform().position());
}

// A new kind from the fifth on: the interstitial covers the game, and the new-kind pop-up's
// reveal plays once it is closed.
TEST_F(AdWindowTest, ANewKindFromTheFifthOnShowsTheInterstitialThenTheRevealInSight) {
    // Two cats of kind 4 merge into kind 5, one above the highest kind reached, which makes it a
    // new kind from the fifth on.
    GameData::instance().catDatas = {{0, 4, true, false}, {1, 4, true, false}};
    GameData::instance().unlockedCat = 4;
    Start();
    ASSERT_TRUE(FramesUntil([] { return InterstitialLoaded(); }));
    DragWorld(WorldOf(*CatOn(0)), DropPoint(1));
    ASSERT_TRUE(FramesUntil([&] { return OnScreen("AdInterstitial"); }, 5));
    Frames(1); // the game goes to the background at the next frame
    EXPECT_TRUE(app->paused());
    EXPECT_TRUE(OnScreen("NewCatPopup")) << "opened under the ad";
    const float shown = Engine::Time::time();
    Frames(30);
    ASSERT_TRUE(Capture("new-kind-interstitial.png"));
    EXPECT_EQ(Engine::Time::time(), shown);

    ASSERT_TRUE(Click("AdInterstitialClose"));
    ASSERT_TRUE(FramesUntil([&] { return !OnScreen("AdInterstitial"); }, 5));
    Frames(1);
    EXPECT_FALSE(app->paused());
    Frames(20); // into the reveal
    ASSERT_TRUE(Capture("new-kind-after-the-ad.png"));
    EXPECT_TRUE(OnScreen("NewCatPopup"));
    EXPECT_EQ(CatOn(1)->data.catId, 5);
}

// A surprise box: its interstitial first, then the spin, in sight.
TEST_F(AdWindowTest, ASurpriseBoxShowsTheInterstitialThenSpinsInSight) {
    GameData::instance().catDatas = {{2, 0, false, true}};
    GameData::instance().unlockedCat = 5;
    Start();
    ASSERT_TRUE(FramesUntil([] { return InterstitialLoaded(); }));
    // The place is worked out while the box is still in plain view, before the ad covers it.
    glm::vec2 box = WorldToReference(WorldOf(*CatOn(2)));
    ClickAt(box);
    ASSERT_TRUE(FramesUntil([&] { return OnScreen("AdInterstitial"); }, 5));
    Frames(90); // longer than a spin: it waits under the ad
    ASSERT_TRUE(Capture("surprise-box-interstitial.png"));
    // The spin has begun but runs on game time, which stands still, so it must still be unfinished
    // after 90 frames.
    EXPECT_TRUE(Spinner::instance->isSpinning());

    ASSERT_TRUE(Click("AdInterstitialClose"));
    ASSERT_TRUE(FramesUntil([&] { return !OnScreen("AdInterstitial"); }, 5));
    Frames(20);
    EXPECT_TRUE(Spinner::instance->isSpinning()) << "the spin runs now, in sight";
    ASSERT_TRUE(Capture("surprise-box-spin-after-the-ad.png"));
    // The limit keeps a spin that does not end from hanging the test; it fails here instead.
    ASSERT_TRUE(FramesUntil([] { return !Spinner::instance->isSpinning(); }, 240));
    Frames(10);
    ASSERT_TRUE(Capture("surprise-box-result.png"));
    EXPECT_FALSE(CatOn(2)->data.isSurpriseBox);
}

TEST_F(AdWindowTest, BannersKeptOnScreenLeaveTheBoardsControlsFree) {
    // Both banners are switched on in the test's copy of the configuration, before Start, so they
    // appear as soon as they are loaded.
    TestSupport::EditAsset(*folders, "AdMob", [](nlohmann::ordered_json& json) {
        json["showBannerTopOnLoaded"] = true;
        json["showBannerBottomOnLoaded"] = true;
    });
    Start();
    ASSERT_TRUE(FramesUntil([&] { return OnScreen("AdBannerTop") && OnScreen("AdBannerBottom"); }));
    Frames(2);
    Capture("banners.png");
    ASSERT_TRUE(Click("ShopButton"));
    Frames(2);
    EXPECT_TRUE(ShopManager::instance->shopHandler->activeSelf()) << "the press reached the shop";
}

} // namespace
} // namespace SdlTests
