/*
 * Checks how scripts name the controls on the screen, against a started game with its real shop
 * rows. The path that PathOf gives for a control must lead back to it through Find, and an index
 * must tell apart objects of one name. Find also reaches controls that are switched off, while
 * Active lists only those in use. A failed search gives a null control and an error that says why.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/Button.h"
#include "progression/CatItem.h"
#include "progression/ShopManager.h"
#include "shell/ScreenControls.h"
#include "state/GameData.h"
#include "support/GameHarness.h"

namespace {

class ScreenControlsTest : public testing::Test {
  protected:
    void SetUp() override {
        GameData::instance().SetCoin(1e6);
        game.Start();
    }
    const Engine::Scene& scene() { return game.driver().scene(); }

    TestSupport::GameHarness game;
};

TEST_F(ScreenControlsTest, EveryListedNameFindsItsOwnControl) {
    // The shop rows and the two rating controls need more than their own names.
    ASSERT_TRUE(game.Click("MenuButton"));
    // The menu needs these frames to rise before its settings button is pressed.
    game.driver().Frames(30);
    ASSERT_TRUE(game.Click("SettingsButton"));
    game.shop().OpenShop(); // one pop-up's shade keeps the player from opening the other
    game.driver().Frames(1);
    std::vector<std::string> names;
    for (Engine::Button* control : ScreenControls::Active(scene())) {
        std::string name = ScreenControls::PathOf(scene(), *control);
        names.push_back(name);
        ScreenControls::Found found = ScreenControls::Find(scene(), name);
        EXPECT_EQ(found.control, control) << name << ": " << found.error;
    }
    // Without this check the loop would also pass on an empty list. RateButton exists in two
    // places, so its paths must carry the parent's name.
    EXPECT_THAT(names, testing::IsSupersetOf({"CatItem[0]/Buy", "NavMenu/RateButton",
                                              "SettingsPanel/RateButton", "MusicToggle"}));
}

TEST_F(ScreenControlsTest, AnIndexCountsTheObjectsOfThatNameUnderOneParent) {
    const auto& rows = game.shop().catItems;
    for (size_t i = 0; i < rows.size(); ++i) {
        // The index counts from zero in the order of the shop's own list. The short path and the
        // one with more ancestors in front must give the same button.
        std::string row = "CatItem[" + std::to_string(i) + "]/Buy";
        EXPECT_EQ(ScreenControls::Find(scene(), row).control, rows[i]->buyer.get()) << row;
        EXPECT_EQ(ScreenControls::Find(scene(), "ShopPanel/ShopContent/" + row).control,
                  rows[i]->buyer.get());
    }
}

TEST_F(ScreenControlsTest, SwitchedOffControlsAreFoundButNotListed) {
    Engine::Button* close = ScreenControls::Find(scene(), "CloseShopButton").control;
    ASSERT_NE(close, nullptr);
    auto active = ScreenControls::Active(scene());
    EXPECT_EQ(std::find(active.begin(), active.end(), close), active.end());
}

TEST_F(ScreenControlsTest, SaysWhyAPathFindsNoControl) {
    // Rows run from 0 to kinds - 1, so the index "kinds" is the first one that has no row.
    const std::string kinds = std::to_string(TestSupport::GameHarness::Kinds()); // a row each
    const std::pair<std::string, std::string> cases[] = {
        {"Nope", "no control 'Nope'"},
        {"CoinText", "no control 'CoinText'"}, // an object, but not a control
        {"CatItem[" + kinds + "]/Buy", "no control 'CatItem[" + kinds + "]/Buy'"},
        {"SettingsPanel/Buy", "no control 'SettingsPanel/Buy'"},
        {"Buy",
         "'Buy' names " + kinds + " controls, such as 'CatItem[0]/Buy' and 'CatItem[1]/Buy'"},
    };
    for (const auto& [path, error] : cases) {
        ScreenControls::Found found = ScreenControls::Find(scene(), path);
        EXPECT_EQ(found.control, nullptr) << path;
        EXPECT_EQ(found.error, error) << path;
    }
    // These paths are malformed: a part is empty, or an index is empty, not a number, negative or
    // without a name. They must be told apart from well-formed paths that match nothing, and only
    // the start of the message is fixed.
    for (const char* path : {"", "/Buy", "CatItem[0]/", "CatItem[]/Buy", "CatItem[x]/Buy",
                             "CatItem[-1]/Buy", "[0]/Buy"})
        EXPECT_THAT(ScreenControls::Find(scene(), path).error,
                    testing::StartsWith("bad control path '" + std::string(path) + "'"))
            << path;
}

} // namespace
