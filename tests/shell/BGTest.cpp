#include <vector>

#include <gtest/gtest.h>

#include "config/GameConfig.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "shell/BG.h"
#include "support/AssetEdit.h"
#include "support/GameHarness.h"

namespace {

// Eighth-second frames keep the fade's sums exact: with fadeSpeed 2 each frame moves a
// quarter of the way.
class BGTest : public testing::Test {
  protected:
    void Start(float repeatFrequency) {
        TestSupport::EditAsset(game.folders(), "GameConfig", [&](nlohmann::ordered_json& json) {
            json["bG"] = {
                {"fadeSpeed", 2}, {"repeatFrequency", repeatFrequency}, {"bgs", {"bg/bg_1"}}};
        });
        game.Start();
    }
    BG& bg() { return *game.driver().scene().Find("Background")->GetComponent<BG>(); }
    float grey() { return bg().Render()->color.r; }

    TestSupport::GameHarness game{0.125f};
};

TEST_F(BGTest, AChangeFadesToBlackInHalfASecondSwapsAndFadesBackInTheNextHalf) {
    Start(1000);
    ASSERT_EQ(bg().Render()->sprite, "bg/bg_0");
    bg().StartCoroutine(bg().RandomBG("bg/bg_2"));
    // The first step runs at once, then one per frame.
    std::vector<float> greys = {grey()};
    std::vector<std::string> pictures = {bg().Render()->sprite};
    for (int frame = 0; frame < 9; ++frame) {
        game.driver().Frames(1);
        greys.push_back(grey());
        pictures.push_back(bg().Render()->sprite);
    }
    EXPECT_EQ(greys, (std::vector<float>{0.75f, 0.5f, 0.25f, 0, 0.25f, 0.5f, 0.75f, 1, 1, 1}));
    EXPECT_EQ(pictures[3], "bg/bg_0");
    EXPECT_EQ(pictures[4], "bg/bg_2") << "swapped in the frame that finds black";
    EXPECT_EQ(bg().Render()->color, Engine::Colors::white);
}

TEST_F(BGTest, TheTimerStartsAChangeEveryRepeatFrequencySeconds) {
    Start(1);
    game.driver().Frames(6); // the timer counts from the first frame
    EXPECT_EQ(grey(), 1.0f);
    // Started in the frame step, the fade takes its first step there and its second at the
    // end of that same frame.
    game.driver().Frames(1);
    EXPECT_EQ(grey(), 0.5f);
    EXPECT_EQ(bg().currentTime, 0.0f);
    game.driver().Frames(3);
    EXPECT_EQ(bg().Render()->sprite, "bg/bg_1");
}

TEST_F(BGTest, ChangesCloserThanAFadeOverlapAndBothWriteTheTint) {
    Start(0.5f);
    // Changes start every four frames and each runs about eight. Where two overlap, the later
    // one writes after the earlier one in every frame: its fade to black hides the other's
    // way back to white.
    std::vector<float> greys;
    for (int frame = 0; frame < 12; ++frame) {
        game.driver().Frames(1);
        greys.push_back(grey());
    }
    EXPECT_EQ(greys, (std::vector<float>{1, 1, 0.5f, 0.25f, 0, 0.25f, 0.5f, 0.25f, 0, 0.25f, 0.5f,
                                         0.25f}));
}

} // namespace

namespace {

TEST(BGAtSixtyFrames, AChangeTakesAboutOneSecondHalfToBlackHalfBack) {
    TestSupport::GameHarness game;
    TestSupport::EditAsset(game.folders(), "GameConfig", [](nlohmann::ordered_json& json) {
        json["bG"] = {{"fadeSpeed", 2}, {"repeatFrequency", 60}, {"bgs", {"bg/bg_3"}}};
    });
    game.Start();
    BG& bg = *game.driver().scene().Find("Background")->GetComponent<BG>();
    bg.StartCoroutine(bg.RandomBG("bg/bg_3"));
    int swappedAt = 0, whiteAt = 0;
    for (int frame = 1; frame <= 90 && !whiteAt; ++frame) {
        game.driver().Frames(1);
        if (!swappedAt && bg.Render()->sprite == "bg/bg_3") swappedAt = frame;
        if (swappedAt && bg.Render()->color == Engine::Colors::white) whiteAt = frame;
    }
    EXPECT_NEAR(swappedAt, 30, 1);
    EXPECT_NEAR(whiteAt, 60, 2);
}

} // namespace
