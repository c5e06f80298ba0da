/*
 * Plays through the real game window what happens around time away: the reminder and offline panel
 * after hours minimised, the background fade and the double speed bonus. The tests prepare the
 * game data before Start, then move the device clock and the frames separately, because time away
 * passes on the clock while no game frame runs. Results are read from the scene's components, the
 * log and screenshots.
 */
#include <gtest/gtest.h>

#include "GameWindow.h"
#include "features/DoubleSpeed.h"
#include "features/OfflineRewards.h"
#include "foundation/Monetization.h"
#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "shell/BG.h"
#include "state/GameData.h"
#include "state/OfflineData.h"

namespace SdlTests {
namespace {

// Sums the three colour channels, from 0 for black to 765 for white; alpha is left out.
int Brightness(SDL_Surface* surface, int x, int y) {
    SDL_Color c{};
    SDL_GetRGBA(PixelValue(surface, x, y), surface->format, &c.r, &c.g, &c.b, &c.a);
    return c.r + c.g + c.b;
}

class TimeAwayWindowTest : public GameWindow {
  protected:
    // Runs one frame after queuing the event, so the caller can check its effect at once.
    void Window(Uint8 event) {
        PushWindowEvent(event);
        Frames(1);
    }
    // Needs the whole entry to equal the text, unlike CountLogged, which accepts a part.
    bool Logged(std::string_view text) const {
        for (const auto& entry : Engine::Debug::Entries())
            if (entry.text == text) return true;
        return false;
    }
};

TEST_F(TimeAwayWindowTest, MinimisedForHoursTheReminderShowsAndTheOfflinePanelWaitsOnReturn) {
    // The last time away is set to the clock's present value, so the check at the start finds no
    // absence.
    OfflineData::instance().lastOfflineTime = Wenlo::DateTime(Engine::Clock::Now());
    GameData::instance().catDatas = {{0, 6, true, false}, {1, 5, true, false}, {2, 4, true, false}};
    Start();
    Frames(75); // past the start's check: nothing was away yet
    OfflineRewards& offline = *app->scene().Find("OfflineRewards")->GetComponent<OfflineRewards>();
    ASSERT_FALSE(offline.offlineRewardUI->activeSelf());

    Window(SDL_WINDOWEVENT_MINIMIZED);
    ASSERT_TRUE(app->paused());
    EXPECT_TRUE(Logged("Scheduled notification"));
    // Both values are read after minimising, so the comparisons below cover just the time in the
    // background.
    const int64_t frame = Engine::Time::frameCount();
    const double coins = GameData::instance().coin();
    // Five hours pass the four-hour reminder and give the 300 minutes expected from the panel
    // later.
    Engine::Clock::Advance(5 * 3600);
    // The loop must still turn for the reminder to appear, even though the game stands still.
    Frames(2);
    EXPECT_EQ(Engine::Time::frameCount(), frame) << "no game frame runs while minimised";
    EXPECT_EQ(GameData::instance().coin(), coins);
    EXPECT_TRUE(Logged("Reminder: Your cats miss you!: They have been earning coins. Come back "
                       "and collect them."))
        << "due four hours after leaving, shown while away";

    Window(SDL_WINDOWEVENT_RESTORED);
    ASSERT_FALSE(app->paused());
    Frames(10);
    EXPECT_TRUE(offline.offlineRewardUI->activeSelf());
    EXPECT_DOUBLE_EQ(offline.totalOfflineMinus(), 300);
    EXPECT_FALSE(offline.rewardAmountDisplayer->text().empty());
    Engine::Sdl::SurfacePtr shot = Capture("offline-reward.png");
    ASSERT_TRUE(shot);

    FramesFor(0.5); // a press in the panel's first half second is not its
    // Read right before the press, so coins earned earlier do not count as the reward.
    double before = GameData::instance().coin();
    ASSERT_TRUE(Click("OfflineCollectButton"));
    Frames(5);
    EXPECT_FALSE(offline.offlineRewardUI->activeSelf());
    EXPECT_GT(GameData::instance().coin(), before);
}

TEST_F(TimeAwayWindowTest, TheBackgroundFadesThroughBlackToTheNextPicture) {
    Start();
    Frames(5);
    BG& bg = *app->scene().Find("Background")->GetComponent<BG>();
    Engine::Sdl::SurfacePtr bright = Capture("background-before.png");
    ASSERT_TRUE(bright);
    // The strip beside the top bar and the board shows only the background.
    const int x = bright->w / 2, y = bright->h * 81 / 100;
    // Adds one point near the left edge, 81 percent down (y = 810 in a height of 1000), and one at
    // the bottom centre. The same two points are measured again in the dark picture.
    const int first = Brightness(bright.get(), 4, y) + Brightness(bright.get(), x, bright->h - 4);

    // This only starts the fade; the loops below run the frames that carry it on.
    bg.StartCoroutine(bg.RandomBG("bg/bg_2"));
    // Red stands for the whole tint here. The limit of 600 frames ends the wait if the fade never
    // gets dark, and the brightness check then decides.
    for (int i = 0; i < 600 && bg.Render()->color.r > 0.2f; ++i)
        Frames(1);
    Engine::Sdl::SurfacePtr dark = Capture("background-fading.png");
    ASSERT_TRUE(dark);
    EXPECT_LT(Brightness(dark.get(), 4, y) + Brightness(dark.get(), x, dark->h - 4), first / 2);

    // A white tint leaves the picture's own colours unchanged, so the fade is over when it
    // returns.
    for (int i = 0; i < 600 && bg.Render()->color != Engine::Colors::white; ++i)
        Frames(1);
    EXPECT_EQ(bg.Render()->sprite, "bg/bg_2");
    EXPECT_TRUE(Capture("background-after.png"));
}

TEST_F(TimeAwayWindowTest, AWatchedVideoStartsDoubleSpeedAndItsBarCountsDown) {
    // A stand-in ad network that shows every rewarded video to its end at once.
    Wenlo::Monetization::onRewardVideoShowing.Add([](Wenlo::Monetization::Action completed,
                                                     Wenlo::Monetization::Action,
                                                     Wenlo::Monetization::Action) {
        // Completion is reported before the handler returns, so the reward needs no waiting for a
        // video.
        completed();
        return true;
    });
    GameData::instance().catDatas = {{0, 3, true, false}, {1, 3, true, false}};
    Start();
    ASSERT_TRUE(Click("MenuButton"));
    Frames(30);
    ASSERT_TRUE(Click("DoubleSpeedButton"));
    ASSERT_TRUE(Click("MenuButton"));
    Frames(30);
    DoubleSpeed& bonus = *DoubleSpeed::instance;
    ASSERT_TRUE(bonus.IsDoubleSpeed());
    Engine::Clock::Advance(100);
    Frames(2);
    // 100 seconds gone and 3:20, or 200 seconds, left make a bonus of 300 seconds. Minutes are not
    // padded with a zero.
    EXPECT_EQ(bonus.durationDisplayer->text(), "0:3:20");
    EXPECT_TRUE(Capture("double-speed.png"));
}

} // namespace
} // namespace SdlTests
