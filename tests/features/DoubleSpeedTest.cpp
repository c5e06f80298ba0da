/*
 * Checks the double-speed bonus, which a watched video starts for 30 minutes and which counts down
 * on the game's clock. The fixture shortens or lengthens the period to that length, fixes the
 * clock and answers video requests itself. Starting a period stores its end time; each later frame
 * compares the clock with it to update the text, bar and button or to end the bonus. Tests
 * therefore move the clock and then run a frame before they read the display.
 */
#include <gtest/gtest.h>

#include "features/DoubleSpeed.h"
#include "foundation/Monetization.h"
#include "platform/Clock.h"
#include "state/GameData.h"
#include "support/AssetEdit.h"
#include "support/GameFolders.h"
#include "support/GameHarness.h"
#include "support/TimeZone.h"

namespace {

using Wenlo::DateTime;

// The whole game on a fixed clock with 30-minute periods; every rewarded video is watched to
// its end by a stand-in ad network, unless the test says otherwise.
class DoubleSpeedGame {
  public:
    // Prepares the configuration, clock and video handler but doesn't start the game, so a test
    // can still put a saved record in place. Each test calls game.Start() itself.
    explicit DoubleSpeedGame(Engine::LocalDateTime at = {2025, 6, 10, 12, 0, 0},
                             bool videos = true) {
        TestSupport::EditAsset(game.folders(), "GameConfig", [](nlohmann::ordered_json& json) {
            json["doubleSpeedData"]["totalMinus"] = 30;
        });
        Engine::Clock::Set(at);
        if (videos)
            Wenlo::Monetization::onRewardVideoShowing.Add(
                [this](Wenlo::Monetization::Action completed, Wenlo::Monetization::Action,
                       Wenlo::Monetization::Action) {
                    ++videosShown;
                    completed();
                    return true;
                });
    }
    // The clock is shared by the whole process, so a fixed time left behind would reach the tests
    // that follow.
    ~DoubleSpeedGame() { Engine::Clock::UseSystemTime(); }

    DoubleSpeed& bonus() { return *DoubleSpeed::instance; }
    DateTime end() { return DoubleSpeed::Data::instance().endTime; }
    std::string text() { return bonus().durationDisplayer->text(); }
    float fill() { return bonus().durationFiller->fillAmount(); }
    bool pressable() { return bonus().doubleRewardBtn->targetGraphic->raycastTarget(); }
    // The menu's double-speed control, as a player presses it.
    bool PressButton() {
        // The menu is opened on the first press only and stays open, so later presses go straight
        // to the control.
        if (!menuOpen) {
            game.Click("MenuButton");
            game.driver().Frames(20);
            menuOpen = true;
        }
        // True means that the click was delivered, not that a video was shown or a period started;
        // tests check those separately.
        return game.Click("DoubleSpeedButton");
    }
    // The clock jumps in one go and a single frame follows, so the game sees only the new time and
    // none of the moments between.
    void Later(double seconds) {
        Engine::Clock::Advance(seconds);
        game.driver().Frames(1);
    }

