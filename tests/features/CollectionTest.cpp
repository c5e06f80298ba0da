/*
 * Checks the cat collection, a book that shows six kinds to a page. The tests shorten the list of
 * kinds or set the best kind reached, start the game, turn pages through the buttons or by direct
 * calls, and read back what the slots display. Slots are reused from page to page: slot i on page
 * p stands for kind p * 6 + i, and both its text and its material parameter are set anew at a page
 * turn.
 */
#include <gtest/gtest.h>

#include "features/CatCollection.h"
#include "state/GameData.h"
#include "support/AssetEdit.h"
#include "support/GameHarness.h"

namespace {

using Json = nlohmann::ordered_json;

CatCollection& book() {
    return *CatCollection::instance;
}

// The kinds the slots show now ("" for a slot left without one) and their parameters.
std::vector<std::string> Shown() {
    std::vector<std::string> kinds;
    for (const auto& item : book().collectionItems)
        kinds.push_back(item->gameObject().activeSelf() ? item->displayer->text() : "");
    return kinds;
}

// Cuts the list after the given number of kinds, so the game must have at least that many. Call it
// before Start().
void KeepKinds(TestSupport::GameHarness& game, size_t kinds) {
    TestSupport::EditAsset(game.folders(), "GameConfig", [&](Json& json) {
        auto& cats = json["catData"]["cats"];
        cats.erase(cats.begin() + static_cast<std::ptrdiff_t>(kinds), cats.end());
        // Lowers a positive catRequire to 0 and leaves zero or negative ones alone: 12 becomes 0,
        // -1 stays -1. A requirement might otherwise point to a kind that was cut off.
        for (auto& cat : cats) // keep every kind on sale reachable
            cat["catRequire"] = std::min<int>(cat["catRequire"].get<int>(), 0);
    });
}

// Pages count from 0, so lastPage is also the number of presses on the next button that leads
// there.
struct PageCase {
    size_t kinds;
    int32_t lastPage;
    std::vector<std::string> lastSlots;
    const char* why;
};

// 20 kinds fill pages 0 to 2 and put 18 and 19 on page 3. With 18 kinds the last page is full, and
// the next button must still stop there instead of leading to an empty page.
TEST(Collection, PagesRunToTheLastKindAndThePageButtonsStopThere) {
    const PageCase cases[] = {
        {20, 3, {"18", "19", "", "", "", ""}, "four pages, the last one holding two kinds"},
        {18, 2, {"12", "13", "14", "15", "16", "17"}, "exactly three full pages"},
    };
    for (const PageCase& c : cases) {
        TestSupport::GameHarness game;
        KeepKinds(game, c.kinds);
        game.Start();
        // The page numbers and kinds expected below are worked out for six slots.
        ASSERT_EQ(book().collectionItems.size(), 6u);
        book().Show();
        EXPECT_EQ(Shown(), (std::vector<std::string>{"0", "1", "2", "3", "4", "5"})) << c.why;
        EXPECT_FALSE(book().prevBtn->activeSelf()) << c.why;
        EXPECT_TRUE(book().nextBtn->activeSelf()) << c.why;
        for (int32_t page = 1; page <= c.lastPage; ++page) {
            ASSERT_TRUE(game.Click("CollectionNextButton")) << c.why << " page " << page;
            EXPECT_TRUE(book().prevBtn->activeSelf());
        }
        EXPECT_EQ(book().currentPage, c.lastPage) << c.why;
        EXPECT_EQ(Shown(), c.lastSlots) << c.why;
        EXPECT_FALSE(book().nextBtn->activeSelf()) << c.why;
        ASSERT_TRUE(game.Click("CollectionPrevButton"));
        EXPECT_EQ(book().currentPage, c.lastPage - 1);
        EXPECT_TRUE(book().nextBtn->activeSelf());
        // The last kind of the page before: 3 * 6 - 1 = 17 with 20 kinds, 2 * 6 - 1 = 11 with 18.
        EXPECT_EQ(Shown().back(), std::to_string(c.lastPage * 6 - 1)) << "a full page again";
    }
}

// The parameter _Vertical is 1 for a kind that is reached and 0 for one that isn't. Mixed values
// on one page are possible only if each slot has its own; a shared one would show the value
// written last everywhere.
TEST(Collection, ReachedKindsShowInFullAndEverySlotKeepsItsOwnParameter) {
    TestSupport::GameHarness game;
    GameData::instance().unlockedCat = 4;
    game.Start();
    book().Show();
    std::vector<float> values;
    // The default of -1 makes a parameter that was never set differ from the 0 of an unreached
    // kind.
    for (const auto& item : book().collectionItems)
        values.push_back(item->render->material.GetFloat("_Vertical", -1.0f));
    EXPECT_EQ(values, (std::vector<float>{1, 1, 1, 1, 1, 0})) << "kinds 0 to 4 reached, 5 not";
    EXPECT_EQ(book().collectionItems[2]->render->sprite,
              GameConfig::instance()->catData.cats[2].render);
    EXPECT_TRUE(game.driver().Logged("True"));
    EXPECT_TRUE(game.driver().Logged("False"));

    // This page holds kinds 6 to 11, all beyond the best kind 4.
    book().NextPage();
    for (const auto& item : book().collectionItems)
        EXPECT_EQ(item->render->material.GetFloat("_Vertical", -1.0f), 0.0f)
            << item->displayer->text();
    GameData::instance().unlockedCat = 7; // reached while the book is open
    EXPECT_EQ(book().collectionItems[0]->render->material.GetFloat("_Vertical"), 0.0f)
        << "drawn as it was until the next page turn";
    book().PrevPage();
    book().NextPage();
    // Slots 1 and 2 of this page are kinds 7 and 8, the two sides of the new limit of 7.
    EXPECT_EQ(book().collectionItems[1]->render->material.GetFloat("_Vertical"), 1.0f);
    EXPECT_EQ(book().collectionItems[2]->render->material.GetFloat("_Vertical"), 0.0f);
}

TEST(Collection, TheBookOpensOnThePageItWasClosedOn) {
    TestSupport::GameHarness game;
    game.Start();
    ASSERT_TRUE(game.Click("MenuButton"));
    game.driver().Frames(20);
    // Taken after the menu's click. Opening and closing the book then add two sounds, and the two
    // page turns between them add none.
    const int clicks = game.driver().CountSound("btn");
    ASSERT_TRUE(game.Click("CollectionButton"));
    ASSERT_TRUE(book().collectionUI->activeSelf());
    ASSERT_TRUE(game.Click("CollectionNextButton"));
    ASSERT_TRUE(game.Click("CollectionNextButton"));
    ASSERT_TRUE(game.Click("CloseCollectionButton"));
    EXPECT_FALSE(book().collectionUI->activeSelf());
    EXPECT_EQ(game.driver().CountSound("btn"), clicks + 2) << "page turns make no click";
    ASSERT_TRUE(game.Click("MenuButton"));
    game.driver().Frames(20);
    ASSERT_TRUE(game.Click("CollectionButton"));
    // Two presses on the next button led to page 2, whose first kind is 2 * 6 = 12. Neither
    // closing the book nor opening it again may reset that.
    EXPECT_EQ(book().currentPage, 2);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"12", "13", "14", "15", "16", "17"}));
}

} // namespace
