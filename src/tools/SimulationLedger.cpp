/*
 * Sorts every change of the coin balance by source and hour of play, and adds up how long
 * something covered the board. The coin event does not say why the balance changed, so CoinBook
 * files each gain under cats first and moves it once an offline claim or a higher achievement
 * count tells where it came from. The latest gain, its hour and the latest spending are kept for
 * that, and an amount is zeroed once used so that it is not filed twice. CoinBook reads the game
 * data even while it is destroyed, so it has to go first.
 */
#include "tools/SimulationLedger.h"

#include <algorithm>
#include <cmath>

#include "board/Cat.h"
#include "board/Map.h"
#include "board/Space.h"
#include "features/OfflineRewards.h"
#include "platform/SampleAdService.h"
#include "platform/Time.h"
#include "shell/PanelStack.h"
#include "state/AchievementData.h"
#include "state/GameData.h"

CoinSources& CoinSources::operator+=(const CoinSources& more) {
    cats += more.cats;
    offline += more.offline;
    achievements += more.achievements;
    spent += more.spent;
    return *this;
}

// Adds the time to the total for this name and follows the unbroken stretch. Steps 10 to 11 and 11
// to 12 under one name make a stretch of 2 s; a step starting at 15, or another name, begins again
// from 0.
void SimulationLedger::Block(std::string_view what, double from, double to) {
    auto known = std::find_if(blocked.begin(), blocked.end(),
                              [&](const auto& entry) { return entry.first == what; });
    if (known == blocked.end()) known = blocked.insert(blocked.end(), {std::string(what), 0.0});
    known->second += to - from;
    const bool goesOn = stretch_.first == what && std::abs(from - stretchEnd_) < 1e-9;
    if (!goesOn) stretch_ = {std::string(what), 0.0};
    stretch_.second += to - from;
    stretchEnd_ = to;
    if (stretch_.second > longestBlock.second) longestBlock = stretch_;
}

CoinSources SimulationLedger::Total() const {
    CoinSources total;
    for (const CoinSources& hour : hourly)
        total += hour;
    return total;
}

double SimulationLedger::BlockedSeconds() const {
    double seconds = 0;
    for (const auto& entry : blocked)
        seconds += entry.second;
    return seconds;
}

// The sum rises when a level is claimed in any of the six lists, which is how CoinBook notices a
// claim.
int32_t AchievementLevelsClaimed() {
    const AchievementData& claimed = AchievementData::instance();
    return claimed.buyCatLevel + claimed.fuseCatLevel + claimed.openBoxLevel +
           claimed.reachCatLevel + claimed.reachLevelLevel + claimed.tapBoxLevel;
}

// The ad is asked for before the panels, as a panel may be open beneath it. An empty name means
// that nothing was found over the board.
std::string CoverOverTheBoard() {
    if (const auto* ads = Engine::SampleAdService::currentSample(); ads && ads->fullWindowShowing())
        for (const auto& status : ads->Statuses())
            if (status.state == Engine::SampleAd::State::Showing) {
                if (status.kind == Engine::SampleAd::Kind::Interstitial) return "interstitial ad";
                if (status.kind == Engine::SampleAd::Kind::RewardVideo) return "rewarded video";
            }
    if (const PanelStack* panels = PanelStack::instance.get())
        if (const Engine::GameObject* top = panels->Topmost()) return top->name();
    return {};
}

CoinBook::CoinBook(SimulationLedger& ledger)
    : ledger_(ledger), last_(GameData::instance().coin()),
      claimedSeen_(AchievementLevelsClaimed()) {
    coinWrite_ = GameData::onCoinChange.Add([this] { Written(); });
    bought_ = AchievementData::onBuyCatProgress.Add([this] { Bought(); });
    // Added after the main screen's listener, which pays: the last gain is the reward.
    offline_ = OfflineRewards::onOfflineRewardClaim.Add([this](double) { OfflineTaken(); });
}

CoinBook::~CoinBook() {
    // A claim counted since the last coin write has no later write to settle it, so it is settled
    // here.
    Settle();
    GameData::onCoinChange.Remove(coinWrite_);
    AchievementData::onBuyCatProgress.Remove(bought_);
    OfflineRewards::onOfflineRewardClaim.Remove(offline_);
}

size_t CoinBook::Hour() {
    const auto hour = static_cast<size_t>(std::max(0.0, Engine::Time::timeAsDouble() / 3600.0));
    // Hours without any entry are filled with zeros, so the index stays the hour: 3599 s falls in
    // 0 and 3600 s in 1.
    if (ledger_.hourly.size() <= hour) ledger_.hourly.resize(hour + 1);
    return hour;
}

void CoinBook::Written() {
    // Must come before the new change is stored: a claim noticed now belongs to the previous gain,
    // which lastGain_ still holds.
    Settle();
    const double now = GameData::instance().coin();
    const double change = now - last_;
    last_ = now;
    const size_t hour = Hour();
    if (change > 0) {
        ledger_.hourly[hour].cats += change;
        lastGain_ = change;
        gainHour_ = hour;
    } else if (change < 0) {
        // The change is negative here, so subtracting it raises the spending: -50 adds 50.
        ledger_.hourly[hour].spent -= change;
        lastSpend_ = -change;
    }
}

// Relies on a claim paying its coins before its level count rises. If 200 coins came in and the
// count then went from 4 to 5, those 200 move from cats to achievements, in the hour they were
// gained even if a new hour has begun.
void CoinBook::Settle() {
    const int32_t claimed = AchievementLevelsClaimed();
    if (claimed > claimedSeen_ && gainHour_) {
        ledger_.hourly[*gainHour_].cats -= lastGain_;
        ledger_.hourly[*gainHour_].achievements += lastGain_;
        lastGain_ = 0;
    }
    claimedSeen_ = claimed;
}

// Pairs the latest spending with the cat on the space last dropped to, so the coins must be
// written and the cat placed before this event. Without such a cat the spending stays in the
// hourly figure but is given to no kind.
void CoinBook::Bought() {
    const Map* map = Map::instance.get();
    const Space* space = map ? map->lastDropped.get() : nullptr;
    const Cat* cat = space ? space->cat.get() : nullptr;
    if (!cat || lastSpend_ <= 0) return;
    const auto kind = static_cast<size_t>(std::max(cat->data.catId, 0));
    if (ledger_.spentByKind.size() <= kind) ledger_.spentByKind.resize(kind + 1);
    ledger_.spentByKind[kind] += lastSpend_;
    lastSpend_ = 0;
}

// Moves the latest gain from cats to offline. Zeroing it keeps a later Settle from moving the same
// coins to achievements.
void CoinBook::OfflineTaken() {
    if (!gainHour_ || lastGain_ <= 0) return;
    ledger_.hourly[*gainHour_].cats -= lastGain_;
    ledger_.hourly[*gainHour_].offline += lastGain_;
    lastGain_ = 0;
}
