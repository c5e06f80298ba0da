/*
 * Runs the game in a harness and checks how achievement rows show progress, pay out and move to
 * their next level. A test first edits the GameConfig asset and presets the shared AchievementData
 * and GameData records, then starts the game, because the first drawing of the rows works from
 * those values. After that it changes a count, plays on the board or claims a reward, and reads
 * the row's texts, bar and button. Tests that go through several cases build a new harness for
 * each one, so no count or coin carries over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>

#include "features/AchievementIdentity.h"
#include "features/AchievementManager.h"
#include "foundation/String.h"
#include "platform/Button.h"
#include "shell/ScreenControls.h"
#include "shell/UI.h"
#include "state/AchievementData.h"
#include "state/GameData.h"
#include "support/AssetEdit.h"
#include "support/GameHarness.h"

namespace {

using Json = nlohmann::ordered_json;

// The order of the pairs is the order of the levels: Ladder({{10, 700}, {25, 900}}) asks for 10 at
// level 0 and pays 700, then asks for 25 at level 1 and pays 900.
Json Ladder(std::initializer_list<std::pair<int, int>> levels) {
    Json list = Json::array();
    for (auto [requirement, reward] : levels)
        list.push_back({{"requirement", requirement}, {"reward", reward}});
    return list;
}

// Looks a row up by the name of its game object. An unknown name throws with that name in the
// message, so callers can use the reference without a null check.
AchievementIdentity& Row(const char* name) {
    for (const auto& ref : AchievementManager::instance->achievementBases)
        if (ref->gameObject().name() == name) return ref->identity();
    throw std::runtime_error(std::string("no row ") + name);
}

// Presses and releases the centre of the control that the path names (as scripts do).
bool ClickPath(TestSupport::GameHarness& game, const std::string& path) {
    ScreenControls::Found found = ScreenControls::Find(game.driver().scene(), path);
    // A missing, inactive or disabled control gives false here, so a caller must open the panel
    // that holds the control before clicking.
    if (!found.control || !found.control->isActiveAndEnabled()) return false;
    std::optional<glm::vec2> point = ScreenControls::ClickPoint(*found.control);
    if (!point) return false;
    game.driver().PressScreen(*point);
    // No frame runs between press and release, so both land on the same point of an unchanged
    // screen.
    game.driver().ReleaseScreen(*point);
    return true;
}

class AchievementsTest : public ::testing::Test {
  protected:
    // Replaces the ladder of one entry and leaves its other settings alone; a null description or
    // lockIcon keeps what the asset already has. Call it before game.Start(), as the tests here
    // do.
    void Configure(const char* entry, const Json& ladder, const char* description = nullptr,
                   const char* lockIcon = nullptr) {
        TestSupport::EditAsset(game.folders(), "GameConfig", [&](Json& json) {
            Json& av = json["archivementData"][entry];
            av["archivements"] = ladder;
            if (description) av["description"] = description;
            if (lockIcon) av["lockIcon"] = lockIcon;
        });
    }
    // Suits only a row that still has a level to reach, since it demands an active group. The row
    // is looked up again on each call, and its name is added to each failure.
    void ExpectRow(const char* name, const std::string& progress, float fill, bool claimable) {
        AchievementIdentity& row = Row(name);
        EXPECT_TRUE(row.achievementGroup->activeSelf()) << name;
        EXPECT_EQ(row.requirementDisplayer->text(), progress) << name;
        EXPECT_FLOAT_EQ(row.progressFiller->fillAmount(), fill) << name;
        EXPECT_EQ(row.claimReward->interactable, claimable) << name;
    }

    TestSupport::GameHarness game;
};

// Ties a row's object name to its config key and its counter, so one test body can cover several
// achievements. The accessors are functions because the record has to be fetched when they are
// called, after the harness for that case exists.
struct CounterCase {
    const char* row;
    const char* entry;
    std::function<void(int32_t)> set;
    std::function<int32_t()> progress;
    std::function<int32_t()> level;
};

AchievementData& Record() {
    return AchievementData::instance();
}

const CounterCase counters[] = {
    {"AVBuyCat", "buyCat", [](int32_t v) { Record().SetBuyCatProgress(v); },
     [] { return Record().buyCatProgress(); }, [] { return Record().buyCatLevel; }},
    {"AVFuseCat", "fuseCat", [](int32_t v) { Record().SetFuseCatProgress(v); },
     [] { return Record().fuseCatProgress(); }, [] { return Record().fuseCatLevel; }},
    {"AVOpenBox", "openBox", [](int32_t v) { Record().SetOpenBoxProgress(v); },
     [] { return Record().openBoxProgress(); }, [] { return Record().openBoxLevel; }},
    {"AVTapBox", "tapBox", [](int32_t v) { Record().SetTapBoxProgress(v); },
     [] { return Record().tapBoxProgress(); }, [] { return Record().tapBoxLevel; }},
};

// Uses a count of 12 against a requirement of 10. The row shows 10/10, not 12/10, and after the
// claim the count is 0, not 2: the surplus is lost rather than carried to the level that needs 25.
TEST(Achievements, ACountAboveTheRequirementShowsItFullAndPaysTheLevelOnceThenRestarts) {
    for (const CounterCase& c : counters) {
        TestSupport::GameHarness fresh;
        TestSupport::EditAsset(fresh.folders(), "GameConfig", [&](Json& json) {
            json["archivementData"][c.entry]["archivements"] = Ladder({{10, 700}, {25, 900}});
            json["archivementData"][c.entry]["description"] = "Do it # times";
        });
        fresh.Start();
        // The pointer is kept across the claim on purpose: the same row object must go on to show
        // the next level.
        AchievementIdentity* row = &Row(c.row);
        c.set(12); // the record's write redraws the row
        EXPECT_EQ(row->requirementDisplayer->text(), "10/10") << c.row;
        EXPECT_FLOAT_EQ(row->progressFiller->fillAmount(), 1.0f) << c.row;
        EXPECT_TRUE(row->claimReward->interactable) << c.row;
        EXPECT_EQ(row->rewardDisplayer->text(), Wenlo::String::toCurrency(700, UI::formatters));

        // The balance is read before the claim so that the checks measure the payment alone,
        // whatever the game starts with.
        const double coins = GameData::instance().coin();
        AchievementManager::instance->OpenAchievements();
        ASSERT_TRUE(ClickPath(fresh, std::string(c.row) + "/ClaimButton")) << c.row;
        EXPECT_EQ(GameData::instance().coin(), coins + 700) << c.row;
        EXPECT_EQ(c.progress(), 0) << c.row << ": the count restarts for the next level";
        EXPECT_EQ(c.level(), 1) << c.row;
        EXPECT_EQ(row->requirementDisplayer->text(), "0/25") << c.row;
        EXPECT_EQ(row->questDescDisplayer->text(), "Do it 25 times") << c.row;
        EXPECT_FALSE(row->claimReward->interactable) << c.row;
        EXPECT_EQ(fresh.driver().CountSound("buyitem"), 1) << c.row;

        // The click is still delivered, because ClickPath looks at active and enabled, not at
        // interactable. The unchanged balance is what proves that the row refused it.
        ASSERT_TRUE(ClickPath(fresh, std::string(c.row) + "/ClaimButton"));
        EXPECT_EQ(GameData::instance().coin(), coins + 700) << c.row << ": paid once";
    }
}

// Unlike the counters, this ladder measures a state that claiming doesn't use up. With best kind
// 6, the thresholds 3 and 5 can be claimed one after the other, and 8 leaves the bar at 6/8 =
// 0.75.
TEST_F(AchievementsTest, TheCatKindLadderComparesTheBestKindWithEachThresholdAndResetsNothing) {
    Configure("reachCat", Ladder({{3, 100}, {5, 200}, {8, 400}}));
    GameData::instance().unlockedCat = 6;
    game.Start();
    ExpectRow("AVReachCat", "3/3", 1.0f, true); // 6 of 3: the bar stops full
    // Index 3 is the place of the cat kind row in the manager's list, so this test depends on that
    // order. Claim() is called directly, which needs no open panel.
    AchievementManager::instance->achievementBases[3]->Claim();
    ExpectRow("AVReachCat", "5/5", 1.0f, true);
    AchievementManager::instance->achievementBases[3]->Claim();
    ExpectRow("AVReachCat", "6/8", 0.75f, false);
    EXPECT_EQ(GameData::instance().unlockedCat, 6);
    EXPECT_EQ(AchievementData::instance().reachCatLevel, 2);
    // 100 + 200 from the two claimed levels; the 400 for threshold 8 is not paid. The sum also
    // relies on the game starting with no coins.
    EXPECT_EQ(GameData::instance().coin(), 300);
}

TEST_F(AchievementsTest, RowsRedrawWhenTheirOwnEventsHappenInPlay) {
    Configure("tapBox", Ladder({{20, 100}}));
    Configure("reachLevel", Ladder({{1, 100}}));
    GameData::instance().experience = 14; // one merge of kind 0 short of level 2
    // Two opened cats of kind 0 on spaces 0 and 1, ready for the one merge that supplies the
    // missing experience.
    game.Seed({{0, 0, true, false}, {1, 0, true, false}});
    game.Start();
    ExpectRow("AVReachLevel", "0/1", 0.0f, false);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(game.Click("TapButton"));
    // Three taps of 20 give 3 / 20 = 0.15. Nothing in the test asks the row to redraw, so the new
    // text shows that the taps themselves did.
    ExpectRow("AVTapBox", "3/20", 0.15f, false);
    game.Drag(0, 1);
    game.driver().Seconds(2.0f); // the experience flies to the bar
    // The stored level counts from 0, so it is 1 once level 2 is reached, and that meets the
    // requirement of 1.
    ASSERT_EQ(GameData::instance().level, 1);
    ExpectRow("AVReachLevel", "1/1", 1.0f, true);
}

TEST_F(AchievementsTest, ALadderDoneOrEmptyShowsTheClearedTextWithoutItsGroup) {
    Configure("openBox", Ladder({{10, 100}, {20, 200}}));
    Configure("buyCat", Json::array());
    // The ladder has steps 0 and 1, so level 2 stands one past the end. The empty ladder of buyCat
    // is past its end already at level 0, and both must lead to the same display.
    AchievementData::instance().openBoxLevel = 2;
    game.Start();
    const std::string cleared = GameConfig::instance()->achievementData.clearAchievementLabel;
    for (const char* name : {"AVOpenBox", "AVBuyCat"}) {
        AchievementIdentity& row = Row(name);
        EXPECT_FALSE(row.achievementGroup->activeSelf()) << name;
        EXPECT_EQ(row.questDescDisplayer->text(), cleared) << name;
        EXPECT_FALSE(row.questNameDisplayer->text().empty()) << name;
    }
    // A write to the count redraws the row even when no level is left. The redraw must cope with a
    // level beyond the ladder and keep the group hidden.
    AchievementData::instance().SetOpenBoxProgress(50);
    EXPECT_FALSE(Row("AVOpenBox").achievementGroup->activeSelf());
}

struct PatternCase {
    const char* description;
    const char* shown;
};

// Each # becomes the number 40, whether it stands first, alone or twice, and a description without
// one is shown unchanged.
TEST(Achievements, ThePatternIsReplacedByTheRequirementEverywhereItStands) {
    const PatternCase cases[] = {
        {"Merge # cats", "Merge 40 cats"},
        {"# merges, then # more", "40 merges, then 40 more"},
        {"#", "40"},
        {"Merge lots of cats", "Merge lots of cats"},
    };
    for (const PatternCase& c : cases) {
        TestSupport::GameHarness fresh;
        TestSupport::EditAsset(fresh.folders(), "GameConfig", [&](Json& json) {
            json["archivementData"]["fuseCat"]["archivements"] = Ladder({{40, 1}});
            json["archivementData"]["fuseCat"]["description"] = c.description;
        });
        fresh.Start();
        // Index 1 is the row of the fuseCat entry edited above; another order of the list would
        // read a different row.
        EXPECT_EQ(AchievementManager::instance->achievementBases[1]
                      ->identity()
                      .questDescDisplayer->text(),
                  c.shown);
    }
}

// The overlay flag is about lockedIcon, while sprite and color are about lockIcon. They are
// checked apart because the lock image is set up even when the overlay is off.
struct LockCase {
    int32_t level;
    const char* lockIcon;
    bool overlay;
    const char* sprite;
    Engine::Color color;
};

// The second case draws the achievement's own icon in black in place of a lock image. The third
// shows that one claimed level is enough to remove the overlay.
TEST(Achievements, TheLockShowsOnlyAtLevelZeroAndFallsBackToABlackIcon) {
    const LockCase cases[] = {
        {0, "ui/icon_lock", true, "ui/icon_lock", Engine::Colors::white},
        {0, "", true, "ui/icon_tap", Engine::Colors::black},
        {1, "ui/icon_lock", false, "ui/icon_lock", Engine::Colors::white},
    };
    for (const LockCase& c : cases) {
        TestSupport::GameHarness fresh;
        TestSupport::EditAsset(fresh.folders(), "GameConfig", [&](Json& json) {
            json["archivementData"]["tapBox"]["icon"] = "ui/icon_tap";
            json["archivementData"]["tapBox"]["lockIcon"] = c.lockIcon;
        });
        // Set before Start() so that the first drawing of the row already sees this level.
        AchievementData::instance().tapBoxLevel = c.level;
        fresh.Start();
        AchievementIdentity& row = AchievementManager::instance->achievementBases[5]->identity();
        EXPECT_EQ(row.lockedIcon->enabled(), c.overlay) << c.level << c.lockIcon;
        EXPECT_EQ(row.lockIcon->sprite, c.sprite);
        EXPECT_EQ(row.lockIcon->color, c.color);
        EXPECT_EQ(row.icon->sprite, "ui/icon_tap");
    }
}

TEST_F(AchievementsTest, ThePanelOpensFromTheMenuAndCloses) {
    game.Start();
    ASSERT_TRUE(game.Click("MenuButton"));
    game.driver().Frames(20);
    // Counted after the menu's own click, so the two added sounds at the end belong to opening and
    // closing the panel.
    const int clicks = game.driver().CountSound("btn");
    ASSERT_TRUE(game.Click("AchievementsButton"));
    EXPECT_TRUE(AchievementManager::instance->achievementHandler->activeSelf());
    ASSERT_TRUE(game.Click("CloseAchievementsButton"));
    EXPECT_FALSE(AchievementManager::instance->achievementHandler->activeSelf());
    EXPECT_EQ(game.driver().CountSound("btn"), clicks + 2);
}

} // namespace
