/*
 * Plays the box countdown on a whole game in a test harness: time and taps lower it, and the step
 * that finds it run out drops a box on a free space and starts the full time again. The tests edit
 * the GameConfig asset and seed the cats first, then call Start, then drive frames, clicks and
 * drags. A full board or a running cat move holds the countdown, and a merge resets it. The later
 * tests draw many boxes to see which kinds come out, and merge up to a new kind to check the
 * pop-up and the ad request.
 */
#include <gtest/gtest.h>

#include <vector>

#include <array>
#include <map>
#include <set>

#include "board/Cat.h"
#include "board/Map.h"
#include "foundation/Pool.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "progression/BoxProduction.h"
#include "progression/Levels.h"
#include "shell/UI.h"
#include "state/AchievementData.h"
#include "state/GameData.h"
#include "support/AssetEdit.h"
#include "support/GameHarness.h"

namespace {

// A production time of 10 s and 3 s per tap; no surprise boxes unless a test asks.
class ProductionTest : public ::testing::Test {
  protected:
    void SetUp() override { Configure(0); }

    void Configure(int rateCatChance) {
        TestSupport::EditAsset(game.folders(), "GameConfig", [&](nlohmann::ordered_json& json) {
            json["valueConfig"]["catProduceTime"] = 10;
            json["valueConfig"]["progressCatPerClick"] = 3;
            json["valueConfig"]["rateCatChance"] = rateCatChance;
        });
    }

    UI& ui() { return game.ui(); }
    BoxProduction& production() { return game.production(); }
    Levels& levels() { return game.levels(); }
    const std::string& shown() { return ui().progressDisplayer->text(); }
    int taps() { return AchievementData::instance().tapBoxProgress(); }

