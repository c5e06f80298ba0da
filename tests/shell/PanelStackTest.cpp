#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Scene.h"
#include "progression/BoxProduction.h"
#include "shell/PanelStack.h"
#include "shell/UI.h"
#include "state/GameData.h"
#include "support/GameHarness.h"

namespace {

class PanelStackTest : public ::testing::Test {
  protected:
    void SetUp() override { game.Start(); }
    Engine::GameObject& Object(std::string_view name) { return *game.driver().scene().Find(name); }
    bool Open(std::string_view name) { return Object(name).activeInHierarchy(); }
    void Press(Engine::KeyCode key) {
        game.driver().scene().keyboard().Press(key);
        game.driver().Frames(1);
    }
    int Clicks() {
        const auto& sounds = game.driver().backend().sounds;
        return static_cast<int>(std::count_if(sounds.begin(), sounds.end(),
                                              [](const auto& s) { return s.clip == "btn"; }));
    }

    TestSupport::GameHarness game;
};

// A merge that finds a new kind and fills the level opens both pop-ups; the later one covers
// the earlier whatever their order on the screen, and takes the presses.
TEST_F(PanelStackTest, TheNewerPopupIsOnTopAndEscClosesItFirst) {
    for (bool levelFirst : {false, true}) {
        if (levelFirst) game.ui().ShowNewSpace(GameData::instance().unlockedSpace);
        game.ui().ShowNewCatUI();
        if (!levelFirst) game.ui().ShowNewSpace(GameData::instance().unlockedSpace);
        game.driver().Frames(1);
        const char* newer = levelFirst ? "NewCatPopup" : "NewSpacePopup";
        const char* older = levelFirst ? "NewSpacePopup" : "NewCatPopup";
        EXPECT_GT(Object(newer).transform().GetSiblingIndex(),
                  Object(older).transform().GetSiblingIndex());
        EXPECT_EQ(PanelStack::instance->Topmost(), &Object(newer));
        // A click where the older one's button lies lands on the newer one.
        game.Click(levelFirst ? "NewSpaceOkButton" : "NewCatOkButton");
        EXPECT_TRUE(Open(newer));
        EXPECT_TRUE(Open(older));

        Press(Engine::KeyCode::Escape);
        EXPECT_FALSE(Open(newer));
        EXPECT_TRUE(Open(older));
        Press(Engine::KeyCode::Escape);
        EXPECT_FALSE(Open(older));
    }
}

TEST_F(PanelStackTest, EscClosesThroughTheCloseControlWithItsSound) {
    const char* panels[] = {"ShopPanel", "SettingsPanel", "FullCatAlert"};
    game.Click("ShopButton");
    game.driver().Frames(1);
    // Over the shop's shade no press reaches the menu: the settings open as the game opens them.
    game.ui().Setting(true);
    Object("FullCatAlert").SetActive(true);
    game.driver().Frames(1);
    for (const char* panel : panels)
        ASSERT_TRUE(Open(panel)) << panel;
    // Opened in this order: Esc closes them from the last.
    for (const char* panel : {"FullCatAlert", "SettingsPanel", "ShopPanel"}) {
        int clicks = Clicks();
        Press(Engine::KeyCode::Escape);
        EXPECT_FALSE(Open(panel)) << panel;
        EXPECT_EQ(Clicks(), clicks + 1) << panel;
    }
}

TEST_F(PanelStackTest, EscFoldsTheOpenMenuAwayAsAPressOnMenuWouldWhenNoPanelIsOpen) {
    Press(Engine::KeyCode::M);
    ASSERT_TRUE(game.ui().isNavEnable);
    const int clicks = Clicks();
    Press(Engine::KeyCode::Escape);
    EXPECT_FALSE(game.ui().isNavEnable);
    EXPECT_EQ(Clicks(), clicks + 1) << "with the control's sound";
}

// Esc on a pop-up sounds and ends as a click on its own control does.
TEST_F(PanelStackTest, EscOnAPopupIsAClickOnItsControl) {
    struct Popup {
        const char* name;
        const char* control;
        void (*open)(UI&);
    };
    const Popup popups[] = {{"NewCatPopup", "NewCatOkButton", [](UI& ui) { ui.ShowNewCatUI(); }},
                            {"NewSpacePopup", "NewSpaceOkButton",
                             [](UI& ui) { ui.ShowNewSpace(GameData::instance().unlockedSpace); }}};
    for (const Popup& popup : popups) {
        std::vector<std::string> heard[2];
        for (int byKey = 0; byKey < 2; ++byKey) {
            popup.open(game.ui());
            game.driver().Frames(1);
            ASSERT_TRUE(Open(popup.name)) << popup.name;
            const size_t from = game.driver().backend().sounds.size();
            if (byKey)
                Press(Engine::KeyCode::Escape);
            else
                ASSERT_TRUE(game.Click(popup.control)) << popup.control;
            EXPECT_FALSE(Open(popup.name)) << popup.name;
            const auto& sounds = game.driver().backend().sounds;
            for (size_t i = from; i < sounds.size(); ++i)
                heard[byKey].push_back(sounds[i].clip);
        }
        EXPECT_EQ(heard[1], heard[0]) << popup.name;
    }
}

TEST_F(PanelStackTest, EscWithNothingOpenDoesNothing) {
    int clicks = Clicks();
    Press(Engine::KeyCode::Escape);
    EXPECT_EQ(Clicks(), clicks);
    EXPECT_EQ(PanelStack::instance->Topmost(), nullptr);
    EXPECT_FALSE(game.ui().isNavEnable);
}

// The keys press their controls, and not while a panel covers them.
TEST_F(PanelStackTest, KeysPressTheirControlsOnlyWithNoPanelOpen) {
    float before = game.production().countdown();
    Press(Engine::KeyCode::Space);
    EXPECT_LT(game.production().countdown(), before - 0.5f);
    Press(Engine::KeyCode::M);
    EXPECT_TRUE(game.ui().isNavEnable);
    // The open menu stands where the shop and tap controls were.
    Press(Engine::KeyCode::S);
    EXPECT_FALSE(Open("ShopPanel"));
    Press(Engine::KeyCode::M);
    EXPECT_FALSE(game.ui().isNavEnable);
    Press(Engine::KeyCode::S);
    EXPECT_TRUE(Open("ShopPanel"));

    before = game.production().countdown();
    Press(Engine::KeyCode::Space);
    Press(Engine::KeyCode::M);
    EXPECT_GT(game.production().countdown(), before - 0.5f);
    EXPECT_FALSE(game.ui().isNavEnable);
}

} // namespace
