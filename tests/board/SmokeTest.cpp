/*
 * Plays one merge through the harness: two records of kind 2 are seeded, dragged together, and
 * then checked on the board and in GameData.
 */
#include <gtest/gtest.h>

#include "board/Cat.h"
#include "board/Map.h"
#include "board/Space.h"
#include "state/GameData.h"
#include "support/GameHarness.h"

namespace {

TEST(BoardSmoke, MergingTwoSeededCatsByDragLeavesOneOfTheNextKind) {
    TestSupport::GameHarness game;
    game.Seed({{0, 2, true, false}, {1, 2, true, false}});
    game.Start();
    game.Drag(0, 1);
    ASSERT_NE(game.catOn(1), nullptr);
    EXPECT_EQ(game.catOn(1)->data.catId, 3);
    // The emptied space 0 is checked after one further frame.
    game.driver().Frames(1);
    EXPECT_EQ(game.catOn(0), nullptr);
    EXPECT_EQ(GameData::instance().catDatas, (std::vector<CatRecord>{{1, 3, true, false}}));
    EXPECT_EQ(GameData::instance().unlockedCat, 3);
}

} // namespace
