/*
 * Checks the shop from both ends: what its rows show, and what a purchase or a free gift does to
 * coins, board, purchase counts and sounds. A test usually prepares the configuration, the saved
 * data and the board first, then starts the game, because the rows are drawn from that state at
 * the start and again at each opening. Purchases run from a row's Buy to the board, the coin total
 * and the stored count, and the count feeds the next price. The free gift has two halves, FreeGift
 * asking for the video and CollectFreeGift placing the box, and a full board is handled
 * differently in each.
 */
#include <gtest/gtest.h>

#include <functional>

#include "foundation/Monetization.h"

#include "board/Cat.h"
#include "board/Map.h"
#include "foundation/PlayerPrefs.h"
#include "foundation/String.h"
#include "progression/BoxProduction.h"
#include "progression/Levels.h"
#include "progression/ShopManager.h"
#include "shell/UI.h"
#include "state/AchievementData.h"
#include "state/GameData.h"
#include "support/AssetEdit.h"
#include "support/GameHarness.h"

namespace {

// The prices these tests are written with, pinned in the test's copy of the configuration
// so that balancing the shipped content leaves them be: kind 0 costs 20 and needs nothing,
// kind 1 costs 1300 and needs kind 4, kind 2 3900, kind 23 780 B; each purchase adds 0.3 of
// the base price.
class ShopTest : public ::testing::Test {
  protected:
    // The prices are written before a test calls Start, so the game reads the edited file. The
    // harness is a member and is built before this body runs, so its folders already exist here.
    ShopTest() {
        TestSupport::EditAsset(game.folders(), "GameConfig", [](nlohmann::ordered_json& json) {
            auto& cats = json["catData"]["cats"];
            cats[0]["cost"] = 20;
            cats[0]["catRequire"] = 0;
            cats[1]["cost"] = 1300;
            cats[1]["catRequire"] = 4;
            cats[2]["cost"] = 3900;
            cats[23]["cost"] = 780e9;
            json["valueConfig"]["shopCostFactor"] = 0.3;
        });
    }
    ShopManager& shop() { return game.shop(); }
    CatItem& row(size_t kind) { return *shop().catItems.at(kind); }
    GameData& data() { return GameData::instance(); }
    // Purchase counts are stored under the kind's number as text, "1" for kind 1. A kind without
    // an entry counts as 0 purchases.
    int bought(const char* kind) { return Wenlo::PlayerPrefs::GetInt(kind, 0); }
    // Fills all six spaces with opened cats. A record is space, kind, opened, surprise box; the
    // kinds 1 to 6 all differ, so no two of these cats make a pair.
    void FillBoard() {
        game.Seed({{0, 1, true, false},
                   {1, 2, true, false},
                   {2, 3, true, false},
                   {3, 4, true, false},
                   {4, 5, true, false},
                   {5, 6, true, false}});
    }

