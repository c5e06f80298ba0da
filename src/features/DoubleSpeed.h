#pragma once

#include "foundation/Singleton.h"
#include "state/DoubleSpeedRecord.h"

// The timed double-speed bonus: while it runs, every space produces twice as fast.
class DoubleSpeed : public Wenlo::Singleton<DoubleSpeed> {
  public:
    using Data = DoubleSpeedRecord;

    bool isDoubleSpeed = false;
    bool IsDoubleSpeed() const { return isDoubleSpeed; }
};
