/*
 * Checks the reward for time away, from the stored moment to the coins paid, by running the whole
 * game on a clock that the tests move by hand. A test writes the stored moment, starts the game
 * and runs past the first check, which opens the panel when the gap to the clock is above the
 * minimum and cuts it off at the maximum. Collecting pays the amount shown, a rewarded video pays
 * double, and a claim sets the stored moment to the present. Frame time and clock time are
 * separate: driver().Seconds runs frames, while Clock::Advance and Away lengthen the absence.
 */
#include <gtest/gtest.h>

#include "features/OfflineRewards.h"
#include "foundation/Monetization.h"
#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "progression/Earnings.h"
#include "shell/UI.h"
#include "state/GameData.h"
#include "state/OfflineData.h"
#include "support/AssetEdit.h"
#include "support/GameHarness.h"
#include "support/TimeZone.h"

namespace {

using Wenlo::DateTime;

// Midday in the middle of a month, so a case that goes back a few hours stays within the same day;
// cases that cross a month, a year or a clock switch bring their own time.
constexpr Engine::LocalDateTime now{2025, 6, 10, 12, 0, 0};

// The whole game on a fixed clock, one kind-0 cat counted as `income` coins a second.
class OfflineGame {
  public:
    // The defaults make the sums easy to follow: 10 coins a second at 50 % give 5 coins for each
    // second away, or 300 a minute.
    explicit OfflineGame(double income = 10, int32_t claimRate = 50,
                         Engine::LocalDateTime at = now) {
        // The asset is edited before the game starts, so that the start already reads these
        // values. With a produce time of a million seconds, a change in coins during a test can be
        // put down to the reward alone.
        TestSupport::EditAsset(game.folders(), "GameConfig", [&](nlohmann::ordered_json& json) {
            json["catData"]["cats"][0]["coin"] = income;
            json["offlineReward"]["claimRate"] = claimRate;
            json["valueConfig"]["coinProduceTime"] = 1e6; // no coins from the board meanwhile
        });
        Engine::Clock::Set(at);
        game.Seed({{0, 0, true, false}});
    }
    // The clock is global, so it goes back to system time here; otherwise the fixed time would
    // leak into the next test.
    ~OfflineGame() { Engine::Clock::UseSystemTime(); }

    // Starts with this stored moment and these scene values, and runs past the first check
    // and the half second in which a panel it opens takes no press.
    void Start(DateTime stored, int32_t minimumMinutes = 5, int32_t maximumHours = 6) {
        // The order matters. The stored moment has to be there before the game starts, while the
        // two limits belong to a scene object that can be looked up only afterwards. They still
        // arrive in time because the first check waits a second. The 1.5 seconds are that second
        // plus the half second without presses.
        OfflineData::instance().lastOfflineTime = stored;
        game.Start();
        offline().minimumOfflineMinutes = minimumMinutes;
        offline().maximumOfflineHours = maximumHours;
        game.driver().Seconds(1.5f);
    }

    // Looks the object up in the scene on each call and dereferences it unchecked, so it may be
    // used only after the start and while the object exists.
    OfflineRewards& offline() {
        return *game.driver().scene().Find("OfflineRewards")->GetComponent<OfflineRewards>();
    }
    bool open() { return offline().offlineRewardUI->activeSelf(); }
    std::string offer() { return offline().rewardAmountDisplayer->text(); }
    double coins() { return GameData::instance().coin(); }
    DateTime stored() { return OfflineData::instance().lastOfflineTime; }
    // The clock moves between pause and resume, with no frame run in between, so the game sees the
    // whole absence at once when it comes back.
    void Away(double seconds) {
        game.driver().Pause();
        Engine::Clock::Advance(seconds);
        game.driver().Resume();
    }

