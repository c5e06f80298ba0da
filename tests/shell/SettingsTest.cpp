/*
 * Checks the settings switches, the settings panel and the menu strip in started games. A saved
 * switch must show in its icon and, for music and sound, in the mute of its channel; a press must
 * change all of them together. The headless backend records each sound with its mute state, so
 * counting the clicks heard also tells whether a switch muted the channel before or after its own
 * click. Tests that loop over cases build a new harness for each, so no case inherits the switches
 * of the one before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "foundation/Audio.h"
#include "shell/UI.h"
#include "state/GameData.h"
#include "support/GameHarness.h"

namespace {

class SettingsTest : public ::testing::Test {
  protected:
    UI& ui() { return game.ui(); }
    GameData& data() { return GameData::instance(); }
    // Clicks played on an effect source that was not muted at the time.
    static int HeardClicks(TestSupport::GameHarness& run) {
        const auto& sounds = run.driver().backend().sounds;
        return static_cast<int>(std::count_if(sounds.begin(), sounds.end(), [](const auto& s) {
            return s.clip == "btn" && !s.muted;
        }));
    }
    int HeardClicks() { return HeardClicks(game); }

    TestSupport::GameHarness game;
};

// One saved state and the icons it must show. The expected mutes aren't listed, as each is the
// opposite of its flag, and the notification switch has no channel to check.
struct SwitchCase {
    bool music, sound, notification;
    const char* musicIcon;
    const char* soundIcon;
    const char* notificationIcon;
};

TEST_F(SettingsTest, SavedSwitchesDrawTheIconsAndMuteTheChannels) {
    const SwitchCase cases[] = {
        {true, true, true, "ui/icon_music_on", "ui/icon_sound_on", "ui/icon_notification_on"},
        {false, true, false, "ui/icon_music_off", "ui/icon_sound_on", "ui/icon_notification_off"},
        {true, false, true, "ui/icon_music_on", "ui/icon_sound_off", "ui/icon_notification_on"},
    };
    for (const SwitchCase& c : cases) {
        // The flags are set between building the harness and starting it, so it is the start that
        // has to draw the icons and mute the channels from them.
        TestSupport::GameHarness run;
        GameData& saved = GameData::instance();
        saved.enableMusic = c.music;
        saved.enableSound = c.sound;
        saved.enableNotification = c.notification;
        run.Start();
        EXPECT_EQ(run.ui().musicRender->sprite, c.musicIcon);
        EXPECT_EQ(run.ui().soundRender->sprite, c.soundIcon);
        EXPECT_EQ(run.ui().notificationRender->sprite, c.notificationIcon);
        EXPECT_EQ(Wenlo::Audio::backgroundMusic()->mute(), !c.music);
        EXPECT_EQ(Wenlo::Audio::soundEffect()->mute(), !c.sound);
    }
}

TEST_F(SettingsTest, NewRecordStartsWithEverySwitchOn) {
    game.Start();
    EXPECT_TRUE(data().enableMusic);
    EXPECT_TRUE(data().enableSound);
    EXPECT_TRUE(data().enableNotification);
    EXPECT_FALSE(Wenlo::Audio::soundEffect()->mute());
    EXPECT_FALSE(Wenlo::Audio::backgroundMusic()->mute());
}

// Pointers to members let one loop reach a different flag and icon in each case: with
// &GameData::enableSound, "GameData::instance().*c.flag" reads enableSound.
struct ToggleCase {
    const char* control;
    bool GameData::*flag;
    Engine::Ref<Engine::Image> UI::*icon;
    const char* offIcon;
    const char* onIcon;
    bool mutesEffects; // switching off mutes the effect channel
    bool mutesMusic;
    int heardOff; // clicks heard when switching off: the sound switch mutes its own click
};

TEST_F(SettingsTest, EachSwitchFlipsItsFlagIconAndChannelWithItsClickOrder) {
    const ToggleCase cases[] = {
        {"SoundToggle", &GameData::enableSound, &UI::soundRender, "ui/icon_sound_off",
         "ui/icon_sound_on", true, false, 0},
        {"MusicToggle", &GameData::enableMusic, &UI::musicRender, "ui/icon_music_off",
         "ui/icon_music_on", false, true, 1},
        {"NotificationToggle", &GameData::enableNotification, &UI::notificationRender,
         "ui/icon_notification_off", "ui/icon_notification_on", false, false, 1},
    };
    for (const ToggleCase& c : cases) {
        TestSupport::GameHarness run;
        run.Start();
        ASSERT_TRUE(run.ClickInMenu("SettingsButton"));
        // Counted after the settings are open, so the clicks of getting there are left out.
        int clicks = HeardClicks(run);
        ASSERT_TRUE(run.Click(c.control));
        EXPECT_FALSE(GameData::instance().*c.flag) << c.control;
        EXPECT_EQ((run.ui().*c.icon)->sprite, c.offIcon);
        EXPECT_EQ(Wenlo::Audio::soundEffect()->mute(), c.mutesEffects) << c.control;
        EXPECT_EQ(Wenlo::Audio::backgroundMusic()->mute(), c.mutesMusic) << c.control;
        // The sound switch adds 0 here, so its channel is muted before its click plays. The other
        // two add 1, since neither touches the effect channel.
        EXPECT_EQ(HeardClicks(run), clicks + c.heardOff) << c.control;
        ASSERT_TRUE(run.Click(c.control));
        EXPECT_TRUE(GameData::instance().*c.flag);
        EXPECT_EQ((run.ui().*c.icon)->sprite, c.onIcon);
        EXPECT_FALSE(Wenlo::Audio::soundEffect()->mute());
        EXPECT_FALSE(Wenlo::Audio::backgroundMusic()->mute());
        // Switching on is heard for all three, so the sound switch unmutes before it clicks. The
        // totals above the first count are 1 for sound and 2 for music and notification.
        EXPECT_EQ(HeardClicks(run), clicks + c.heardOff + 1) << c.control;
    }
}

TEST_F(SettingsTest, SettingOpensAndClosesThePanelWithAClick) {
    game.Start();
    int clicks = HeardClicks();
    // Opens the panel by a direct call and closes it by its button; either way exactly one click
    // must be heard.
    ui().Setting(true);
    EXPECT_TRUE(ui().settingUI->activeSelf());
    EXPECT_EQ(HeardClicks(), clicks + 1);
    ASSERT_TRUE(game.Click("CloseSettingsButton"));
    EXPECT_FALSE(ui().settingUI->activeSelf());
    EXPECT_EQ(HeardClicks(), clicks + 2);
}

TEST_F(SettingsTest, NavClickOpensAndTwoLeaveTheMenuClosed) {
    game.Start();
    // The two presses below toggle the menu, so they prove nothing unless it starts out closed.
    ASSERT_FALSE(ui().isNavEnable);
    int clicks = HeardClicks();
    ASSERT_TRUE(game.Click("MenuButton"));
    EXPECT_TRUE(ui().isNavEnable);
    EXPECT_TRUE(ui().navAnimator->GetBool("Showing"));
    ASSERT_TRUE(game.Click("MenuButton"));
    EXPECT_FALSE(ui().isNavEnable);
    EXPECT_FALSE(ui().navAnimator->GetBool("Showing"));
    EXPECT_EQ(HeardClicks(), clicks + 2);
}

// The menu's buttons take presses from the moment it starts to rise until it starts to slide
// away: a press meant for the board as the menu leaves lands on nothing.
TEST(MenuStrip, ItsButtonsTakePressesOnlyWhileTheMenuOpensOrShows) {
    const struct {
        const char* when;
        bool opened, closedAgain;
        int framesAfter;
        bool opensSettings;
    } cases[] = {
        {"shown", true, false, 30, true},         {"still rising", true, false, 3, true},
        {"sliding away", true, true, 3, false},   {"gone", true, true, 30, false},
        {"never opened", false, false, 0, false},
    };
    for (const auto& c : cases) {
        TestSupport::GameHarness game;
        game.Start();
        if (c.opened) {
            ASSERT_TRUE(game.Click("MenuButton"));
            // A menu that is to be closed again first gets 30 frames to open fully, and
            // framesAfter then counts from the closing press. Otherwise framesAfter counts from
            // the opening press: 3 catches it rising, 30 finds it shown.
            game.driver().Frames(c.closedAgain ? 30 : c.framesAfter);
        }
        if (c.closedAgain) {
            ASSERT_TRUE(game.Click("MenuButton"));
            game.driver().Frames(c.framesAfter);
        }
        // The button has a point even when the menu is away or was never opened, so the same press
        // can be made in every case.
        std::optional<glm::vec2> point = game.ControlPoint("SettingsButton");
        ASSERT_TRUE(point) << c.when;
        // Above the bottom edge the button is still on the screen, so a press that does nothing
        // shows that the leaving menu refuses it, not that the press fell outside. string_view
        // compares the letters, not the pointers.
        if (std::string_view(c.when) == "sliding away") {
            ASSERT_GT(point->y, 0.0f) << "the button should still be in sight";
        }
        game.driver().PressScreen(*point);
        game.driver().ReleaseScreen(*point);
        EXPECT_EQ(game.ui().settingUI->activeSelf(), c.opensSettings) << c.when;
    }
}

} // namespace
