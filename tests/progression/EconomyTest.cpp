/*
 * Runs the game in a harness to check what follows from experience and coins. The tests set
 * GameData, the config or the board, and then let a Refresh, a merge, a purchase or a coin write
 * update the screen, whose texts they mostly look up by object name. Levels::Refresh is the step
 * that turns a full bar into a level, opens the next space and shows its pop-up. The coin and
 * income tests check that the displays agree with the state after each change.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "board/Map.h"
#include "board/Space.h"
#include "config/GameConfig.h"
#include "foundation/String.h"
#include "platform/Scene.h"
#include "progression/BoxProduction.h"
#include "progression/CatItem.h"
#include "progression/Levels.h"
#include "progression/ShopManager.h"
#include "shell/UI.h"
#include "state/GameData.h"
#include "support/AssetEdit.h"
#include "support/GameHarness.h"

namespace {

// Level 2 asks for no experience, which makes it behave like the top level.
class EconomyTest : public ::testing::Test {
  protected:
    // 0.25 differs from both an empty and a full bar, so the fill of a level without a requirement
    // can be told apart. The 30 s of production outlast the longest wait written here, 3 s, so no
    // box falls during it.
    void SetUp() override {
        TestSupport::EditAsset(game.folders(), "GameConfig", [](nlohmann::ordered_json& json) {
            json["valueConfig"]["experienceMaxLevelFill"] = 0.25;
            json["valueConfig"]["catProduceTime"] = 30;
            json["levelData"]["levels"][2]["experienceRequire"] = 0;
        });
    }

    UI& ui() { return game.ui(); }
    BoxProduction& production() { return game.production(); }
    Levels& levels() { return game.levels(); }
    GameData& data() { return GameData::instance(); }
    const std::string& text(std::string_view objectName) {
        return game.driver().scene().Find(objectName)->GetComponent<Engine::Text>()->text();
    }

    TestSupport::GameHarness game;
};

struct ExperienceCase {
    int32_t level;
    int32_t experience;
    const char* levelText;
    const char* experienceText;
    float fill;
};

TEST_F(EconomyTest, LevelAndExperienceTextsAndBar) {
    game.Start();
    // One past the last entry of levels, so this level has no entry of its own.
    const auto top = static_cast<int32_t>(GameConfig::instance()->levelData.levels.size());
    // The cases keep a pointer to its characters, so the string has to outlive them.
    const std::string topText = std::to_string(top + 1);
    const ExperienceCase cases[] = {
        {0, 0, "1", "0 / 15", 0.0f},
        {4, 40, "5", "40 / 100", 0.4f},
        {4, 99, "5", "99 / 100", 0.99f},
        {2, 50, "3", "MAX", 0.25f}, // a level that asks for nothing
        // The top level: experience grows, the level does not.
        {top, 999, topText.c_str(), "MAX", 0.25f},
    };
    for (const ExperienceCase& c : cases) {
        data().level = c.level;
        data().experience = c.experience;
        levels().Refresh();
        EXPECT_EQ(data().level, c.level);
        EXPECT_EQ(data().experience, c.experience);
        EXPECT_EQ(text("LevelText"), c.levelText);
        EXPECT_EQ(text("ExpText"), c.experienceText);
        EXPECT_FLOAT_EQ(ui().experienceFiller->fillAmount(), c.fill) << c.level;
    }
}

// 110 exceeds the 100 of level 4 by 10, and those 10 are lost rather than carried over.
TEST_F(EconomyTest, FullBarRaisesTheLevelOnceAndDropsTheExcess) {
    game.Start();
    data().level = 4;
    data().experience = 110;
    levels().Refresh();
    EXPECT_EQ(data().level, 5);
    EXPECT_EQ(data().experience, 0);
    EXPECT_EQ(text("LevelText"), "6");
    EXPECT_EQ(text("ExpText"), "0 / 170");
    EXPECT_FLOAT_EQ(ui().experienceFiller->fillAmount(), 0.0f);
}

struct NewSpaceCase {
    int32_t unlockedSpace;
    const char* picture; // of the space about to open; its neighbours have the other look
};

// Spaces count from 0, so unlockedSpace is also the index of the next one to open: with 12 open,
// that is space 12.
TEST_F(EconomyTest, LevelUpOpensTheNextSpaceAndShowsItsPicture) {
    for (const NewSpaceCase& c : {NewSpaceCase{12, "board/space_1"}, {16, "board/space_0"}}) {
        // Each case gets a game of its own, because unlockedSpace has to be set before Start.
        TestSupport::GameHarness run;
        GameData::instance().unlockedSpace = c.unlockedSpace;
        run.Start();
        Space& next = run.space(c.unlockedSpace);
        // Read before the level-up, since the later check is relative: space 12 loses 0.15 * 12 =
        // 1.8, space 16 loses 2.4.
        float timer = next.produceTimer;
        ASSERT_FALSE(next.gameObject().activeSelf());
        GameData::instance().experience = 15;
        run.levels().Refresh();
        EXPECT_EQ(GameData::instance().level, 1);
        EXPECT_EQ(GameData::instance().unlockedSpace, c.unlockedSpace + 1);
        EXPECT_TRUE(next.gameObject().activeSelf());
        // Joining production lowers its timer by the per-space delay once more.
        EXPECT_NEAR(next.produceTimer, timer - 0.15f * static_cast<float>(c.unlockedSpace), 1e-4f);
        EXPECT_TRUE(run.ui().newSpaceUI->activeSelf());
        EXPECT_EQ(run.ui().newSpaceType->sprite, c.picture);
        EXPECT_EQ(run.driver().CountSound("levelup"), 1);
        EXPECT_EQ(run.driver().CountLogged("Unlock new space, tell Map unlock new spaces"), 1);
    }
}

TEST_F(EconomyTest, LevelUpLaysTheBoardOutAgainWithAnAnimation) {
    data().unlockedSpace = 9; // one more reaches the layout for 10 spaces
    game.Start();
    Engine::Transform& holder = *game.map().spaceHolder;
    ASSERT_FLOAT_EQ(holder.localScale().x, 1.36f);
    data().experience = 15;
    levels().Refresh();
    // After one frame the scale must lie between the old and the new value; a board that jumped
    // straight to 1.26 would fail here.
    game.driver().Frames(1);
    EXPECT_GT(holder.localScale().x, 1.26f);
    EXPECT_LT(holder.localScale().x, 1.36f);
    game.driver().Seconds(1.0f);
    EXPECT_FLOAT_EQ(holder.localScale().x, 1.26f);
}

// Starting one short of the 15 shows how the payment is split: added at once, 14 + 2 = 16 would
// raise the level and drop the excess, leaving 0 instead of 1.
TEST_F(EconomyTest, MergeExperienceRaisesTheLevel) {
    data().experience = 14;
    game.Seed({{0, 0, true, false}, {1, 0, true, false}});
    game.Start();
    game.Drag(0, 1);
    game.driver().Seconds(3.0f);
    EXPECT_EQ(data().level, 1);
    EXPECT_EQ(data().experience, 1); // the kind's 2 are paid one per frame: 15 levels up, then 1
    EXPECT_EQ(data().unlockedSpace, 7);
    EXPECT_EQ(text("LevelText"), "2");
    EXPECT_EQ(game.driver().CountSound("levelup"), 1);
}

// unlockedSpace must not grow past the number of spaces, since it serves as the index of the next
// one to open.
TEST_F(EconomyTest, WithEverySpaceOpenTheLevelStillRisesWithoutPopupOrSound) {
    const int32_t spaces = TestSupport::GameHarness::Spaces();
    data().unlockedSpace = spaces;
    game.Start();
    data().experience = 15;
    levels().Refresh();
    EXPECT_EQ(data().level, 1);
    EXPECT_EQ(data().unlockedSpace, spaces);
    EXPECT_EQ(text("LevelText"), "2");
    EXPECT_FALSE(ui().newSpaceUI->activeSelf());
    EXPECT_EQ(game.driver().CountSound("levelup"), 0);
    EXPECT_FALSE(game.driver().Logged("Unlock new space, tell Map unlock new spaces"));
}

TEST_F(EconomyTest, ClosingTheNewSpacePopupHidesItWithAClick) {
    game.Start();
    data().experience = 15;
    levels().Refresh();
    int clicks = game.driver().CountSound("btn");
    ASSERT_TRUE(game.Click("NewSpaceOkButton"));
    EXPECT_FALSE(ui().newSpaceUI->activeSelf());
    EXPECT_EQ(game.driver().CountSound("btn"), clicks + 1);
}

// The amount set before Start shows that the displays are also filled at the start, not just by
// later writes.
TEST_F(EconomyTest, EveryCoinDisplayFollowsEveryWrite) {
    data().SetCoin(12500000);
    game.Start();
    EXPECT_EQ(text("CoinText"), "12,5M");
    EXPECT_EQ(text("ShopCoinText"), "12,5M");
    const std::pair<double, const char*> writes[] = {
        {0.0, "0,0"},  {999.0, "999,0"}, {1234.0, "1,2K"},
        {5e9, "5,0B"}, {1234.0, "1,2K"}, // the value it already has
    };
    for (const auto& [coins, shown] : writes) {
        // No amount reads "stale", so the check passes only if the write redraws this display too.
        ui().coinDisplayers.back()->SetText("stale");
        data().SetCoin(coins);
        EXPECT_EQ(text("CoinText"), shown);
        EXPECT_EQ(text("ShopCoinText"), shown);
    }
}

// The 5000 written while the screen is off leaves the "0,0" from the start; the next write after
// switching it on shows again.
TEST_F(EconomyTest, CoinDisplaysFollowOnlyWhileTheScreenIsEnabled) {
    game.Start();
    Engine::GameObject& screen = ui().gameObject();
    screen.SetActive(false);
    data().SetCoin(5000);
    EXPECT_EQ(text("CoinText"), "0,0");
    screen.SetActive(true);
    data().SetCoin(7000);
    EXPECT_EQ(text("CoinText"), "7,0K");
}

TEST_F(EconomyTest, IncomeTextCountsEveryCatAndBox) {
    // Kinds 3, 5 and 2 pay 11, 52 and 5 coins; boxes count as well.
    game.Seed({{0, 3, true, false}, {1, 5, false, false}, {2, 2, false, true}});
    game.Start();
    EXPECT_EQ(text("IncomeText"), "68,0 /s");
    production().SetCountdown(0);
    game.driver().Frames(1); // a kind-0 box drops, paying 1
    ASSERT_EQ(data().catDatas.size(), 4u);
    EXPECT_EQ(text("IncomeText"), "69,0 /s");
}

// Two of kind 3 and one of kind 4 make 11 + 11 + 23 = 45. Merging turns the 22 into 23, giving 46,
// and the bought cat of kind 0 adds 1.
TEST_F(EconomyTest, IncomeTextShowsTheBoardRightAfterEachChange) {
    // Kinds 3 and 4 pay 11 and 23 coins; kind 0 pays 1.
    game.Seed({{0, 3, true, false}, {1, 3, true, false}, {2, 4, true, false}});
    data().unlockedCat = 4; // no new-kind pop-up over the board
    data().SetCoin(100);
    game.Start();
    EXPECT_EQ(text("IncomeText"), "45,0 /s");
    game.Drag(0, 1); // the dragged cat no longer counts once the two are one
    game.Settle();
    EXPECT_EQ(text("IncomeText"), "46,0 /s");
    game.shop().catItems.at(0)->Buy();
    EXPECT_EQ(text("IncomeText"), "47,0 /s");
    game.Drag(1, 5); // a move changes nothing but must not leave a half-counted board
    game.Settle();
    EXPECT_EQ(text("IncomeText"), "47,0 /s");
}

TEST(IncomeText, EveryPlaceholderTakesTheShortForm) {
    TestSupport::GameHarness game;
    TestSupport::EditAsset(game.folders(), "GameConfig", [](nlohmann::ordered_json& json) {
        // The mark stands twice in the text below, since replacing just the first would leave
        // "{n}" within the brackets.
        json["stringConfig"]["pattern"] = "{n}";
        json["stringConfig"]["coinPerSeconds"] = "{n}/s ({n})";
    });
    game.Seed({{0, 10, true, false}});
    game.Start();
    // Kind 10 pays 2200 coins.
    EXPECT_EQ(game.ui().produceCoinDisplayer->text(), "2,2K/s (2,2K)");
}

} // namespace