    TestSupport::GameHarness game;
    int videosShown = 0;
    bool menuOpen = false;
};

TEST(DoubleSpeed, AWatchedVideoStartsThirtyMinutesThatCountDown) {
    DoubleSpeedGame game;
    game.game.Start();
    EXPECT_EQ(game.text(), "");
    EXPECT_FALSE(game.bonus().IsDoubleSpeed());
    ASSERT_TRUE(game.PressButton());
    EXPECT_EQ(game.videosShown, 1);
    EXPECT_TRUE(game.bonus().IsDoubleSpeed());
    EXPECT_EQ(game.end(), (DateTime{2025, 6, 10, 12, 30, 0}));
    EXPECT_TRUE(game.game.driver().Logged("START"));
    game.game.driver().Frames(1);
    EXPECT_EQ(game.text(), "0:30:0");
    EXPECT_FLOAT_EQ(game.fill(), 1.0f);
    EXPECT_FALSE(game.pressable());

    // The times add up: 1 s, then 1 + 899 = 900 s, then 900 + 895 = 1795 s of 1800. That leaves
    // 1799, 900 and 5 seconds, and the bar shows each as a share of 1800. Minutes and seconds have
    // no leading zero.
    const struct {
        double later;
        const char* text;
        float fill;
    } steps[] = {
        {1, "0:29:59", 1799.0f / 1800.0f},
        {14 * 60 + 59, "0:15:0", 0.5f},
        {15 * 60 - 5, "0:0:5", 5.0f / 1800.0f},
    };
    for (const auto& step : steps) {
        game.Later(step.later);
        EXPECT_EQ(game.text(), step.text);
        EXPECT_FLOAT_EQ(game.fill(), step.fill) << step.text;
    }
}

// At 12:30:00 nothing is left, but the bonus still holds; only a clock past the end, here
// 12:30:01, stops it and resets the stored end time.
TEST(DoubleSpeed, RunsAtTheVerySecondOfItsEndAndEndsOneSecondLater) {
    DoubleSpeedGame game;
    game.game.Start();
    ASSERT_TRUE(game.PressButton());
    game.Later(30 * 60);
    EXPECT_EQ(game.text(), "0:0:0");
    EXPECT_TRUE(game.bonus().IsDoubleSpeed());
    game.Later(1);
    EXPECT_FALSE(game.bonus().IsDoubleSpeed());
    EXPECT_EQ(game.end(), DateTime{});
    EXPECT_EQ(game.text(), "0:0:0") << "the ending frame leaves the display";
    // The frame that ends the period doesn't touch the display, so one more is needed to empty the
    // bar and free the button.
    game.game.driver().Frames(1);
    EXPECT_EQ(game.text(), "");
    EXPECT_EQ(game.fill(), 0.0f);
    EXPECT_TRUE(game.pressable());
}

// 23:50 plus 30 minutes crosses day, month and year at once. At 00:05 the remaining 15 minutes
// must come out right although the two dates lie in different years.
TEST(DoubleSpeed, APeriodStartedLateOnTheLastDayOfTheYearLastsThirtyMinutes) {
    DoubleSpeedGame game({2024, 12, 31, 23, 50, 0});
    game.game.Start();
    ASSERT_TRUE(game.PressButton());
    EXPECT_EQ(game.end(), (DateTime{2025, 1, 1, 0, 20, 0})) << "stored as the real date";
    game.Later(15 * 60);
    EXPECT_EQ(game.text(), "0:15:0");
    EXPECT_FLOAT_EQ(game.fill(), 0.5f);
    game.Later(15 * 60 + 1);
    EXPECT_FALSE(game.bonus().IsDoubleSpeed());
}

TEST(DoubleSpeed, WhileAPeriodRunsTheButtonTakesNoPress) {
    DoubleSpeedGame game;
    game.game.Start();
    ASSERT_TRUE(game.PressButton());
    // The button stops taking presses when a frame redraws it, not at the moment the period
    // starts.
    game.game.driver().Frames(1);
    game.Later(60);
    // A press that got through would show a second video and move the end to 12:31.
    ASSERT_TRUE(game.PressButton());
    EXPECT_EQ(game.videosShown, 1);
    EXPECT_EQ(game.end(), (DateTime{2025, 6, 10, 12, 30, 0}));
}

TEST(DoubleSpeed, WithoutAVideoNothingStarts) {
    // With no handler registered, the press finds no video to show, and the bonus must not be
    // given for free.
    DoubleSpeedGame game({2025, 6, 10, 12, 0, 0}, false);
    game.game.Start();
    ASSERT_TRUE(game.PressButton());
    EXPECT_FALSE(game.bonus().IsDoubleSpeed());
    EXPECT_TRUE(game.game.driver().Logged("Video not found"));
    game.game.driver().Frames(1);
    EXPECT_EQ(game.text(), "");
}

TEST(DoubleSpeed, ASavedPeriodRunsOnAfterARestartOrEndsOnTheFirstFrame) {
    std::string saved;
    {
        DoubleSpeedGame first;
        first.game.Start();
        ASSERT_TRUE(first.PressButton());
        first.game.driver().Quit();
        saved = TestSupport::ReadBytes(first.game.folders().record("Data"));
    }
    const struct {
        const char* why;
        Engine::LocalDateTime at;
        bool running;
        const char* text;
    } cases[] = {
        {"ten minutes later", {2025, 6, 10, 12, 10, 0}, true, "0:20:0"},
        {"ran out while the game was closed", {2025, 6, 10, 13, 0, 0}, false, ""},
    };
    for (const auto& c : cases) {
        DoubleSpeedGame next(c.at);
        TestSupport::WriteBytes(next.game.folders().record("Data"), saved);
        // The end is read before Start(), which shows that it comes from the record written just
        // above and not from anything the game does on its first frame.
        EXPECT_EQ(next.end(), (DateTime{2025, 6, 10, 12, 30, 0})) << c.why;
        next.game.Start();
        EXPECT_EQ(next.bonus().IsDoubleSpeed(), c.running) << c.why;
        // A period that ran out ends during Start(), and the display follows one frame later.
        next.game.driver().Frames(1);
        EXPECT_EQ(next.text(), c.text) << c.why;
    }
}

// The second start at 12:10 gives 12:40. The 20 minutes left of the first period are dropped;
// adding them would give 13:00.
TEST(DoubleSpeed, AStartFromCodeDuringAPeriodCountsFromNow) {
    DoubleSpeedGame game;
    game.game.Start();
    DoubleSpeed::Data::instance().StartDoubleSpeed();
    Engine::Clock::Advance(600);
    DoubleSpeed::Data::instance().StartDoubleSpeed();
    EXPECT_EQ(game.end(), (DateTime{2025, 6, 10, 12, 40, 0}));
}

TEST(DoubleSpeed, APeriodStartedJustBeforeTheSpringSwitchLastsItsThirtyRealMinutes) {
    // Declared before the game, so the zone is in force when the clock is set and is given back
    // only after the game is gone.
    TestSupport::TimeZone zone(TestSupport::berlin);
    DoubleSpeedGame game({2025, 3, 30, 1, 58, 0});
    game.game.Start();
    ASSERT_TRUE(game.PressButton());
    // The clock jumps from 2:00 to 3:00 that night, so 30 real minutes after 1:58 it shows 3:28.
    // Plain addition would give 2:28, a time that doesn't occur on that day.
    EXPECT_EQ(game.end(), DateTime(2025, 3, 30, 3, 28, 0)) << "as the clock will show it";
    game.Later(29 * 60);
    EXPECT_TRUE(game.bonus().IsDoubleSpeed()) << "29 real minutes on";
    EXPECT_EQ(game.text(), "0:1:0");
    // 29 minutes and 61 seconds make 30:01, one second past the end.
    game.Later(61);
    game.game.driver().Frames(1);
    EXPECT_FALSE(game.bonus().IsDoubleSpeed());
}

} // namespace