    TestSupport::GameHarness game;
};

struct CountdownCase {
    float value;
    const char* text;
    float fill;
};

// The number is rounded half to even: 2.5 gives 2, while 3.5 gives 4. The bar is 1 - value / 10
// held within 0 and 1, so 2.5 gives 0.75, -2.5 gives 1 rather than 1.25, and 12.5 gives 0 rather
// than -0.25. -0.4 must read "0", without a minus sign.
TEST_F(ProductionTest, CountdownShowsTheEvenRoundedNumberAndTheShareThatHasRun) {
    game.Start();
    const CountdownCase cases[] = {
        {2.5f, "2", 0.75f},  {3.5f, "4", 0.65f},  {-2.5f, "-2", 1.0f},
        {-1.5f, "-2", 1.0f}, {0.4f, "0", 0.96f},  {-0.4f, "0", 1.0f},
        {9.6f, "10", 0.04f}, {10.0f, "10", 0.0f}, {12.5f, "12", 0.0f},
    };
    for (const CountdownCase& c : cases) {
        production().SetCountdown(c.value);
        EXPECT_EQ(production().countdown(), c.value);
        EXPECT_EQ(shown(), c.text) << c.value;
        EXPECT_NEAR(ui().progressFiller->fillAmount(), c.fill, 1e-6f) << c.value;
    }
}

TEST_F(ProductionTest, StartsWithTheFullTimeAndAnEmptyBar) {
    game.Start();
    EXPECT_EQ(shown(), "10");
    EXPECT_FALSE(ui().progressFullDisplayer->enabled());
    game.driver().Seconds(4.0f);
    EXPECT_EQ(shown(), "6");
    EXPECT_NEAR(ui().progressFiller->fillAmount(), 0.4f, 0.01f);
    EXPECT_TRUE(GameData::instance().catDatas.empty());
}

// Spaces 0 and 2 are taken, so the first free one is 1. The two waits bracket the 10 s: nothing
// has dropped at 9.9 s, and the box is there at 10.1 s.
TEST_F(ProductionTest, BoxDropsOnTheFirstFreeSpaceWhenTheTimeRunsOut) {
    game.Seed({{0, 3, true, false}, {2, 4, true, false}});
    game.Start();
    game.driver().Seconds(9.9f);
    EXPECT_EQ(GameData::instance().catDatas.size(), 2u);
    game.driver().Seconds(0.2f);
    ASSERT_NE(game.catOn(1), nullptr);
    EXPECT_EQ(game.catOn(1)->data, (CatRecord{1, 0, false, false}));
    EXPECT_EQ(GameData::instance().catDatas.size(), 3u);
    EXPECT_EQ(shown(), "10");
}

// 1.5 - 3 leaves -1.5, which rounds to the even -2. The tap just lowers the countdown; the drop
// comes with the next frame, which also starts the full time again.
TEST_F(ProductionTest, TapPastZeroShowsTheNegativeNumberUntilTheNextStepDropsTheBox) {
    game.Start();
    production().SetCountdown(1.5f);
    ui().Tap();
    EXPECT_EQ(shown(), "-2");
    EXPECT_EQ(game.catOn(0), nullptr); // a tap never drops a box by itself
    game.driver().Frames(1);
    ASSERT_NE(game.catOn(0), nullptr);
    EXPECT_EQ(game.catOn(0)->data, (CatRecord{0, 0, false, false}));
    EXPECT_EQ(shown(), "10");
    EXPECT_NEAR(ui().progressFiller->fillAmount(), 0.0f, 0.01f);
}

// The pooled click effects that are switched on.
std::vector<Engine::GameObject*> ActiveClickEffects() {
    Wenlo::Pool& pool = *Wenlo::Pool::instance();
    std::vector<Engine::GameObject*> active;
    // poolHolder maps an effect's name to its index in poolList. at() throws for a name that is
    // not pooled, so a renamed effect fails the test instead of counting as none.
    for (const auto& copy : pool.poolList[static_cast<size_t>(pool.poolHolder.at("ClickEffect"))])
        if (copy && copy->activeSelf()) active.push_back(copy.get());
    return active;
}

TEST_F(ProductionTest, TapTakesItsSecondsOffCountsSoundsAndRipplesUnderThePointer) {
    game.Start();
    ASSERT_TRUE(ActiveClickEffects().empty());
    ASSERT_TRUE(game.Click("TapButton"));
    EXPECT_NEAR(production().countdown(), 7.0f, 0.1f);
    EXPECT_EQ(taps(), 1);
    EXPECT_EQ(game.driver().CountSound("tapbox"), 1);
    auto effects = ActiveClickEffects();
    ASSERT_EQ(effects.size(), 1u);
    std::array<glm::vec3, 4> corners;
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the button's centre, where the
    // effect is expected.
    game.driver().scene().Find("TapButton")->transform().rectTransform()->GetWorldCorners(corners);
    glm::vec3 at = effects[0]->transform().position();
    EXPECT_NEAR(at.x, (corners[0].x + corners[2].x) * 0.5f, 0.01f);
    EXPECT_NEAR(at.y, (corners[0].y + corners[2].y) * 0.5f, 0.01f);
}

// No frame runs between the taps, so the countdown is exactly 9 - 3 - 3 = 3.
TEST_F(ProductionTest, TwoTapsInOneFrameTakeTwiceTheSecondsAndCountTwo) {
    game.Start();
    production().SetCountdown(9.0f);
    ui().Tap();
    ui().Tap();
    EXPECT_FLOAT_EQ(production().countdown(), 3.0f);
    EXPECT_EQ(taps(), 2);
    EXPECT_EQ(game.driver().CountSound("tapbox"), 2);
}

// Six unlocked spaces, all taken; the cats on 0 and 1 can merge.
class FullBoardTest : public ProductionTest {
  protected:
    // The base SetUp has to come first, since it edits the config that Start then runs with. Kinds
    // 2 to 5 occur once each, so no other pair can merge.
    void SetUp() override {
        ProductionTest::SetUp();
        game.Seed({{0, 1, true, false},
                   {1, 1, true, false},
                   {2, 2, true, false},
                   {3, 3, true, false},
                   {4, 4, true, false},
                   {5, 5, true, false}});
        game.Start();
    }
};

TEST_F(FullBoardTest, ShowsTheBoardFullTextAndAFullBarAndTheCountdownStandsStill) {
    EXPECT_TRUE(ui().progressFullDisplayer->enabled());
    EXPECT_EQ(shown(), "Board full!");
    EXPECT_FLOAT_EQ(ui().progressFiller->fillAmount(), 1.0f);
    // 12 s is longer than the 10 s production time, so a countdown that still ran would have
    // shown.
    game.driver().Seconds(12.0f);
    EXPECT_EQ(production().countdown(), 10.0f);
    EXPECT_EQ(shown(), "Board full!");
    EXPECT_EQ(GameData::instance().catDatas.size(), 6u);
}

// Four taps would take 4 * 3 = 12 s, more than the full 10, so a tap that leaked into the held
// countdown would show as a lower number.
TEST_F(FullBoardTest, TapCountsButTheCountdownKeepsShowingTheBoardIsFull) {
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(game.Click("TapButton"));
        EXPECT_EQ(shown(), "Board full!") << "after tap " << i + 1;
        EXPECT_EQ(production().countdown(), 10.0f) << "after tap " << i + 1;
        EXPECT_FLOAT_EQ(ui().progressFiller->fillAmount(), 1.0f) << "after tap " << i + 1;
    }
    EXPECT_EQ(taps(), 4);
    EXPECT_EQ(game.driver().CountSound("tapbox"), 4);
    game.driver().Seconds(2.0f);
    EXPECT_EQ(GameData::instance().catDatas.size(), 6u);
    EXPECT_TRUE(ui().progressFullDisplayer->enabled());
}