    TestSupport::GameHarness game;
};

// Gives the local time that many seconds before `now`; a negative count gives a later one, so
// Before(-3600) is 13:00. The calculation goes through the clock itself and leaves it set to
// `now`, whatever it showed before. A game that needs another time therefore has to set it after
// this call, as the constructor does.
DateTime Before(int64_t seconds) {
    Engine::Clock::Set(now);
    Engine::Clock::Advance(static_cast<double>(-seconds));
    DateTime moment = Engine::Clock::Now();
    Engine::Clock::Set(now);
    return moment;
}

// A stand-in ad network that shows every rewarded video to its end at once.
void WatchEveryVideo() {
    // Calling the action inside the handler pays during the button press itself, with no video to
    // sit through. Returning true tells the facade that a video was found.
    Wenlo::Monetization::onRewardVideoShowing.Add([](Wenlo::Monetization::Action completed,
                                                     Wenlo::Monetization::Action,
                                                     Wenlo::Monetization::Action) {
        completed();
        return true;
    });
}

TEST(OfflineRewards, FirstStartStoresTheMomentAndOffersNothing) {
    OfflineGame game;
    // Starts the harness directly because OfflineGame::Start would write a stored moment, and this
    // test needs the empty one of a first run.
    game.game.Start();
    EXPECT_EQ(game.stored(), DateTime{}) << "the check waits a second";
    game.game.driver().Seconds(1.0f);
    EXPECT_EQ(game.stored(), DateTime(now));
    EXPECT_FALSE(game.open());
    EXPECT_TRUE(game.game.driver().Logged("No data, create new data"));
    EXPECT_EQ(game.game.driver().CountLogged("10/6/2025/12:0:0"), 2);
}

// One absence: `at` is what the clock shows when the game starts, `stored` is what the record
// holds, and the gap between them is what the check measures.
struct AwayCase {
    const char* why;
    Engine::LocalDateTime at;
    DateTime stored;
    int32_t maximumHours;
    double offered; // minutes; 0: no panel
};

// The minimum is 5 minutes in each case and has to be exceeded: 300 seconds offer nothing, 301
// offer 5.02 minutes. The cap cuts the amount without refusing it, so 7 hours against a cap of 6
// give 360 minutes. A stored moment later than the clock gives a negative gap and no panel. The
// two cases with a gap of a day or more have a cap of 72 hours, so that a wrong day count would
// show: 28 February to 1 March 2024 is 2 days, or 2880 minutes, because of the 29th.
TEST(OfflineRewards, OffersTheRealMinutesAwayAboveTheMinimumUpToTheCap) {
    const AwayCase cases[] = {
        {"exactly the minimum is not enough", now, Before(300), 6, 0},
        {"a second more is", now, Before(301), 6, 301.0 / 60},
        {"an hour and a half", now, Before(5400), 6, 90},
        {"longer than the cap", now, Before(7 * 3600), 6, 360},
        {"the clock set back", now, Before(-3600), 6, 0},
        {"from the 31st 23:00 to the 1st 01:00",
         {2025, 6, 1, 1, 0, 0},
         {2025, 5, 31, 23, 0, 0},
         6,
         120},
        {"from 28 February to 1 March of a leap year",
         {2024, 3, 1, 12, 0, 0},
         {2024, 2, 28, 12, 0, 0},
         72,
         2 * 1440},
        {"across New Year", {2025, 1, 1, 12, 0, 0}, {2024, 12, 31, 12, 0, 0}, 72, 1440},
        {"a damaged record from an older save", now, {1, 99, 99, 99, 99, 99}, 6, 360},
        {"a record far in the future", now, {30000, 1, 1, 0, 0, 0}, 6, 0},
    };
    for (const AwayCase& c : cases) {
        // A new game for each case, since both the clock and the stored moment have to be in place
        // before the start.
        OfflineGame game(10, 50, c.at);
        game.Start(c.stored, 5, c.maximumHours);
        EXPECT_EQ(game.open(), c.offered > 0) << c.why;
        if (c.offered > 0) {
            EXPECT_DOUBLE_EQ(game.offline().totalOfflineMinus(), c.offered) << c.why;
        }
        EXPECT_EQ(game.stored(), c.stored) << c.why << ": only a claim moves the moment";
    }
}

struct ZoneCase {
    const char* zone;
    AwayCase away;
};

// Subtracting the local times would be wrong by an hour in each case. In Berlin on 30 March, 1:30
// is 0:30 UTC and 3:30 is 1:30 UTC, so one hour has passed, not two. In New York, 23:00 on 1
// November is 3:00 UTC and 7:00 the next morning is 12:00 UTC, which makes nine hours, not eight.
// That last case needs a cap of 12 hours, as 6 would cut it to 360 minutes.
TEST(OfflineRewards, TheTimeAwayIsRealAcrossDaylightSavingSwitches) {
    using TestSupport::berlin;
    using TestSupport::newYork;
    const ZoneCase cases[] = {
        {berlin,
         {"one real hour across the spring switch",
          {2025, 3, 30, 3, 30, 0},
          {2025, 3, 30, 1, 30, 0},
          6,
          60}},
        {berlin,
         {"three real hours across the autumn switch",
          {2025, 10, 26, 3, 30, 0},
          {2025, 10, 26, 1, 30, 0},
          6,
          180}},
        {newYork,
         {"three real hours across the US spring switch",
          {2025, 3, 9, 4, 0, 0},
          {2025, 3, 9, 0, 0, 0},
          6,
          180}},
        {newYork,
         {"a night across the US autumn switch",
          {2025, 11, 2, 7, 0, 0},
          {2025, 11, 1, 23, 0, 0},
          12,
          9 * 60}},
    };
    for (const ZoneCase& c : cases) {
        // The zone comes before the game because the local times are turned into real ones under
        // it. Being declared first, it is also removed last.
        TestSupport::TimeZone zone(c.zone);
        OfflineGame game(10, 50, c.away.at);
        game.Start(c.away.stored, 5, c.away.maximumHours);
        ASSERT_TRUE(game.open()) << c.away.why;
        EXPECT_DOUBLE_EQ(game.offline().totalOfflineMinus(), c.away.offered) << c.away.why;
    }
}

// The records keep the local time the clock showed, as they always have: a game moved to
// another zone reads them in the new one, so the time away shifts by the zones' difference,
// as a wall clock's does. Westward it offers nothing until the clock there passes the stored
// time; nothing is paid twice, and the stored moment is left alone until a claim.
TEST(OfflineRewards, AZoneChangeBetweenTwoRunsReadsTheStoredTimeInTheNewZone) {
    // Declared outside the block so that the moment claimed in the first zone outlives that game
    // and its zone, and can be handed to the later games as their record.
    DateTime stored;
    {
        TestSupport::TimeZone zone(TestSupport::berlin);
        OfflineGame first(10, 50, {2025, 6, 10, 12, 0, 0}); // 10:00 UTC
        first.Start(DateTime(2025, 6, 10, 10, 0, 0));
        ASSERT_TRUE(first.open());
        ASSERT_TRUE(first.game.Click("OfflineCollectButton"));
        stored = first.stored();
        EXPECT_EQ(stored, DateTime(2025, 6, 10, 12, 0, 0));
    }
    TestSupport::TimeZone zone(TestSupport::newYork);
    {
        // 9:00 in New York is 13:00 UTC, but the stored 12:00 read there means 16:00 UTC, so the
        // gap is minus three hours.
        OfflineGame westward(10, 50, {2025, 6, 10, 9, 0, 0}); // 13:00 UTC, three hours on
        westward.Start(stored);
        EXPECT_FALSE(westward.open()) << "the clock there shows an earlier time";
        EXPECT_EQ(westward.stored(), stored);
    }
    // 14:00 in New York is 18:00 UTC, eight real hours after the claim at 10:00 UTC. The game
    // counts the two hours from 12:00 to 14:00 on the local clock.
    OfflineGame later(10, 50, {2025, 6, 10, 14, 0, 0});
    later.Start(stored);
    ASSERT_TRUE(later.open());
    EXPECT_DOUBLE_EQ(later.offline().totalOfflineMinus(), 120) << "from 12:00 on that clock";
}

// 5400 seconds x 10 coins x 50 % = 27,000. The panel shows this single amount in both cases; the
// doubling appears only in what is paid.
TEST(OfflineRewards, NinetyMinutesAtTenCoinsASecondAndHalfRatePay27000OrDoubled54000) {
    const struct {
        bool doubled;
        double paid;
    } cases[] = {{false, 27'000}, {true, 54'000}};
    for (const auto& c : cases) {
        OfflineGame game;
        if (c.doubled) WatchEveryVideo();
        game.Start(Before(5400));
        EXPECT_EQ(game.offer(), Wenlo::String::toCurrency(27'000, UI::formatters));
        double before = game.coins();
        ASSERT_TRUE(game.game.Click(c.doubled ? "OfflineDoubleButton" : "OfflineCollectButton"));
        EXPECT_EQ(game.coins() - before, c.paid) << c.doubled;
        EXPECT_FALSE(game.open());
        EXPECT_EQ(game.stored(), DateTime(now));
        EXPECT_EQ(game.game.driver().CountSound("buyitem"), 1);
    }
}

TEST(OfflineRewards, CoinsAreRoundedOnceHalvesAwayFromZero) {
    // Half a minute at 1 coin a second and 15 %: 4.5 coins.
    const struct {
        const char* why;
        double minutes;
        double coins;
    } cases[] = {
        {"4.5 rounds up, not to the even 4", 0.5, 5},
        {"a doubled claim rounds after doubling: 9, not 2 x 5", 1.0, 9},
        {"a negative half rounds down", -0.5, -5},
    };
    // The game is there to supply the income and the rate; the minutes are passed in directly,
    // which allows a negative value that the panel would not offer.
    OfflineGame game(1, 15);
    game.Start(Before(0));
    for (const auto& c : cases)
        EXPECT_EQ(Earnings::ForTimeAway(c.minutes), c.coins) << c.why;
}

TEST(OfflineRewards, APauseWithThePanelOpenOffersTheLargerAmountAndPaysOnce) {
    OfflineGame game;
    game.Start(Before(5400));
    ASSERT_TRUE(game.open());
    double before = game.coins();
    // The panel is already open with 90 minutes. Coming back adds 30 to the same count, so it
    // offers 7200 seconds x 5 coins = 36,000 in place of the 27,000, and pays nothing by itself.
    game.Away(1800);
    EXPECT_TRUE(game.open());
    EXPECT_DOUBLE_EQ(game.offline().totalOfflineMinus(), 120);
    EXPECT_EQ(game.offer(), Wenlo::String::toCurrency(36'000, UI::formatters));
    EXPECT_EQ(game.coins(), before);

    game.offline().ClaimReward(false);
    EXPECT_EQ(game.coins(), before + 36'000);
    // One minute after the claim is below the minimum of 5. Had the claim left the stored moment
    // alone, the gap would now be 121 minutes and the panel would open again.
    game.Away(60);
    EXPECT_FALSE(game.open()) << "the claim started the count again";
    EXPECT_EQ(game.coins(), before + 36'000);
}

// The panel opens by itself as the game comes back, where a finger may already be on its way
// to the panel it now covers: a press that begins in its first half second lands on it and
// does nothing.
TEST(OfflineRewards, ThePanelTakesNoPressInItsFirstHalfSecond) {
    const struct {
        const char* control;
        int framesShown; // before the press; the press itself is one frame later
        bool taken;
    } cases[] = {
        {"OfflineCollectButton", 0, false}, {"OfflineCollectButton", 28, false},
        {"OfflineDoubleButton", 0, false},  {"OfflineDoubleButton", 28, false},
        {"OfflineCollectButton", 30, true}, {"OfflineDoubleButton", 30, true},
    };
    for (const auto& c : cases) {
        OfflineGame game;
        WatchEveryVideo();
        // Starting with no time away keeps the panel shut, so that it opens in Away and the frames
        // can be counted from that moment.
        game.Start(Before(0));
        ASSERT_FALSE(game.open());
        game.Away(3600); // the panel opens as the game comes back
        ASSERT_TRUE(game.open());
        game.game.driver().Frames(c.framesShown);
        double before = game.coins();
        // Click returns true here even when the panel ignores the press, so its result says
        // nothing about the effect. The open panel and the coins show that.
        ASSERT_TRUE(game.game.Click(c.control));
        EXPECT_EQ(game.open(), !c.taken) << c.control << " after " << c.framesShown;
        EXPECT_EQ(game.coins() > before, c.taken) << c.control << " after " << c.framesShown;
        if (c.taken) continue;
        game.game.driver().Seconds(0.5f);
        ASSERT_TRUE(game.game.Click(c.control));
        EXPECT_FALSE(game.open()) << c.control << ": a press once it has been seen is taken";
    }
}

// Away for seconds (a link opened in another tab or window and closed again) is no time away.
TEST(OfflineRewards, ComingBackAfterSecondsOffersNothingUntilTheMinimumHasPassed) {
    OfflineGame game;
    game.Start(Before(0));
    game.game.driver().Seconds(3 * 60.0f);
    // Both are needed: the line above runs three minutes of frames, and this one lets the same
    // time pass on the clock, from which the absence is measured.
    Engine::Clock::Advance(3 * 60);
    ASSERT_TRUE(game.game.Click("MenuButton"));
    game.game.driver().Seconds(0.5f);
    ASSERT_TRUE(game.game.Click("SettingsButton"));
    game.game.driver().Seconds(0.5f);
    ASSERT_TRUE(game.game.Click("MoreGamesButton"));
    ASSERT_EQ(game.game.driver().backend().openedUrls.size(), 1u);
    game.Away(20);
    EXPECT_FALSE(game.open()) << "3 minutes and 20 seconds since the moment";
    // 180 + 20 + 101 = 301 seconds since the stored moment, one more than the minimum. This works
    // only because the short absence before it did not reset the moment.
    game.Away(101);
    EXPECT_TRUE(game.open()) << "5 minutes and a second";
}

TEST(OfflineRewards, WithoutTheMainScreenAClaimPaysNothingButStillResets) {
    OfflineGame game;
    game.Start(Before(5400));
    game.game.ui().gameObject().SetActive(false);
    double before = game.coins();
    // Ten seconds on, the present differs from the time of the start, so the comparison below
    // shows that the moment was set by the claim.
    Engine::Clock::Advance(10);
    game.offline().ClaimReward(true);
    EXPECT_EQ(game.coins(), before);
    EXPECT_EQ(game.stored(), DateTime(Engine::Clock::Now()));
    EXPECT_FALSE(game.open());
}

// Through the game's own ad adapter and sample video: paid once the video has run to its end
// and is closed, when the game runs again.
TEST(OfflineRewards, TheDoubledRewardIsPaidWhenTheSampleVideoHasRunToTheEnd) {
    OfflineGame game;
    game.Start(Before(5400));
    double before = game.coins();
    ASSERT_TRUE(game.game.Click("OfflineDoubleButton"));
    // The video counts down three seconds: 2.5 is still before its end, and the further second
    // takes it past. Even then nothing is paid until the video is closed and a frame has run.
    game.game.driver().Seconds(2.5f);
    EXPECT_EQ(game.coins(), before) << "paid before the video ended";
    game.game.driver().Seconds(1.0f);
    EXPECT_EQ(game.coins(), before) << "paid under the video";
    ASSERT_TRUE(game.game.Click("AdVideoClose"));
    game.game.driver().Frames(1);
    EXPECT_EQ(game.coins() - before, 54'000);
    EXPECT_FALSE(game.open());
}

TEST(OfflineRewards, WithoutAVideoTheDoubledRewardKeepsThePanelOpen) {
    OfflineGame game;
    // Edited before the start, so that the first load already finds no ad. The press then changes
    // neither coins nor moment, and the player can still collect the single amount.
    TestSupport::EditAsset(game.game.folders(), "SampleAds",
                           [](nlohmann::ordered_json& json) { json["fillRate"] = 0.0; });
    game.Start(Before(5400));
    double before = game.coins();
    ASSERT_TRUE(game.game.Click("OfflineDoubleButton"));
    EXPECT_TRUE(game.open());
    EXPECT_EQ(game.coins(), before);
    EXPECT_EQ(game.stored(), Before(5400));
    EXPECT_TRUE(game.game.driver().Logged("Video not found"));
}

TEST(OfflineRewards, AVideoThatEndsAfterThePanelIsGonePaysNothing) {
    OfflineGame game;
    Wenlo::Monetization::Action finish;
    Wenlo::Monetization::onRewardVideoShowing.Add([&](Wenlo::Monetization::Action completed,
                                                      Wenlo::Monetization::Action,
                                                      Wenlo::Monetization::Action) {
        // Keeps the action instead of calling it, so that the test can end the video after the
        // panel has been destroyed.
        finish = std::move(completed);
        return true;
    });
    game.Start(Before(5400));
    ASSERT_TRUE(game.game.Click("OfflineDoubleButton"));
    ASSERT_TRUE(finish);
    double before = game.coins();
    // The action was handed out by an object that is gone by the time it runs, so the call must do
    // nothing: no coins, no new moment and no access to the destroyed panel.
    game.game.driver().scene().Destroy(game.offline().gameObject());
    game.game.driver().Frames(1);
    finish();
    EXPECT_EQ(game.coins(), before);
    EXPECT_EQ(game.stored(), Before(5400));
}

} // namespace