    TestSupport::GameHarness game;
};

// Prices are expected in the short form the row shows: a decimal comma, one decimal place and a
// letter for the size, so 3900 reads 3,9K.
struct RowCase {
    size_t kind;
    bool unlocked;
    const char* name;
    const char* price;
};

TEST_F(ShopTest, RowsOfKindsNotReachedShowTheLockedStateAndStillThePrice) {
    // Reaching exactly the required kind is enough: kind 1 needs 4 and 4 is reached, so its row
    // must come up unlocked.
    data().unlockedCat = 4;
    game.Start();
    ASSERT_EQ(shop().catItems.size(), static_cast<size_t>(TestSupport::GameHarness::Kinds()));
    const RowCase cases[] = {
        {0, true, "Pocket Kitten", "20,0"},
        {1, true, "Mitten Kitten", "1,3K"},
        {2, false, "???", "3,9K"},
        {23, false, "???", "780,0B"},
    };
    for (const RowCase& c : cases) {
        CatItem& item = row(c.kind);
        EXPECT_EQ(item.catId, static_cast<int32_t>(c.kind));
        EXPECT_EQ(item.Unlocked(), c.unlocked) << c.kind;
        EXPECT_EQ(item.displayer->text(), c.name);
        EXPECT_EQ(item.render->enabled(), c.unlocked);
        EXPECT_EQ(item.render->sprite, GameConfig::instance()->catData.cats[c.kind].render);
        EXPECT_EQ(item.locked->activeSelf(), !c.unlocked);
        EXPECT_EQ(item.buyerLocked->activeSelf(), !c.unlocked);
        EXPECT_EQ(item.buyer->enabled(), c.unlocked);
        EXPECT_EQ(item.cost->text(), c.price);
    }
}

TEST_F(ShopTest, AReachedKindShowsUnlockedFromTheNextOpening) {
    data().unlockedCat = 3;
    game.Start();
    data().unlockedCat = 4;
    // Raising the reached kind does not redraw a row by itself, so the text from the start still
    // stands until OpenShop.
    EXPECT_EQ(row(1).displayer->text(), "???");
    shop().OpenShop();
    EXPECT_EQ(row(1).displayer->text(), "Mitten Kitten");
    EXPECT_FALSE(row(1).locked->activeSelf());
}

TEST_F(ShopTest, OpeningRefreshesEveryRowAndClosingHidesThePanel) {
    game.Start();
    // Sounds are compared with a count taken beforehand, so whatever played during the start does
    // not matter. Opening and closing add one each.
    int clicks = game.driver().CountSound("btn");
    ASSERT_TRUE(game.Click("ShopButton"));
    EXPECT_TRUE(shop().shopHandler->activeSelf());
    EXPECT_EQ(game.driver().CountLogged("Refresh cat"), 1);
    ASSERT_TRUE(game.Click("CloseShopButton"));
    EXPECT_FALSE(shop().shopHandler->activeSelf());
    EXPECT_EQ(game.driver().CountSound("btn"), clicks + 2);
}

TEST_F(ShopTest, ShopButtonWorksOnlyWhileSomeRowIsUnlocked) {
    // This second edit comes on top of the constructor's and must also precede Start. With kind 0
    // now needing kind 2 and only kind 1 reached, no row is unlocked.
    TestSupport::EditAsset(game.folders(), "GameConfig", [](nlohmann::ordered_json& json) {
        json["catData"]["cats"][0]["catRequire"] = 2;
    });
    data().unlockedCat = 1;
    game.Seed({{0, 1, true, false}, {1, 1, true, false}});
    game.Start();
    EXPECT_FALSE(shop().shopBtn->interactable);
    // Passes whether the press is refused or lands without effect; what counts is that the panel
    // stays closed.
    EXPECT_FALSE(game.Click("ShopButton") && shop().shopHandler->activeSelf());
    // Merging the two cats of kind 1 makes kind 2, which meets the requirement. The button must
    // follow at once, without a restart or an opening of the shop.
    game.Drag(0, 1); // reaches kind 2
    EXPECT_TRUE(shop().shopBtn->interactable);
}

TEST_F(ShopTest, ShopButtonWorksFromTheFirstStart) {
    game.Start();
    EXPECT_TRUE(shop().shopBtn->interactable);
}

TEST_F(ShopTest, PurchasePlacesAClosedBoxOfTheKindAndChargesThePriceBeforeIt) {
    data().unlockedCat = 4;
    data().SetCoin(2000);
    game.Seed({{0, 3, true, false}});
    game.Start();
    shop().OpenShop();
    // Any value other than the full 6 seconds would do: it makes the restart visible in the
    // countdown check below.
    game.production().SetCountdown(2.0f);
    row(1).Buy();
    ASSERT_NE(game.catOn(1), nullptr);
    EXPECT_EQ(game.catOn(1)->data, (CatRecord{1, 1, false, false}));
    // The price charged is the one before the count goes up: 2000 - 1300 = 700. Counting first
    // would ask 1690 for the first purchase.
    EXPECT_EQ(data().coin(), 700);
    EXPECT_EQ(game.ui().coinDisplayers[0]->text(), "700,0");
    EXPECT_EQ(bought("1"), 1);
    EXPECT_EQ(bought("0"), 0);
    // One purchase makes the price 1300 + 0.3 * 1300 = 1690. The short form cuts the remaining
    // digits instead of rounding, so it reads 1,6K and not 1,7K.
    EXPECT_EQ(row(1).cost->text(), "1,6K");
    EXPECT_EQ(row(0).cost->text(), "20,0");
    EXPECT_TRUE(row(0).buyer->interactable);
    EXPECT_FALSE(row(1).buyer->interactable); // 700 left, 1690 asked
    EXPECT_EQ(AchievementData::instance().buyCatProgress(), 1);
    EXPECT_EQ(game.driver().CountSound("buyitem"), 1);
    EXPECT_EQ(game.driver().CountLogged("Buyed cat, attemping to place cat."), 1);
    EXPECT_EQ(game.production().countdown(), 6.0f); // the landing box restarts production
    // Kind 3 pays 11, the new box of kind 1 another 2.
    EXPECT_EQ(game.ui().produceCoinDisplayer->text(), "13,0 /s");
}

// Pins the boundary of the affordability check: 20 coins against a price of 20 must pass. The next
// price is 20 + 6 = 26, so the row then turns itself off at 0 coins.
TEST_F(ShopTest, ExactCoinsAreEnoughAndLeaveNothing) {
    data().SetCoin(20);
    game.Start();
    ASSERT_TRUE(game.Click("ShopButton"));
    game.driver().Frames(1); // the rows are laid out
    ASSERT_TRUE(row(0).buyer->interactable);
    ASSERT_TRUE(game.Click("Buy")); // the first row's control
    EXPECT_EQ(data().coin(), 0);
    EXPECT_EQ(bought("0"), 1);
    EXPECT_EQ(row(0).cost->text(), "26,0");
    EXPECT_FALSE(row(0).buyer->interactable);
}

TEST_F(ShopTest, APriceOfTwoAndAHalfShowsAndChargesThree) {
    TestSupport::EditAsset(game.folders(), "GameConfig", [](nlohmann::ordered_json& json) {
        json["valueConfig"]["shopCostFactor"] = 0.5;
        json["catData"]["cats"][0]["cost"] = 1;
    });
    // Three earlier purchases give 1 + 3 * 0.5 * 1 = 2.5. The half must go up to 3, where rounding
    // to the even number would give 2, and the amount charged must match the amount shown: 5 - 3 =
    // 2.
    Wenlo::PlayerPrefs::SetInt("0", 3);
    data().SetCoin(5);
    game.Start();
    EXPECT_EQ(row(0).cost->text(), "3,0");
    row(0).Buy();
    EXPECT_EQ(data().coin(), 2);
}

// A row reads its count at each opening, whatever changed it since the last (another
// purchase, a restored or deleted record): 20 plus 6 per purchase.
TEST_F(ShopTest, ARowShowsThePriceOfItsCountHoweverTheCountChanged) {
    // The steps run in order on the same game, each starting from the counts the one before it
    // left. The expected prices follow from the counts 3, 5, 0 and 1.
    const struct {
        const char* what;
        std::function<void()> change;
        const char* price;
    } steps[] = {
        {"counted elsewhere", [] { Wenlo::PlayerPrefs::SetInt("0", 3); }, "38,0"},
        {"the record read again, the count moved",
         [] {
             // Keys and Values are matched by position, and the count of kind 0 now sits third. A
             // row reading a neighbouring entry would show 26,0 or 32,0 instead of 20 + 5 * 6 =
             // 50.
             Wenlo::PlayerPrefs::instance().Int.Keys = {"x", "1", "0"};
             Wenlo::PlayerPrefs::instance().Int.Values = {1, 2, 5};
         },
         "50,0"},
        {"the count deleted", [] { Wenlo::PlayerPrefs::DeleteKey("0"); }, "20,0"},
        {"every count deleted, then one counted",
         [] {
             // Kind 1 is counted first here, so the entry for kind 0 is not the first one written.
             // Reading kind 1's count by mistake would give 20 + 4 * 6 = 44.
             Wenlo::PlayerPrefs::DeleteAll();
             Wenlo::PlayerPrefs::SetInt("1", 4);
             Wenlo::PlayerPrefs::SetInt("0", 1);
         },
         "26,0"},
    };
    game.Start();
    shop().OpenShop();
    EXPECT_EQ(row(0).cost->text(), "20,0");
    for (const auto& step : steps) {
        // The shop has to be closed and opened around the change, as the opening is what makes a
        // row read its count again.
        shop().CloseShop();
        step.change();
        shop().OpenShop();
        EXPECT_EQ(row(0).cost->text(), step.price) << step.what;
        // The number is compared as well as the text, since the text is a shortened form and can
        // hide a difference.
        EXPECT_EQ(row(0).Price(), row(0).cat.GetCost(0)) << step.what;
    }
}

TEST_F(ShopTest, TooFewCoinsDoNothing) {
    data().SetCoin(19);
    game.Start();
    shop().OpenShop();
    EXPECT_FALSE(row(0).buyer->interactable);
    // Buy is called directly, past the disabled control, so the method's own check of the coins is
    // what must refuse. At 19 coins the price of 20 is missed by one.
    row(0).Buy();
    EXPECT_EQ(data().coin(), 19);
    EXPECT_TRUE(data().catDatas.empty());
    EXPECT_EQ(bought("0"), 0);
    EXPECT_EQ(AchievementData::instance().buyCatProgress(), 0);
    EXPECT_EQ(game.driver().CountSound("buyitem"), 0);
    EXPECT_FALSE(game.driver().Logged("Buyed cat, attemping to place cat."));
    EXPECT_FALSE(shop().fullCatUI->activeSelf());
}

TEST_F(ShopTest, BuyingOnAFullBoardOpensTheAlertAndChargesNothing) {
    FillBoard();
    // Far more than the price of 20, so the lack of a free space is the sole reason for the
    // refusal. It must be noticed before coins, count or sound change.
    data().SetCoin(1000);
    game.Start();
    shop().OpenShop();
    int clicks = game.driver().CountSound("btn");
    row(0).Buy();
    EXPECT_TRUE(shop().fullCatUI->activeSelf());
    EXPECT_EQ(game.driver().CountSound("btn"), clicks + 1);
    EXPECT_EQ(data().coin(), 1000);
    EXPECT_EQ(data().catDatas.size(), 6u);
    EXPECT_EQ(bought("0"), 0);
    EXPECT_EQ(game.driver().CountSound("buyitem"), 0);
    ASSERT_TRUE(game.Click("FullCatOkButton"));
    EXPECT_FALSE(shop().fullCatUI->activeSelf());
    EXPECT_EQ(game.driver().CountSound("btn"), clicks + 2);
}

TEST_F(ShopTest, ARowThatBecomesAffordableWaitsForTheNextRedraw) {
    data().unlockedCat = 4;
    data().SetCoin(10);
    game.Start();
    shop().OpenShop();
    // Chosen as 20 + 1300: after kind 0 is bought, exactly the price of kind 1 is left. Setting
    // the coins redraws no row, so both controls still show the state for 10 coins.
    data().SetCoin(1320);
    EXPECT_FALSE(row(0).buyer->interactable);
    EXPECT_FALSE(row(1).buyer->interactable);
    shop().CloseShop();
    shop().OpenShop();
    EXPECT_TRUE(row(0).buyer->interactable);
    EXPECT_TRUE(row(1).buyer->interactable);
    row(0).Buy(); // 1300 left: every row is redrawn
    EXPECT_TRUE(row(1).buyer->interactable);
    // The control can be out of date in the other direction too: one coin short, it stays
    // pressable until a redraw. Buy therefore has to check the coins itself.
    data().SetCoin(1299);
    EXPECT_TRUE(row(1).buyer->interactable);
}

TEST_F(ShopTest, FreeGiftOnAFullBoardOpensTheAlertInstead) {
    FillBoard();
    game.Start();
    ASSERT_TRUE(game.Click("ShopButton"));
    int clicks = game.driver().CountSound("btn");
    ASSERT_TRUE(game.Click("FreeGiftButton"));
    // One sound is the press on the gift button, the other comes with the alert.
    EXPECT_EQ(game.driver().CountSound("btn"), clicks + 2);
    EXPECT_TRUE(shop().fullCatUI->activeSelf());
    EXPECT_TRUE(shop().shopHandler->activeSelf());
}

TEST_F(ShopTest, FreeGiftRewardArrivesThroughTheVideoFacade) {
    Wenlo::Monetization::Action reward;
    Wenlo::Monetization::onRewardVideoShowing.Add([&](Wenlo::Monetization::Action onCompleted,
                                                      Wenlo::Monetization::Action,
                                                      Wenlo::Monetization::Action) {
        // The completion action is kept instead of being run, so the test decides when the video
        // ends and can look at the board before that.
        reward = std::move(onCompleted);
        return true;
    });
    game.Start();
    ASSERT_TRUE(game.Click("ShopButton"));
    ASSERT_TRUE(game.Click("FreeGiftButton"));
    ASSERT_TRUE(reward) << "a rewarded video was asked for";
    EXPECT_TRUE(data().catDatas.empty());
    reward();
    // The board was empty, so the box lands on space 0. It is closed and marked as a surprise, and
    // its kind is stored as 0.
    EXPECT_EQ(data().catDatas, (std::vector<CatRecord>{{0, 0, false, true}}));
    EXPECT_FALSE(shop().shopHandler->activeSelf());
}

TEST_F(ShopTest, FreeGiftOnAFullBoardAsksForNoVideo) {
    int asked = 0;
    Wenlo::Monetization::onRewardVideoShowing.Add(
        [&](Wenlo::Monetization::Action, Wenlo::Monetization::Action, Wenlo::Monetization::Action) {
            ++asked;
            return true;
        });
    FillBoard();
    game.Start();
    shop().OpenShop();
    // The board is checked before the video is requested, so the player does not watch one for a
    // box that has no space.
    shop().FreeGift();
    EXPECT_EQ(asked, 0);
}

// No handler is added here to answer the request, so asking alone must change nothing: no box, no
// sound, no alert, and the shop stays open.
TEST_F(ShopTest, FreeGiftWaitsForTheVideo) {
    game.Start();
    ASSERT_TRUE(game.Click("ShopButton"));
    ASSERT_TRUE(game.Click("FreeGiftButton"));
    EXPECT_TRUE(data().catDatas.empty());
    EXPECT_TRUE(shop().shopHandler->activeSelf());
    EXPECT_FALSE(shop().fullCatUI->activeSelf());
    EXPECT_EQ(game.driver().CountSound("collectcat"), 0);
}

TEST_F(ShopTest, WatchedGiftVideoPlacesASurpriseBoxAndClosesTheShop) {
    game.Seed({{0, 2, true, false}});
    game.Start();
    shop().OpenShop();
    int clicks = game.driver().CountSound("btn");
    // Runs the rewarded half directly, as if the video had ended. Space 0 is taken, so the box
    // goes to space 1.
    shop().CollectFreeGift();
    EXPECT_EQ(game.driver().CountSound("collectcat"), 1);
    ASSERT_NE(game.catOn(1), nullptr);
    EXPECT_EQ(game.catOn(1)->data, (CatRecord{1, 0, false, true}));
    EXPECT_TRUE(game.catOn(1)->surpriseBox->activeSelf());
    EXPECT_FALSE(shop().shopHandler->activeSelf());
    // Nothing was pressed after the count was taken, so this one sound belongs to the shop
    // closing.
    EXPECT_EQ(game.driver().CountSound("btn"), clicks + 1);
}

// The board can fill up between the request and the end of the video, so CollectFreeGift must cope
// with having no space. Unlike FreeGift it opens no alert, but it still closes the shop.
TEST_F(ShopTest, GiftVideoEndingOnAFullBoardPlacesNothingAndStillCloses) {
    FillBoard();
    game.Start();
    shop().OpenShop();
    shop().CollectFreeGift();
    EXPECT_EQ(data().catDatas.size(), 6u);
    EXPECT_FALSE(shop().shopHandler->activeSelf());
    EXPECT_FALSE(shop().fullCatUI->activeSelf());
}

} // namespace
