/*
 * Checks the auto play feature, which taps, opens boxes, merges pairs and closes popups, each on a
 * timer of its own. A test slows the activities it doesn't study to a rate they can't reach,
 * switches auto play on in GameData and steps the game frame by frame. Merging takes several
 * ticks: one finds a pair, a later one starts the drag, and the drag then moves in steps until the
 * drop merges the cats. The last tests run whole games, including a restart from the saved record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "board/Cat.h"
#include "board/Map.h"
#include "board/Space.h"
#include "features/AutoPlay.h"
#include "state/AchievementData.h"
#include "state/GameData.h"
#include "support/AssetEdit.h"
#include "support/GameFolders.h"
#include "support/GameHarness.h"

namespace {

using Json = nlohmann::ordered_json;
// A rate in seconds that no test run comes near, so an activity left at this value stays idle.
constexpr float never = 1.0e9f;

// With these defaults a test names only the activity it needs: {.work = 0.5f} leaves merging,
// unboxing and popup closing idle.
struct Rates {
    float merge = never;
    float mergeSpeed = 8;
    float unbox = never;
    float work = never;
    float popup = never;
};

// Replaces the whole autoData object, so all five rates have to be given. It must run before
// Start() for the game to use them.
void SetRates(TestSupport::GameHarness& game, const Rates& rates) {
    TestSupport::EditAsset(game.folders(), "GameConfig", [&](Json& json) {
        json["autoData"] = {{"mergeUpdateRate", rates.merge},
                            {"mergeSpeed", rates.mergeSpeed},
                            {"unboxUpdateRate", rates.unbox},
                            {"workUpdateRate", rates.work},
                            {"closePopupUpdateRate", rates.popup}};
    });
}

AutoPlay& autoPlay() {
    return *AutoPlay::instance;
}

// The work activity shows itself through the tap count, so this number tells how often it has
// acted.
int32_t Taps() {
    return AchievementData::instance().tapBoxProgress();
}

struct TapCase {
    float frameTime;
    float rate;
    int frames;
    int32_t taps;
    const char* why;
};

// In the last case a frame of 0.1 s covers the rate of 0.05 s twice, yet 7 frames give 7 taps and
// not 14: time left over doesn't lead to a second action in the same frame.
TEST(AutoPlayTimers, AnActivityActsOnceItsTimerReachesTheRateAtMostOncePerFrame) {
    const TapCase cases[] = {
        {0.1f, 0.5f, 20, 4, "every 5th frame: 2 s of frames tap 4 times"},
        {0.2f, 0.5f, 9, 3, "0.2, 0.4, 0.6 acts: every 3rd frame"},
        {0.1f, 0.05f, 7, 7, "a rate below the frame time acts once a frame"},
    };
    for (const TapCase& c : cases) {
        TestSupport::GameHarness game(c.frameTime);
        SetRates(game, {.work = c.rate});
        GameData::instance().enableAutoPlay = true;
        game.Start(); // its first frame already counts
        // One less, because Start() has run a frame: 20 counted frames are that one plus 19.
        game.driver().Frames(c.frames - 1);
        EXPECT_EQ(Taps(), c.taps) << c.why;
    }
}

TEST(AutoPlayTimers, WhileOffNothingActsAndTheTimersKeepTheirValues) {
    TestSupport::GameHarness game(0.1f);
    // 0.35 lies between three and four frames of 0.1 s, so small rounding errors in the summed
    // timer can't change the frame on which it acts.
    SetRates(game, {.merge = 0.35f, .work = 0.35f});
    GameData::instance().enableAutoPlay = true;
    game.Start();
    game.driver().Frames(2); // 0.3 s on every timer, nothing acted yet
    GameData::instance().enableAutoPlay = false;
    // These 3 s would be enough for several actions if the timers were still running.
    game.driver().Frames(30);
    EXPECT_EQ(Taps(), 0);
    EXPECT_FLOAT_EQ(autoPlay().workTimer, 0.3f);
    EXPECT_FLOAT_EQ(autoPlay().mergeTimer, 0.3f);
    GameData::instance().enableAutoPlay = true;
    // The kept 0.3 s plus this frame make 0.4 s, which passes 0.35. Had the timer been reset, it
    // would stand at 0.1 s and no tap would follow.
    game.driver().Frames(1);
    EXPECT_EQ(Taps(), 1) << "the next frame on completes the interval";
}

struct PairCase {
    std::vector<int32_t> kinds; // on spaces 0, 1, ... in list order; -1 is the last kind
    int start;
    int target;
    const char* why;
};

// The order of the list decides, not the height of the kind: for 5, 3, 5, 3 the pair is 0 and 2,
// although 1 and 3 match as well.
TEST(AutoPlayPairs, TheSearchTakesTheFirstKindWithAPartnerInListOrder) {
    const PairCase cases[] = {
        {{3, 5, 3}, 0, 2, "the first cat and the next of its kind"},
        {{5, 3, 5, 3}, 0, 2, "the first kind with a partner wins"},
        {{2, 4, 4}, 1, 2, "kind 2 has no partner and is skipped"},
        {{-1, -1, 4, 4}, 2, 3, "two cats of the last kind never merge and are not paired"},
    };
    for (const PairCase& c : cases) {
        TestSupport::GameHarness game;
        // The number of kinds comes from the game's data, so the table writes -1 for the last one
        // and it is resolved here.
        const int32_t last = TestSupport::GameHarness::Kinds() - 1;
        SetRates(game, {.merge = 0.05f});
        std::vector<CatRecord> board;
        for (size_t i = 0; i < c.kinds.size(); ++i)
            board.emplace_back(static_cast<int32_t>(i), c.kinds[i] < 0 ? last : c.kinds[i], true,
                               false);
        game.Seed(board);
        GameData::instance().unlockedCat = last;
        GameData::instance().enableAutoPlay = true;
        game.Start();
        // Stops on the very frame that sets the target, since later frames would start the drag
        // and hide the state checked below. The limit of 10 turns a search that finds nothing into
        // a failure instead of an endless loop.
        for (int i = 0; i < 10 && !autoPlay().target; ++i)
            game.driver().Frames(1);
        EXPECT_EQ(autoPlay().start.get(), game.catOn(c.start)) << c.why;
        EXPECT_EQ(autoPlay().target.get(), game.catOn(c.target)) << c.why;
        EXPECT_TRUE(game.driver().Logged("FOUND CAT")) << c.why;
        EXPECT_FALSE(autoPlay().isPlaying) << c.why << ": the drag waits for the next tick";
    }
}

// Two cats of kind 3 on spaces 0 and 1, a merge tick every 0.1 s and frames of 0.05 s.
class AutoDrag : public ::testing::Test {
  protected:
    void Start() {
        SetRates(game, {.merge = 0.1f, .mergeSpeed = speed});
        game.Seed({{0, 3, true, false}, {1, 3, true, false}});
        GameData::instance().unlockedCat = 3;
        GameData::instance().enableAutoPlay = true;
        game.Start();
        // Both positions are taken before the drag begins; afterwards the first cat is no longer
        // at its starting point.
        from = game.catOn(0)->transform().position();
        onto = game.catOn(1)->transform().position();
        while (!autoPlay().isPlaying)
            game.driver().Frames(1);
    }
    // Where the drag puts the cat after `steps` steps.
    glm::vec3 After(int steps) const {
        // A step covers 0.05 s * 2 = 0.1 units. The limit of 1 keeps the expected position on the
        // target once the distance is used up, as the last step is usually a partial one.
        float t = std::min(steps * 0.05f * speed / glm::distance(from, onto), 1.0f);
        return from + (onto - from) * t;
    }

    const float speed = 2.0f;
    TestSupport::GameHarness game{0.05f};
    glm::vec3 from{0.0f}, onto{0.0f};
};

TEST_F(AutoDrag, ADragTakesDistanceOverSpeedAndEndsWithTheMerge) {
    Start();
    Cat* dragged = game.catOn(0);
    // Rounded up because a partial step still takes a frame: a distance of 1.25 gives 12.5 and
    // therefore 13 steps.
    const int steps = static_cast<int>(std::ceil(glm::distance(from, onto) / speed / 0.05f));
    // The frame counts below subtract 4 from steps, so a shorter drag would make them meaningless.
    ASSERT_GT(steps, 4);
    // The first step runs with the tick, the next at the end of that frame.
    EXPECT_LT(glm::distance(dragged->transform().position(), After(2)), 1e-3f);
    game.driver().Frames(2);
    EXPECT_LT(glm::distance(dragged->transform().position(), After(4)), 1e-3f);
    // Start() left two steps done and two more followed, so these complete the count. The cat now
    // lies on its target but hasn't been dropped.
    game.driver().Frames(steps - 4);
    ASSERT_EQ(game.catOn(0), dragged) << "still on its way after " << steps - 1 << " steps";
    EXPECT_LT(glm::distance(dragged->transform().position(), onto), 1e-3f);
    game.driver().Frames(1);
    EXPECT_EQ(game.catOn(0), nullptr) << "dropped and merged at the step after arriving";
    ASSERT_NE(game.catOn(1), nullptr);
    // Two cats of kind 3 become one of kind 4 on the target's space.
    EXPECT_EQ(game.catOn(1)->data.catId, 4);
    EXPECT_FALSE(autoPlay().isPlaying);
}

TEST_F(AutoDrag, SwitchingOffMidDragFinishesTheDragButStartsNothingNew) {
    Start();
    game.driver().Frames(3);
    GameData::instance().enableAutoPlay = false;
    // Read after switching off, so any later change would mean that the timer still runs.
    const float mergeTimer = autoPlay().mergeTimer;
    const int found = game.driver().CountLogged("FOUND CAT");
    // 40 frames are 2 s, or 4 units at this speed, which leaves the drag time to reach its drop.
    game.driver().Frames(40);
    ASSERT_NE(game.catOn(1), nullptr);
    EXPECT_EQ(game.catOn(1)->data.catId, 4) << "the drag went on to its drop";
    EXPECT_EQ(game.catOn(0), nullptr);
    EXPECT_FALSE(autoPlay().isPlaying);
    EXPECT_EQ(autoPlay().mergeTimer, mergeTimer);
    EXPECT_EQ(game.driver().CountLogged("FOUND CAT"), found);
    EXPECT_EQ(Taps(), 0);
}

TEST(AutoPlayInPlay, TheMenuSwitchPlaysTheBoardRefusesPressesAndIsKeptForTheNextRun) {
    // Declared outside the block so that the saved bytes outlive the first game, which is gone
    // before the second is built.
    std::string saved;
    {
        TestSupport::GameHarness game;
        // Three unopened boxes of kind 0, the last a surprise box. SetRates isn't called here, so
        // the game plays at its configured rates.
        game.Seed({{0, 0, false, false}, {1, 0, false, false}, {2, 0, false, true}});
        game.Start();
        ASSERT_TRUE(game.Click("MenuButton"));
        game.driver().Frames(20);
        ASSERT_TRUE(game.Click("AutoPlayButton"));
        ASSERT_TRUE(GameData::instance().enableAutoPlay);
        game.driver().Frames(1);
        EXPECT_TRUE(autoPlay().switchDisplayer->activeSelf()) << "the menu shows it is on";
        ASSERT_TRUE(game.Click("MenuButton"));

        game.driver().PressWorld(glm::vec2(game.catOn(0)->transform().position()));
        game.driver().ReleaseWorld(glm::vec2(game.catOn(0)->transform().position()));
        EXPECT_TRUE(game.driver().Logged("Raycast is blocking, ignore player input"));
        EXPECT_FALSE(game.catOn(0)->Unboxed()) << "the player's press is refused";

        game.driver().Seconds(8.0f);
        // Boxes opened (the surprise box as the kind it holds, without the spinner), and
        // pairs merged with nobody's help.
        EXPECT_GE(AchievementData::instance().fuseCatProgress(), 1);
        EXPECT_GE(Taps(), 10);
        for (const CatRecord& record : GameData::instance().catDatas)
            EXPECT_FALSE(record.isSurpriseBox);
        // The game quits before its record is read, so the bytes are what a closed game leaves for
        // the next run.
        game.driver().Quit();
        saved = TestSupport::ReadBytes(game.folders().record("GameData"));
    }
    TestSupport::GameHarness next;
    // Written before Start(), which has to find auto play switched on in the record; nobody
    // presses the switch in this second game.
    TestSupport::WriteBytes(next.folders().record("GameData"), saved);
    next.Start();
    EXPECT_TRUE(GameData::instance().enableAutoPlay);
    next.driver().Seconds(1.0f);
    EXPECT_GE(Taps(), 1) << "auto play goes on after the restart";
}

TEST(AutoPlayInPlay, OpenPopupsAreClosedOnTheirTimer) {
    TestSupport::GameHarness game;
    SetRates(game, {.popup = 0.5f});
    GameData::instance().enableAutoPlay = true;
    game.Start();
    for (const auto& popup : autoPlay().popups)
        popup->SetActive(true);
    // With an empty list both loops would check nothing and the test would pass without any popup
    // being closed.
    ASSERT_FALSE(autoPlay().popups.empty());
    game.driver().Seconds(0.6f);
    for (const auto& popup : autoPlay().popups)
        EXPECT_FALSE(popup->activeSelf()) << popup->name();
}

} // namespace