// The tap beforehand must not shorten the new countdown: the merge starts it at 10, not 7.
// Dragging 0 onto 1 empties space 0, where the box lands after 10 s and fills the board again.
TEST_F(FullBoardTest, MergeShowsTheFullTimeAndRestartsProduction) {
    ui().Tap();
    game.Drag(0, 1);
    EXPECT_FALSE(ui().progressFullDisplayer->enabled());
    EXPECT_EQ(shown(), "10");
    game.driver().Seconds(9.9f);
    EXPECT_EQ(game.catOn(0), nullptr);
    game.driver().Seconds(0.2f);
    ASSERT_NE(game.catOn(0), nullptr);
    EXPECT_EQ(game.catOn(0)->data, (CatRecord{0, 0, false, false}));
    EXPECT_TRUE(ui().progressFullDisplayer->enabled()); // full again
    EXPECT_EQ(shown(), "Board full!");
}

TEST_F(ProductionTest, MergeWhileRunningResetsTheCountdownToTheFullTime) {
    game.Seed({{0, 1, true, false}, {1, 1, true, false}});
    game.Start();
    game.driver().Seconds(4.0f);
    ASSERT_EQ(shown(), "6");
    game.Drag(0, 1);
    EXPECT_EQ(shown(), "10");
    EXPECT_NEAR(production().countdown(), 10.0f, 0.02f);
}

TEST_F(ProductionTest, CatMoveHoldsProductionAndIgnoresTaps) {
    game.Seed({{0, 1, true, false}});
    game.Start();
    game.Drag(0, 3);
    ASSERT_TRUE(game.map().catMoveRunning());
    float before = production().countdown();
    // A copy, since shown() returns a reference and the label's text may change during the loop.
    std::string text = shown();
    size_t sounds = game.driver().backend().sounds.size();
    int frames = 0;
    // The limit of 600 frames ends the loop if the move does not finish; the check on frames below
    // makes sure that the hold was tried over more than one.
    for (; game.map().catMoveRunning() && frames < 600; ++frames) {
        ui().Tap();
        game.driver().Frames(1);
    }
    EXPECT_GT(frames, 1);
    EXPECT_EQ(production().countdown(), before);
    EXPECT_EQ(shown(), text);
    EXPECT_EQ(taps(), 0);
    EXPECT_EQ(game.driver().backend().sounds.size(), sounds);
    game.driver().Frames(1);
    EXPECT_LT(production().countdown(), before);
}

// Drops `count` boxes, each on the same emptied space, and returns the records they made.
std::vector<CatRecord> DropBoxes(TestSupport::GameHarness& game, int count) {
    std::vector<CatRecord> made;
    for (int i = 0; i < count; ++i) {
        game.production().SetCountdown(0.0f);
        game.production().Produce();
        Cat* box = game.catOn(0);
        if (!box) break;
        made.push_back(box->data);
        // Disposing of the box frees space 0, so the next one lands there again; otherwise
        // catOn(0) would keep finding the first box.
        box->Dispose();
        if (i % 50 == 49) game.driver().Frames(1);
    }
    return made;
}

struct DrawCase {
    int rateCatChance;
    int unlockedCat;
    std::set<int> kinds;
};

