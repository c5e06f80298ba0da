#include "GameWindow.h"
#include "board/Map.h"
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
    // Runs frames until `done` holds, at most `limit` frames.
    template <class Done> bool FramesUntil(Done done, int limit = 900) {
        for (int i = 0; i < limit && !done(); ++i)
            Frames(1);
        return done();
    }
    bool OnScreen(std::string_view name) {
        const Engine::GameObject* object = app->scene().Find(name);
        return object && object->activeInHierarchy();
    }
};

bool VideoRewarded() {
    for (const auto& status : Engine::SampleAdService::currentSample()->Statuses())
        if (status.kind == Engine::SampleAd::Kind::RewardVideo) return status.rewarded;
    return false;
}

// The video puts the game in the background: its reward reaches the game once it is closed.
TEST_F(AdWindowTest, TheShopsFreeGiftPlaysAVideoPaysASurpriseBoxAndClosesTheShop) {
    Start();
    ASSERT_TRUE(FramesUntil([] { return Wenlo::Monetization::isRewardVideoAvaiable(); }));
    ASSERT_TRUE(Click("ShopButton"));
    Frames(2);
    ASSERT_TRUE(Click("FreeGiftButton"));
    ASSERT_TRUE(FramesUntil([&] { return OnScreen("AdVideo"); }, 5));
    const float shown = Engine::Time::time();
    Frames(30); // into the countdown
    Engine::Sdl::SurfacePtr video = Capture("reward-video.png");
    ASSERT_TRUE(video);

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

TEST_F(AdWindowTest, BannersKeptOnScreenLeaveTheBoardsControlsFree) {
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
