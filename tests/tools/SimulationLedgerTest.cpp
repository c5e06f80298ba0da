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
        if (std::string cover = CoverOverTheBoard(); !cover.empty()) ledger.Block(cover, 1.0);
    }
    ASSERT_EQ(ledger.blocked.size(), 1u);
    EXPECT_EQ(ledger.blocked[0].first, "ShopPanel");
    EXPECT_DOUBLE_EQ(ledger.BlockedSeconds(), 3.0);
    ASSERT_TRUE(game.Click("CloseShopButton"));
    game.driver().Frames(30);
    EXPECT_EQ(CoverOverTheBoard(), "");
}

} // namespace