// A chance of 0 gives plain boxes of kind 0, and 100 gives surprise boxes throughout. Their kinds
// run from 1 to unlockedCat - 1, but kind 1 can come from the start: 5 gives 1 to 4, while 0, 1
// and 2 each give just 1.
TEST(SurpriseBoxDraw, KindsComeFromOneToBelowTheHighestReached) {
    const DrawCase cases[] = {
        {0, 5, {0}},   {100, 0, {1}},    {100, 1, {1}},
        {100, 2, {1}}, {100, 3, {1, 2}}, {100, 5, {1, 2, 3, 4}},
    };
    for (const DrawCase& c : cases) {
        TestSupport::GameHarness game;
        TestSupport::EditAsset(game.folders(), "GameConfig", [&](nlohmann::ordered_json& json) {
            json["valueConfig"]["rateCatChance"] = c.rateCatChance;
        });
        GameData::instance().unlockedCat = c.unlockedCat;
        game.Start();
        Engine::Random::Seed(7);
        std::map<int, int> seen;
        for (const CatRecord& record : DropBoxes(game, 400)) {
            ++seen[record.catId];
            EXPECT_FALSE(record.isUnboxed);
            EXPECT_EQ(record.isSurpriseBox, record.catId != 0);
        }
        std::set<int> kinds;
        for (const auto& [kind, count] : seen) {
            kinds.insert(kind);
            // Every kind of the range comes with about the same chance.
            EXPECT_GT(count, 400 / static_cast<int>(c.kinds.size()) / 2) << kind;
        }
        EXPECT_EQ(kinds, c.kinds) << c.rateCatChance << " " << c.unlockedCat;
    }
}

class NewKindTest : public ::testing::Test {
  protected:
    // Merges two cats of kind `kind` on spaces 0 and 1, reaching kind + 1 for the first time.
    void Reach(int kind) {
        // The merged kind must count as reached already, so that kind + 1 is the next new one.
        GameData::instance().unlockedCat = kind;
        game.Seed({{0, kind, true, false}, {1, kind, true, false}});
        game.Start();
        game.Drag(0, 1);
        ASSERT_EQ(GameData::instance().unlockedCat, kind + 1);
    }
    bool AdsLineLogged() {
        for (const auto& entry : Engine::Debug::Entries())
            if (entry.text.starts_with("Current unlocked cat:")) return true;
        return false;
    }

    TestSupport::GameHarness game;
};

// Reach(2) makes kind 3, short of the 5 that ads need, so the log line appears in place of a
// request.
TEST_F(NewKindTest, BelowTheThresholdShowsThePopupAndLogsTheLine) {
    Reach(2);
    UI& ui = game.ui();
    EXPECT_TRUE(ui.newCatUI->activeSelf());
    EXPECT_EQ(ui.newCatType->sprite, "cats/cat_03");
    EXPECT_EQ(ui.newCatDisplayer->text(), "Yarn Tumbler");
    EXPECT_EQ(game.driver().CountSound("newthing"), 1);
    EXPECT_EQ(
        game.driver().CountLogged("Current unlocked cat:3, need unlock cat to: 5 to show ads."), 1);
}

// Reach(4) makes kind 5, and the threshold itself already counts.
TEST_F(NewKindTest, FromTheThresholdOnAnInterstitialIsRequested) {
    Reach(4);
    EXPECT_TRUE(game.ui().newCatUI->activeSelf());
    EXPECT_EQ(game.ui().newCatDisplayer->text(), "Nap Captain");
    EXPECT_FALSE(AdsLineLogged());
    // The ad adapter took the request; its first interstitial is still loading.
    EXPECT_EQ(game.driver().CountLogged("INTERSTITIAL wasn't loaded.SampleInterstitial("
                                        "purr-app-pub-0000000000000000/10000003, loading)"),
              1);
}

TEST_F(NewKindTest, ClosingThePopupHidesItWithAClick) {
    Reach(1);
    int clicks = game.driver().CountSound("btn");
    ASSERT_TRUE(game.Click("NewCatOkButton"));
    EXPECT_FALSE(game.ui().newCatUI->activeSelf());
    EXPECT_EQ(game.driver().CountSound("btn"), clicks + 1);
}

// Merging two of kind 1 makes kind 2, below the 4 reached already.
TEST_F(NewKindTest, AKindReachedBeforeShowsNoPopup) {
    GameData::instance().unlockedCat = 4;
    game.Seed({{0, 1, true, false}, {1, 1, true, false}});
    game.Start();
    game.Drag(0, 1);
    EXPECT_FALSE(game.ui().newCatUI->activeSelf());
    EXPECT_EQ(game.driver().CountSound("newthing"), 0);
    EXPECT_FALSE(AdsLineLogged());
}

} // namespace
