#include "features/OfflineRewards.h"

#include <algorithm>
#include <limits>

#include "foundation/Audio.h"
#include "foundation/CalendarTime.h"
#include "foundation/Monetization.h"
#include "foundation/String.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Statics.h"
#include "state/OfflineData.h"

ENGINE_ON_RESET(ForgetOfflineRewardListeners) {
    OfflineRewards::onOfflineRewardShow.Clear();
    OfflineRewards::onOfflineRewardClaim.Clear();
}

void OfflineRewards::SetTotalOfflineMinus(double value) {
    _totalOfflineMinus = value;
    if (!onOfflineRewardShow.empty()) onOfflineRewardShow.Invoke(*rewardAmountDisplayer, value);
}

void OfflineRewards::Start() {
    StartCoroutine(ValidateSoon());
}

Engine::Coroutine OfflineRewards::ValidateSoon() {
    co_await Engine::WaitForSeconds{1.0f};
    Validate();
}

void OfflineRewards::OnApplicationPause(bool) {
    Validate();
}

void OfflineRewards::Validate() {
    Wenlo::DateTime now = Engine::Clock::Now();
    Wenlo::DateTime& last = OfflineData::instance().lastOfflineTime;
    if (last == Wenlo::DateTime{}) {
        Engine::Debug::Log("No data, create new data");
        Engine::Debug::Log(now.ToString());
        last = Engine::Clock::Now();
        Engine::Debug::Log(last.ToString());
        return;
    }
    // Real seconds between the two instants, so spans across month and year ends and
    // daylight-saving switches come out right; the span is taken in whole seconds before it
    // becomes minutes, so it carries no rounding.
    int64_t seconds = Wenlo::InstantOf(now) - Wenlo::InstantOf(last);
    double away = static_cast<double>(seconds) / 60.0;
    if (minimumOfflineMinutes < away)
        ShowRewardUI(
            std::clamp(away, std::numeric_limits<double>::lowest(), maximumOfflineHours * 60.0));
}

void OfflineRewards::ShowRewardUI(double totalMinutes) {
    Engine::Debug::Log("Total offline minues: " + Wenlo::String::text(totalMinutes));
    if (!offlineRewardUI->activeSelf()) offer_.Close(); // a new offer, not one put away before
    SetTotalOfflineMinus(totalMinutes);
    offlineRewardUI->SetActive(true);
}

void OfflineRewards::ClaimReward(bool doubleReward) {
    offer_.Close();
    if (!onOfflineRewardClaim.empty())
        onOfflineRewardClaim.Invoke((doubleReward ? 2.0 : 1.0) * _totalOfflineMinus);
    OfflineData::instance().lastOfflineTime = Engine::Clock::Now();
    offlineRewardUI->SetActive(false);
    Wenlo::Audio::Play(Wenlo::AudioList::BuyItem, Wenlo::AudioCategory::SoundEffect);
}

void OfflineRewards::DoubleReward() {
    // The network may finish the video after this panel is gone or its reward was taken.
    Engine::Ref<OfflineRewards> self(this);
    Wenlo::Monetization::ShowRewardVideo(
        offer_.Paying([self] { self->ClaimReward(true); },
                      [self] { return self && self->offlineRewardUI->activeSelf(); }));
}
