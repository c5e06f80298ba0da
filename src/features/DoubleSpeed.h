#pragma once

#include "foundation/Monetization.h"
#include "foundation/RewardOffer.h"
#include "foundation/Singleton.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/Text.h"
#include "state/DoubleSpeedRecord.h"

// The timed double-speed bonus, earned with a rewarded video: while it runs, every space
// produces twice as fast. Its end is a date in the saved record, so it runs on while the game
// is closed.
class DoubleSpeed : public Wenlo::Singleton<DoubleSpeed> {
  public:
    using Data = DoubleSpeedRecord;

    Engine::Ref<Engine::Button> doubleRewardBtn;
    Engine::Ref<Engine::Image> durationFiller;   // share of the period still left
    Engine::Ref<Engine::Text> durationDisplayer; // "H:M:S" left, empty when none runs

    // Whether a period is stored; the frame step clears it once its end has passed.
    bool IsDoubleSpeed() const;
    void StartDoubleSpeed();
    void UpdateDoubleSpeed();

    void Update() override { UpdateDoubleSpeed(); }

  private:
    void SetPressable(bool pressable);

    // The end's instant, worked out once per end: it takes four time-zone lookups.
    Wenlo::DateTime endShown_;
    int64_t endInstant_ = 0;
    int64_t leftShown_ = -1; // the seconds the text shows

    // Open while no period runs; a reward that arrives after one has started pays nothing.
    Wenlo::RewardOffer offer_;
};
