#pragma once

#include <cstdint>

#include "foundation/RewardOffer.h"
#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Text.h"

// Coins for the time since the last reward was taken. The component never touches coins:
// the main screen answers its two class-wide listener lists.
class OfflineRewards : public Engine::Component {
  public:
    // Minutes put on offer, with the text that shows the coins.
    static inline Engine::Event<void(Engine::Text&, double)> onOfflineRewardShow;
    // A reward taken, with the minutes to pay (already doubled for a doubled reward).
    static inline Engine::Event<void(double)> onOfflineRewardClaim;

    Engine::Ref<Engine::GameObject> offlineRewardUI;
    Engine::Ref<Engine::Text> rewardAmountDisplayer;
    int32_t minimumOfflineMinutes = 0; // strictly more must pass before a reward is offered
    int32_t maximumOfflineHours = 0;   // cap on the paid time

    double totalOfflineMinus() const { return _totalOfflineMinus; }
    void SetTotalOfflineMinus(double value);

    void Validate();
    void ClaimReward(bool doubleReward);
    // Asks for a rewarded video; only its completion takes the doubled reward.
    void DoubleReward();

    void Start() override;
    void OnApplicationPause(bool paused) override;

  private:
    void ShowRewardUI(double totalMinutes);
    Engine::Coroutine ValidateSoon();

    double _totalOfflineMinus = 0;
    // The reward on the panel: open while the panel shows it, closed when it is taken or the
    // panel goes, so a doubled reward pays only for the offer it was asked for.
    Wenlo::RewardOffer offer_;
};
