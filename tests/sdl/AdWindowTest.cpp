#include "GameWindow.h"
#include "board/Map.h"
#include "foundation/Monetization.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "progression/ShopManager.h"
#include "state/GameData.h"
#include "support/AssetEdit.h"

namespace SdlTests {
namespace {

class AdWindowTest : public GameWindow {
  protected:
    bool OnScreen(std::string_view name) {
        const Engine::GameObject* object = app->scene().Find(name);
        return object && object->activeInHierarchy();
    }
};

TEST_F(AdWindowTest, TheShopsFreeGiftPlaysAVideoPaysASurpriseBoxAndClosesTheShop) {
    Start();
    ASSERT_TRUE(FramesUntil([] { return Wenlo::Monetization::isRewardVideoAvaiable(); }));
    ASSERT_TRUE(Click("ShopButton"));
    Frames(2);
    ASSERT_TRUE(Click("FreeGiftButton"));
    const float shown = Engine::Time::time();
    ASSERT_TRUE(FramesUntil([&] { return OnScreen("AdVideo"); }, 5));
    FramesUntil([&] { return Engine::Time::time() - shown > 0.5f; }, 60); // into the countdown
    Engine::Sdl::SurfacePtr video = Capture("reward-video.png");
    ASSERT_TRUE(video);

    ASSERT_TRUE(FramesUntil([] { return !GameData::instance().catDatas.empty(); }));
    EXPECT_GE(Engine::Time::time() - shown, 3.0f) << "paid before the video ended";
    EXPECT_TRUE(GameData::instance().catDatas.front().isSurpriseBox);
    EXPECT_FALSE(ShopManager::instance->shopHandler->activeSelf());
    EXPECT_TRUE(OnScreen("AdVideo")) << "the video waits for its close control";

    ASSERT_TRUE(Click("AdVideoClose"));
    Frames(2);
    EXPECT_FALSE(OnScreen("AdVideo"));
    EXPECT_EQ(GameData::instance().catDatas.size(), 1u);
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
