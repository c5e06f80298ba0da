/*
 * Checks how the board is built from its configuration, where new cats land and which layout is
 * chosen for the number of unlocked spaces. Most tests edit GameConfig or GameData between
 * building the harness and calling Start, because Start builds the spaces and loads the seeded
 * cats from them. The placement tests then call CreateCat and compare the board, the saved list
 * and the full display, which have to agree. The layout tests call RefreshMapSize, which returns
 * the chosen layout and applies it at once or over several frames.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/Cat.h"
#include "board/Map.h"
#include "board/Space.h"
#include "platform/Image.h"
#include "shell/UI.h"
#include "state/GameData.h"
#include "support/GameHarness.h"

namespace {

// Open cats of kind 0. The set yields its numbers in ascending order and without duplicates, so
// the list is in space order too.
std::vector<CatRecord> CatsOn(const std::set<int>& spaces) {
    std::vector<CatRecord> cats;
    for (int id : spaces)
        cats.emplace_back(id, 0, true, false);
    return cats;
}

TEST(Placement, NewGameHasTheFirstSixSpacesActiveAndEmpty) {
    TestSupport::GameHarness game;
    game.Start();
    const int spaces = TestSupport::GameHarness::Spaces();
    ASSERT_EQ(game.map().spaces.size(), static_cast<size_t>(spaces));
    for (int id = 0; id < spaces; ++id) {
        // Every space is built at the start; the locked ones exist but are switched off.
        EXPECT_EQ(game.space(id).gameObject().activeSelf(), id < 6) << id;
        EXPECT_EQ(game.space(id).mapId, id);
        EXPECT_EQ(game.catOn(id), nullptr) << id;
    }
    EXPECT_FALSE(game.map().IsFullCat());
    EXPECT_TRUE(game.driver().Logged("Space have no cat to load."));
}

TEST(Building, SpacesAreNamedPlacedAndDrawnByTheirMapObjects) {
    TestSupport::GameHarness game;
    auto& objects = GameConfig::instance()->mapData.mapObjects;
    // Heights ending in a half are chosen on purpose, to pin down the rounding of the draw order
    // below.
    objects[1].position = {1.15f, 2.5f};
    objects[2].position = {-1.15f, 1.5f};
    objects[3].position = {1.15f, -0.5f};
    game.Start();
    const Space& first = game.space(0);
    EXPECT_EQ(first.gameObject().name(), "[-1.15] [3]");
    EXPECT_EQ(first.transform().localPosition(), glm::vec3(-1.15f, 3.0f, 0.0f));
    EXPECT_EQ(first.transform().parent(), game.map().spaceHolder.get());
    // The draw order is the height rounded to the nearest whole number, with halves going to the
    // even one: 3 gives 3, 2.5 and 1.5 both give 2, and -0.5 gives 0.
    const int orders[] = {3, 2, 2, 0};
    for (int id = 0; id < 4; ++id)
        EXPECT_EQ(game.space(id).spriteRenderer().sortingOrder, orders[id]) << id;
    EXPECT_EQ(game.space(1).gameObject().name(), "[1.15] [2.5]");

    const Space& decorated = game.space(18);
    // Asserted, not merely expected, because the first child is taken right after.
    ASSERT_EQ(objects[18].decorations.size(), 1u);
    ASSERT_EQ(decorated.transform().children().size(), 1u);
    const Engine::Transform& decoration = *decorated.transform().children()[0];
    EXPECT_EQ(decoration.gameObject().name(), "decoration_top_left");
    // Relative to the space, since the decoration is its child.
    EXPECT_EQ(decoration.localPosition(), glm::vec3(-0.85f, 0.55f, 0.0f));
    EXPECT_EQ(game.space(0).spriteRenderer().sprite, objects[0].Render());
}

// The spaces taken before a cat is created on a board with six unlocked spaces, and the space
// where it must land.
struct FreeCase {
    std::set<int> occupied;
    int expected; // -1: nothing placed
};

class FirstFreeSpace : public ::testing::TestWithParam<FreeCase> {};

TEST_P(FirstFreeSpace, NewCatLandsOnTheLowestFreeUnlockedSpace) {
    TestSupport::GameHarness game;
    game.Seed(CatsOn(GetParam().occupied));
    game.Start();
    size_t before = GameData::instance().catDatas.size();
    game.map().CreateCat(4, false, false);
    const int expected = GetParam().expected;
    // On a full board the cat is dropped: the saved list does not grow, and the full display is
    // shown.
    if (expected < 0) {
        EXPECT_EQ(GameData::instance().catDatas.size(), before);
        EXPECT_TRUE(game.map().IsFullCat());
        EXPECT_TRUE(game.ui().progressFullDisplayer->enabled());
        return;
    }
    ASSERT_NE(game.catOn(expected), nullptr);
    EXPECT_EQ(game.catOn(expected)->data, CatRecord(expected, 4, false, false));
    // A cat on a free space gets a new entry at the end of the list, whatever its space number.
    EXPECT_EQ(GameData::instance().catDatas.back(), CatRecord(expected, 4, false, false));
    // With five of the six spaces taken, the new cat fills the board, and the full display must
    // come on in the same call.
    EXPECT_EQ(game.map().IsFullCat(), GetParam().occupied.size() == 5);
    EXPECT_EQ(game.ui().progressFullDisplayer->enabled(), GetParam().occupied.size() == 5);
}

// Gaps are filled from below: with 1, 3, 4 and 5 taken both 0 and 2 are free, and 0 wins.
INSTANTIATE_TEST_SUITE_P(Board, FirstFreeSpace,
                         ::testing::Values(FreeCase{{1, 3, 4, 5}, 0}, FreeCase{{0, 1, 3, 4, 5}, 2},
                                           FreeCase{{0, 1, 2, 3, 4}, 5}, FreeCase{{}, 0},
                                           FreeCase{{0, 1, 2, 3, 4, 5}, -1}));

TEST(Placement, MoreUnlockedSpacesThanMapObjectsStopsAtTheLastSpace) {
    TestSupport::GameHarness game;
    // Eight spaces but twelve unlocked: a loop over the unlocked count alone would run past the
    // end of the spaces.
    GameConfig::instance()->mapData.mapObjects.resize(8);
    GameData::instance().unlockedSpace = 12;
    std::set<int> occupied{0, 1, 2, 3, 4, 5, 6};
    game.Seed(CatsOn(occupied));
    game.Start();
    ASSERT_EQ(game.map().spaces.size(), 8u);
    // Seven of the eight are taken. One more cat lands on space 7 and fills the board; the next
    // finds no place and adds no entry.
    EXPECT_FALSE(game.map().IsFullCat());
    game.map().CreateCat(0, false, false);
    ASSERT_NE(game.catOn(7), nullptr);
    EXPECT_TRUE(game.map().IsFullCat());
    game.map().CreateCat(0, false, false);
    EXPECT_EQ(GameData::instance().catDatas.size(), 8u);
    EXPECT_TRUE(game.ui().progressFullDisplayer->enabled());
    // A few frames more, so that the per-frame code also runs with the unlocked count above the
    // number of spaces.
    game.driver().Frames(5);
}

TEST(Placement, ABoardThatStartsFullStopsTheProduction) {
    TestSupport::GameHarness game;
    game.Seed(CatsOn({0, 1, 2, 3, 4, 5}));
    game.Start();
    EXPECT_TRUE(game.map().IsFullCat());
    EXPECT_TRUE(game.ui().progressFullDisplayer->enabled());
    // One second more than it takes to produce a cat, so a production that was still running would
    // have shown itself.
    game.driver().Seconds(GameConfig::instance()->valueConfig.catProduceTime + 1.0f);
    EXPECT_EQ(GameData::instance().catDatas, CatsOn({0, 1, 2, 3, 4, 5}));
}

// Thresholds in the order in which they are configured, the number of unlocked spaces, and the
// position of the layout that must win.
struct LayoutCase {
    std::vector<int> thresholds;
    int unlocked;
    int chosen; // index into thresholds, -1 for the empty layout
};

class LayoutChoice : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutChoice, GreatestThresholdNotAboveTheUnlockedCountFirstOfEquals) {
    TestSupport::GameHarness game;
    auto& filters = GameConfig::instance()->mapFilter.filters;
    filters.clear();
    for (size_t i = 0; i < GetParam().thresholds.size(); ++i) {
        // The index goes into several values of the layout, so two layouts with the same threshold
        // can still be told apart.
        GameConfig::Filter f(GetParam().thresholds[i], static_cast<int32_t>(i) + 1, -1,
                             {0.5f + 0.1f * static_cast<float>(i), 0.7f});
        f.spaceScale = 0.3f + 0.1f * static_cast<float>(i);
        filters.push_back(f);
    }
    GameData::instance().unlockedSpace = GetParam().unlocked;
    game.Start();
    // Stays as default constructed when no threshold fits; the board must then take the values of
    // that empty layout.
    GameConfig::Filter expected;
    if (GetParam().chosen >= 0) expected = filters[static_cast<size_t>(GetParam().chosen)];
    GameConfig::Filter chosen = game.map().RefreshMapSize(true);
    EXPECT_EQ(chosen.ToString(), expected.ToString());
    EXPECT_EQ(game.map().spaceHolder->localScale(), glm::vec3(expected.size, 0.0f));
    EXPECT_EQ(game.map().spaceHolder->localPosition().x, expected.x);
    EXPECT_EQ(game.map().spaceBottom->localScale().y, expected.spaceScale);
}

// With 9 unlocked, 7 wins from 1, 7 and 13 in either order. A threshold equal to the count fits,
// as 6 does for 6, and of two sevens the first wins. Zero never beats the empty layout, and with
// 10 and 12 nothing fits.
INSTANTIATE_TEST_SUITE_P(Board, LayoutChoice,
                         ::testing::Values(LayoutCase{{1, 7, 13}, 9, 1},
                                           LayoutCase{{13, 7, 1}, 9, 1}, LayoutCase{{0}, 9, -1},
                                           LayoutCase{{0, -3, 2}, 9, 2}, LayoutCase{{7, 7}, 9, 0},
                                           LayoutCase{{6, 7}, 6, 0}, LayoutCase{{10, 12}, 9, -1}));

TEST(Layout, AppliedAtOnceOrAnimatedOverTheConfiguredTimes) {
    TestSupport::GameHarness game(0.05f);
    auto& values = GameConfig::instance()->valueConfig;
    // The speeds are shares per second, so the duration is the reciprocal: 1 / 2.5 = 0.4 s.
    values.mapScaleSpeed = 2.5f; // 0.4 s
    values.mapMoveSpeed = 1.0f;  // 1 s
    game.Start();
    Map& map = game.map();
    const GameConfig::Filter six = map.RefreshMapSize(true);
    EXPECT_EQ(map.spaceHolder->localScale(), glm::vec3(six.size, 0.0f));
    EXPECT_EQ(map.spaceHolder->localPosition().y, six.y);
    EXPECT_EQ(map.spaceBottom->localScale().y, six.spaceScale);

    GameData::instance().unlockedSpace = 13;
    // Returns the target layout right away, although the board only moves towards it in the
    // following frames.
    const GameConfig::Filter thirteen = map.RefreshMapSize(false);
    EXPECT_EQ(thirteen.filter, 13);
    EXPECT_EQ(map.spaceHolder->localScale(), glm::vec3(six.size, 0.0f)); // nothing moved yet
    game.driver().Frames(4);                                             // 0.2 s
    // Half of the scaling time has passed. The denser layout is smaller, so the scale must lie
    // between the two.
    EXPECT_GT(map.spaceHolder->localScale().x, thirteen.size.x);
    EXPECT_LT(map.spaceHolder->localScale().x, six.size.x);
    game.driver().Frames(4); // 0.4 s: the scales are there, the move is not
    EXPECT_FLOAT_EQ(map.spaceHolder->localScale().x, thirteen.size.x);
    EXPECT_FLOAT_EQ(map.spaceBottom->localScale().y, thirteen.spaceScale);
    EXPECT_NE(map.spaceHolder->localPosition().y, thirteen.y);
    // Together with the eight frames before, 20 frames of 0.05 s, the whole second of the move.
    game.driver().Frames(12); // 1 s
    EXPECT_FLOAT_EQ(map.spaceHolder->localPosition().y, thirteen.y);
    EXPECT_FLOAT_EQ(map.spaceHolder->localPosition().x, thirteen.x);
}

} // namespace
