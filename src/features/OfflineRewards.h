#pragma once

#include "platform/Event.h"
#include "platform/Text.h"

// Coins for the time away. The main screen answers its two class-wide listener lists.
class OfflineRewards {
  public:
    // Minutes put on offer, with the text that shows the coins.
    static inline Engine::Event<void(Engine::Text&, double)> onOfflineRewardShow;
    // A reward taken, with the minutes to pay.
    static inline Engine::Event<void(double)> onOfflineRewardClaim;
};
