/*
 * Tests where a dragged cat ends up after its release: on an empty space, merged with or swapped
 * for another cat, or back home. A space is in reach when its drop point, a little off the space
 * itself, lies within a radius scaled by the layout. Among the spaces in reach the lowest index
 * wins, with boxes and locked spaces passed over. The cat travels to its place over several
 * frames, so the tests let the moves finish before they check where it landed.
 */
#include <gtest/gtest.h>

#include "board/Cat.h"
#include "board/Map.h"
#include "board/Space.h"
#include "state/GameData.h"
#include "support/GameHarness.h"

namespace {

using List = std::vector<CatRecord>;

struct ReachCase {
    glm::vec2 offset; // from space 2's drop point
    bool moves;
};

class DropRadius : public ::testing::TestWithParam<ReachCase> {};

// swapRadius 1 with a layout size of (0.8, 0.6): the radius is 0.7, strictly.
TEST_P(DropRadius, ScaledByTheMeanLayoutSizeAroundTheOffsetDropPoint) {
    TestSupport::GameHarness game;
    GameConfig& config = *GameConfig::instance();
    config.valueConfig.swapRadius = 1.0f;
    config.valueConfig.spaceDropOffset = 0.3f;
    config.mapFilter.filters[0].size = {0.8f, 0.6f};
    game.Seed({{5, 1, true, false}});
    game.Start();
    const glm::vec2 space = game.SpacePoint(2);
    // The offset of 0.3 is written out from the space's own point rather than taken from
    // DropPoint, so that the configured offset is itself under test.
    game.DragTo(5, space + glm::vec2(0.0f, 0.3f) + GetParam().offset);
    game.Settle();
    // Out of reach of space 2, the cat goes back to space 5 and its record is unchanged.
    const int landed = GetParam().moves ? 2 : 5;
    ASSERT_NE(game.catOn(landed), nullptr);
    EXPECT_EQ(GameData::instance().catDatas, (List{{landed, 1, true, false}}));
}

// (0.49, 0.49) is 0.693 away and (0.5, 0.5) is 0.707, so the reach is a circle, not a square. (0,
// -0.3) is the space's own point. (0.68, -0.3) is only 0.68 from that point but 0.743 from the
// drop point, so it fails: the distance must be taken from the drop point.
INSTANTIATE_TEST_SUITE_P(
    Board, DropRadius,
    ::testing::Values(ReachCase{{0.69f, 0.0f}, true}, ReachCase{{0.71f, 0.0f}, false},
                      ReachCase{{-0.69f, 0.0f}, true}, ReachCase{{0.49f, 0.49f}, true},
                      ReachCase{{0.5f, 0.5f}, false}, ReachCase{{0.0f, -0.3f}, true},
                      ReachCase{{0.68f, -0.3f}, false}));

class DropTarget : public ::testing::Test {
  protected:
    // A drop radius of 2.2 world units on the new-game layout: two rows are in reach.
    void Start(const List& cats) {
        GameConfig::instance()->valueConfig.swapRadius = 1.5f;
        game.Seed(cats);
        game.Start();
    }
    TestSupport::GameHarness game;
};

TEST_F(DropTarget, OfTwoSpacesInReachTheLowerIndexWinsNotTheNearer) {
    Start({{5, 1, true, false}});
    // One unit from space 2's drop point and farther from space 0's, yet within 2.2 of both; a
    // search for the nearest would land on 2.
    game.DragTo(5, game.DropPoint(2) + glm::vec2(0.0f, 1.0f));
    game.Settle();
    EXPECT_NE(game.catOn(0), nullptr);
    EXPECT_EQ(GameData::instance().catDatas, (List{{0, 1, true, false}}));
}

TEST_F(DropTarget, BoxesAreSkippedSoAFartherSpaceInReachIsChosen) {
    Start({{0, 1, false, false}, {5, 1, true, false}});
    // Space 0 is both nearer and lower in index, so only the box on it can send the cat on to
    // space 2.
    game.DragTo(5, game.DropPoint(0) - glm::vec2(0.0f, 1.0f));
    game.Settle();
    EXPECT_NE(game.catOn(2), nullptr);
    EXPECT_FALSE(game.catOn(0)->Unboxed());
    EXPECT_EQ(GameData::instance().catDatas, (List{{0, 1, false, false}, {2, 1, true, false}}));
}

TEST_F(DropTarget, SurpriseBoxesAreSkippedToo) {
    Start({{0, 1, false, true}, {5, 1, true, false}});
    game.DragTo(5, game.DropPoint(0) - glm::vec2(0.0f, 1.0f));
    game.Settle();
    EXPECT_NE(game.catOn(2), nullptr);
    EXPECT_EQ(GameData::instance().catDatas, (List{{0, 1, false, true}, {2, 1, true, false}}));
}

struct QuietCase {
    const char* name;
    int from;
    glm::vec2 world; // release point, relative to the dragged cat's own space
    bool onSpace6;   // released right on the locked space 6 instead
};

class DropHome : public ::testing::TestWithParam<QuietCase> {};

TEST_P(DropHome, ReturnsHomeWithoutSoundAndLeavesTheListAlone) {
    TestSupport::GameHarness game;
    // The list is deliberately not in the order of the spaces, and the dragged cat's record is in
    // the middle. Sorting the list, or removing the record and adding it again at the end, would
    // therefore show. Spaces 0 and 3 hold the same kind, so a wrong merge is possible too.
    List seeded{{0, 4, true, false}, {3, 4, true, false}, {1, 2, true, false}};
    game.Seed(seeded);
    game.Start();
    Cat* cat = game.catOn(GetParam().from);
    const glm::vec3 resting = cat->transform().position();
    // Counts sounds of every name, so one that is not expected by name is noticed as well.
    const size_t sounds = game.driver().backend().sounds.size();
    glm::vec2 release = GetParam().onSpace6 ? game.DropPoint(6)
                                            : game.DropPoint(GetParam().from) + GetParam().world;
    game.DragTo(GetParam().from, release);
    EXPECT_GT(game.map().runningCatMoves, 0);
    // The list is compared in each frame of the way home, because a record that changed during the
    // move and was restored at its end would pass a check made only afterwards.
    while (game.map().runningCatMoves > 0) {
        EXPECT_EQ(GameData::instance().catDatas, seeded);
        game.driver().Frames(1);
    }
    EXPECT_EQ(game.catOn(GetParam().from), cat);
    EXPECT_EQ(GameData::instance().catDatas, seeded);
    EXPECT_EQ(game.driver().backend().sounds.size(), sounds);
    EXPECT_NEAR(cat->transform().position().x, resting.x, 1e-5f);
    EXPECT_NEAR(cat->transform().position().y, resting.y, 1e-5f);
    // A release right on the locked space must neither unlock it nor put the cat there.
    EXPECT_FALSE(game.space(6).gameObject().activeSelf());
    EXPECT_EQ(game.catOn(6), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Board, DropHome,
                         ::testing::Values(QuietCase{"OwnSpace", 3, {0.0f, 0.0f}, false},
                                           QuietCase{"FarAway", 3, {-3.0f, -7.0f}, false},
                                           QuietCase{"LockedSpace", 3, {}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Kinds below 0 count back from the configuration's last kind (-1).
struct KindCase {
    int dragged, target;
    bool merges;
};

// Turns -1 into Kinds() - 1, the last kind, and -2 into the one below it, so the cases hold for a
// configuration of any length.
int KindOf(int kind) {
    return kind < 0 ? TestSupport::GameHarness::Kinds() + kind : kind;
}

class DropOnCat : public ::testing::TestWithParam<KindCase> {};

TEST_P(DropOnCat, SameKindBelowTheTopMergesOtherwiseTheCatsSwap) {
    TestSupport::GameHarness game;
    // Worked out in the test body, since the parameter list is built before any test runs.
    const int a = KindOf(GetParam().dragged), b = KindOf(GetParam().target);
    game.Seed({{0, a, true, false}, {1, b, true, false}});
    game.Start();
    game.Drag(0, 1);
    game.Settle();
    if (GetParam().merges) {
        EXPECT_EQ(game.driver().CountSound("merge"), 1);
        EXPECT_EQ(game.driver().CountSound("failedmove"), 0);
        EXPECT_EQ(game.catOn(0), nullptr);
        // The dragged cat's record disappears and the target's moves up one kind in its place.
        EXPECT_EQ(GameData::instance().catDatas, (List{{1, a + 1, true, false}}));
    } else {
        EXPECT_EQ(game.driver().CountSound("failedmove"), 1);
        EXPECT_EQ(game.driver().CountSound("merge"), 0);
        // For two cats of the last kind a equals b and this list looks just like the seeded one;
        // there the sounds are what tells the swap.
        EXPECT_EQ(GameData::instance().catDatas, (List{{0, b, true, false}, {1, a, true, false}}));
    }
}

// Two of the last kind but one (-2) still merge, into the last; two of the last (-1) have no kind
// above them and swap.
INSTANTIATE_TEST_SUITE_P(Board, DropOnCat,
                         ::testing::Values(KindCase{2, 2, true}, KindCase{-2, -2, true},
                                           KindCase{-1, -1, false}, KindCase{2, 3, false},
                                           KindCase{-1, -2, false}));

TEST(DropOnEmptySpace, MovesThereWithTheFailedMoveSound) {
    TestSupport::GameHarness game;
    game.Seed({{0, 2, true, false}});
    game.Start();
    game.Drag(0, 4);
    // Checked before Settle, so the sound must come with the release and not wait for the cat's
    // arrival.
    EXPECT_EQ(game.driver().CountSound("failedmove"), 1);
    game.Settle();
    EXPECT_NE(game.catOn(4), nullptr);
    EXPECT_EQ(GameData::instance().catDatas, (List{{4, 2, true, false}}));
}

} // namespace
