#include <gtest/gtest.h>

#include "support/GameHarness.h"
#include "tools/SimulationLedger.h"

namespace {

// A panel left open covers the board until it is closed, and its time is counted under its
// name, apart from any other cover.
TEST(SimulationLedger, APanelLeftOpenIsCountedAsTimeThePlayerCouldNotAct) {
    TestSupport::GameHarness game;
    game.Start();
    EXPECT_EQ(CoverOverTheBoard(), "") << "nothing covers a new board";
    ASSERT_TRUE(game.Click("ShopButton"));
    game.driver().Frames(30);
    SimulationLedger ledger;
    for (int second = 0; second < 3; ++second) {
        game.driver().Seconds(1.0f);
        if (std::string cover = CoverOverTheBoard(); !cover.empty())
            ledger.Block(cover, second, second + 1.0);
    }
    ASSERT_EQ(ledger.blocked.size(), 1u);
    EXPECT_EQ(ledger.blocked[0].first, "ShopPanel");
    EXPECT_DOUBLE_EQ(ledger.BlockedSeconds(), 3.0);
    ASSERT_TRUE(game.Click("CloseShopButton"));
    game.driver().Frames(30);
    EXPECT_EQ(CoverOverTheBoard(), "");
}

// A player stuck behind one cover is told by the longest unbroken stretch: stretches apart in
// time, or under another cover, do not add up into it.
TEST(SimulationLedger, TheLongestStretchIsUnbrokenTimeUnderOneCover) {
    SimulationLedger ledger;
    ledger.Block("ShopPanel", 0, 2);
    ledger.Block("ShopPanel", 2, 3);       // goes on: 3 s
    ledger.Block("NewCatPopup", 3, 5);     // another cover, at once
    ledger.Block("ShopPanel", 5, 7);       // again later: a new stretch of 2 s
    ledger.Block("NewCatPopup", 10, 11.5); // after a pause
    EXPECT_EQ(ledger.longestBlock.first, "ShopPanel");
    EXPECT_DOUBLE_EQ(ledger.longestBlock.second, 3.0);
    EXPECT_DOUBLE_EQ(ledger.BlockedSeconds(), 3.0 + 2.0 + 2.0 + 1.5);
    ledger.Block("NewCatPopup", 11.5, 13.5);
    EXPECT_EQ(ledger.longestBlock.first, "NewCatPopup");
    EXPECT_DOUBLE_EQ(ledger.longestBlock.second, 3.5);
}

} // namespace
