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
    // Real seconds on the calendar, so spans across month and year ends come out right; the
    // span is taken in whole seconds before it becomes minutes, so it carries no rounding.
    int64_t seconds = Wenlo::CalendarSeconds(now) - Wenlo::CalendarSeconds(last);
    double away = static_cast<double>(seconds) / 60.0;
    if (minimumOfflineMinutes < away)
        ShowRewardUI(
            std::clamp(away, std::numeric_limits<double>::lowest(), maximumOfflineHours * 60.0));
}

void OfflineRewards::ShowRewardUI(double totalMinutes) {
    Engine::Debug::Log("Total offline minues: " + Wenlo::String::text(totalMinutes));
    SetTotalOfflineMinus(totalMinutes);
    offlineRewardUI->SetActive(true);
}

void OfflineRewards::ClaimReward(bool doubleReward) {
    if (!onOfflineRewardClaim.empty())
        onOfflineRewardClaim.Invoke((doubleReward ? 2.0 : 1.0) * _totalOfflineMinus);
    OfflineData::instance().lastOfflineTime = Engine::Clock::Now();
    offlineRewardUI->SetActive(false);
    Wenlo::Audio::Play(Wenlo::AudioList::BuyItem, Wenlo::AudioCategory::SoundEffect);
}

void OfflineRewards::DoubleReward() {
    // The network may finish the video after this panel is gone.
    Wenlo::Monetization::ShowRewardVideo([self = Engine::Ref<OfflineRewards>(this)] {
        if (self) self->ClaimReward(true);
    });
}
