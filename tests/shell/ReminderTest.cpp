/*
 * Checks that leaving the game schedules a single reminder and that coming back, or starting anew,
 * cancels it; a last test covers the control that opens a link. Pausing and resuming the driver
 * stand for leaving and returning, and the backend's list of pending reminders and the log show
 * the result.
 */
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "shell/NotifyMe.h"
#include "shell/ShowLinkGame.h"
#include "state/GameData.h"
#include "support/GameHarness.h"

namespace {

class ReminderTest : public testing::Test {
  protected:
    // One test fixes the shared clock; the real time is restored after each.
    void TearDown() override { Engine::Clock::UseSystemTime(); }
    const auto& pending() { return game.driver().backend().reminders.pending(); }
    NotifyMe& reminder() {
        return *game.driver().scene().Find("NotifyMe")->GetComponent<NotifyMe>();
    }

    TestSupport::GameHarness game;
};

TEST_F(ReminderTest, LeavingSchedulesOneReminderAndComingBackCancelsIt) {
    game.Start();
    // 1440 minutes * 60 = 86,400 seconds, the delay expected below.
    reminder().delayInMinus = 1440;
    game.driver().Pause();
    ASSERT_EQ(pending().size(), 1u);
    EXPECT_EQ(pending()[0].notification.delaySeconds, 86'400);
    EXPECT_EQ(pending()[0].notification.title, reminder().title);
    EXPECT_EQ(pending()[0].notification.message, reminder().message);
    EXPECT_EQ(pending()[0].notification.smallIcon, 0);
    EXPECT_TRUE(game.driver().Logged("Scheduled notification"));
    game.driver().Resume();
    EXPECT_TRUE(pending().empty());
    EXPECT_TRUE(game.driver().Logged("Cancel Notification"));
    game.driver().Pause();
    EXPECT_EQ(pending().size(), 1u) << "leave, return, leave: exactly one";
}

TEST_F(ReminderTest, LeavingWithRemindersOffCancelsInsteadOfScheduling) {
    game.Start();
    game.driver().Pause();
    ASSERT_EQ(pending().size(), 1u);
    game.driver().Resume();
    GameData::instance().enableNotification = false;
    game.driver().Pause();
    EXPECT_TRUE(pending().empty());
    EXPECT_EQ(game.driver().CountLogged("Scheduled notification"), 1) << "not again";
    // The log is counted from the start of the test: the first return cancels once, leaving with
    // reminders off a second time.
    EXPECT_EQ(game.driver().CountLogged("Cancel Notification"), 2) << "on return, then on leaving";
}

TEST_F(ReminderTest, AStartCancelsTheReminderOfARunKilledWhileAway) {
    // Put into the backend before the game starts, as if an earlier run had left it there.
    game.driver().backend().reminders.Schedule({60, "left over", "", {}, 0});
    game.Start();
    EXPECT_TRUE(pending().empty());
    EXPECT_TRUE(game.driver().Logged("Call notifications"));
}

TEST_F(ReminderTest, AReminderFallsDueOnTheDeviceClockAfterItsDelay) {
    Engine::Clock::Set({2025, 6, 10, 12, 0, 0});
    game.Start();
    reminder().delayInMinus = 10;
    game.driver().Pause();
    auto& reminders = game.driver().backend().reminders;
    // 10 minutes are 600 seconds: at 599 nothing is due, one second later the reminder is.
    Engine::Clock::Advance(599);
    EXPECT_TRUE(reminders.TakeDue().empty());
    Engine::Clock::Advance(1);
    // TakeDue() also removes what it returns, so the pending list is empty afterwards.
    ASSERT_EQ(reminders.TakeDue().size(), 1u);
    EXPECT_TRUE(pending().empty());
}

TEST(ShowLinkGame, TheLinkControlOpensItsAddressUnlessItIsEmpty) {
    const struct {
        const char* link;
        std::vector<std::string> opened;
    } cases[] = {{"https://example.com/game", {"https://example.com/game"}}, {"", {}}};
    for (const auto& c : cases) {
        TestSupport::GameHarness game;
        game.Start();
        // The control sits in the settings panel, which must be active for the click to reach it.
        game.driver().scene().Find("SettingsPanel")->SetActive(true);
        game.driver().scene().Find("MoreGamesButton")->GetComponent<ShowLinkGame>()->linkGame =
            c.link;
        ASSERT_TRUE(game.Click("MoreGamesButton"));
        EXPECT_EQ(game.driver().backend().openedUrls, c.opened) << c.link;
    }
}

} // namespace
