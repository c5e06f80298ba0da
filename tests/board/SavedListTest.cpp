/*
 * Checks that the saved list of cats follows the board through loading, moving, swapping, merging
 * and returning. Saved gives the live list, and the tests compare it while moves are still
 * running, since the order of removal and arrival is what they pin down. A cat moving to a free
 * space has no entry during its flight, while swapped or returning cats leave the entries in
 * place. The check of list against board therefore runs only when no move is under way.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/Cat.h"
#include "board/Map.h"
#include "board/Space.h"
#include "platform/Log.h"
#include "state/GameData.h"
#include "support/GameHarness.h"

namespace {

using List = std::vector<CatRecord>;

// A reference to the live list and not a copy, so each call sees the present state.
const List& Saved() {
    return GameData::instance().catDatas;
}

// Outside of moves the saved list holds exactly one entry per occupied space, equal to the
// record of the cat standing there.
void ExpectListMatchesBoard(TestSupport::GameHarness& game) {
    size_t occupied = 0;
    for (int id = 0; id < static_cast<int>(game.map().spaces.size()); ++id) {
        auto entries = std::count_if(Saved().begin(), Saved().end(),
                                     [&](const CatRecord& r) { return r.mapId == id; });
        Cat* cat = game.catOn(id);
        // Counting finds doubled entries as well as missing ones.
        EXPECT_EQ(entries, cat ? 1 : 0) << "space " << id;
        if (!cat) continue;
        ++occupied;
        EXPECT_EQ(cat->data.mapId, id);
        // The link back from the cat to its space has to agree with the space that holds it.
        EXPECT_EQ(cat->space.get(), &game.space(id));
        EXPECT_NE(std::find(Saved().begin(), Saved().end(), cat->data), Saved().end()) << id;
    }
    // The loop only asks about spaces on the board; comparing the sizes also finds entries for
    // spaces that do not exist.
    EXPECT_EQ(Saved().size(), occupied);
}

TEST(SavedList, StartWritesEachLoadedEntryAgainUnchanged) {
    TestSupport::GameHarness game;
    // Deliberately not in space order, so that a load that sorted or appended entries would be
    // noticed.
    List seeded{{3, 2, true, false}, {0, 5, false, false}, {1, 4, false, true}};
    game.Seed(seeded);
    game.Start();
    EXPECT_EQ(Saved(), seeded);
    // One line per cat: each loaded cat is written through the same call as a new one and replaces
    // its own entry in place.
    EXPECT_EQ(game.driver().CountLogged("Attemping to add or replace cat in GameData"), 3);
    ExpectListMatchesBoard(game);
}

TEST(SavedList, MoveRemovesTheSourceEntryAtOnceAndAddsTheTargetOnArrival) {
    TestSupport::GameHarness game;
    game.Seed({{0, 2, true, false}, {4, 1, true, false}});
    game.Start();
    game.Drag(0, 2);
    EXPECT_EQ(Saved(), (List{{4, 1, true, false}}));
    EXPECT_EQ(game.catOn(0), nullptr);
    ASSERT_GT(game.map().runningCatMoves, 0);
    while (game.map().runningCatMoves > 0) {
        // In flight the cat belongs to neither space, so neither 0 nor 2 has an entry.
        EXPECT_EQ(Saved(), (List{{4, 1, true, false}}));
        game.driver().Frames(1);
    }
    // The arrival appends, so the moved cat is now behind the one that stayed.
    EXPECT_EQ(Saved(), (List{{4, 1, true, false}, {2, 2, true, false}}));
    ExpectListMatchesBoard(game);
}

TEST(SavedList, SwapKeepsEachEntryUntilItsNewCatArrives) {
    TestSupport::GameHarness game;
    game.Seed({{0, 1, true, false}, {1, 2, true, false}});
    game.Start();
    Cat* a = game.catOn(0);
    Cat* b = game.catOn(1);
    game.Drag(0, 1);
    ASSERT_EQ(game.map().runningCatMoves, 2);
    bool aArrived = false, bArrived = false;
    while (game.map().runningCatMoves > 0) {
        // Each flag stays set once its cat has arrived. The two arrivals are followed separately,
        // so the test does not need them to fall in the same frame.
        aArrived = aArrived || game.catOn(1) == a;
        bArrived = bArrived || game.catOn(0) == b;
        // Entries are replaced in place, so index 0 stays with space 0 and index 1 with space 1
        // throughout the swap.
        EXPECT_EQ(Saved()[0],
                  bArrived ? CatRecord(0, 2, true, false) : CatRecord(0, 1, true, false));
        EXPECT_EQ(Saved()[1],
                  aArrived ? CatRecord(1, 1, true, false) : CatRecord(1, 2, true, false));
        game.driver().Frames(1);
    }
    EXPECT_EQ(game.catOn(0), b);
    EXPECT_EQ(game.catOn(1), a);
    EXPECT_EQ(Saved(), (List{{0, 2, true, false}, {1, 1, true, false}}));
    ExpectListMatchesBoard(game);
}

TEST(SavedList, MergeAndReturnKeepOneEntryPerCat) {
    TestSupport::GameHarness game;
    game.Seed({{0, 2, true, false}, {1, 2, true, false}, {2, 6, true, false}});
    game.Start();
    game.Drag(0, 1);
    // The merge is complete on release: the source entry is gone and the target entry has gone
    // from kind 2 to kind 3 in its place.
    EXPECT_EQ(Saved(), (List{{1, 3, true, false}, {2, 6, true, false}}));
    ExpectListMatchesBoard(game);

    game.DragTo(2, {4.5f, -8.0f}); // far from every space: home again
    while (game.map().runningCatMoves > 0) {
        // Unlike a move to a free space, the way home never takes the entry out of the list.
        EXPECT_EQ(Saved(), (List{{1, 3, true, false}, {2, 6, true, false}}));
        game.driver().Frames(1);
    }
    EXPECT_EQ(Saved(), (List{{1, 3, true, false}, {2, 6, true, false}}));
    ExpectListMatchesBoard(game);
}

TEST(SavedList, TwoEntriesForOneSpaceLoadTheFirstAndLaterWritesHitTheFirst) {
    TestSupport::GameHarness game;
    game.Seed({{0, 1, false, false}, {0, 3, true, false}, {2, 5, true, false}});
    game.Start();
    ASSERT_NE(game.catOn(0), nullptr);
    EXPECT_EQ(game.catOn(0)->data, CatRecord(0, 1, false, false));
    EXPECT_EQ(game.catOn(2)->data, CatRecord(2, 5, true, false));

    game.catOn(0)->Unbox();
    // Writes look for the first entry with the space's number, so the second one for space 0 stays
    // as it was.
    EXPECT_EQ(Saved(), (List{{0, 1, true, false}, {0, 3, true, false}, {2, 5, true, false}}));

    game.Drag(0, 1);
    // Leaving the space removes one entry only, again the first; the other stays in the list
    // though no cat stands on space 0.
    EXPECT_EQ(Saved(), (List{{0, 3, true, false}, {2, 5, true, false}}));
    game.Settle();
    EXPECT_EQ(Saved(), (List{{0, 3, true, false}, {2, 5, true, false}, {1, 1, true, false}}));
}

TEST(SavedList, RemoveWithoutAnEntryIsAnErrorLineAndChangesNothing) {
    TestSupport::GameHarness game;
    game.Seed({{1, 2, true, false}});
    game.Start();
    // Space 3 is empty, so there is no entry to remove.
    game.space(3).RemoveCat();
    EXPECT_EQ(Saved(), (List{{1, 2, true, false}}));
    const auto& log = Engine::Debug::Entries();
    // Needed before the last two lines are indexed. The attempt is logged first and the error
    // after it.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2].text, "Attemping to remove cat in GameData");
    EXPECT_EQ(log.back().text, "RemoveCat Exception!");
    EXPECT_EQ(log.back().level, Engine::LogLevel::Error);
}

} // namespace
