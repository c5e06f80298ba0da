#include "state/DoubleSpeedRecord.h"

#include "config/GameConfig.h"
#include "foundation/CalendarTime.h"
#include "platform/Clock.h"
#include "platform/Log.h"

void DoubleSpeedRecord::StartDoubleSpeed() {
    Engine::Debug::Log("START");
    // The end is kept as the local time the clock will show then.
    int64_t now = Engine::Clock::Seconds();
    endTime = Wenlo::LocalDateTimeAt(
        now + int64_t{GameConfig::instance()->doubleSpeedData.totalMinutes} * 60);
}

void DoubleSpeedRecord::StopDoubleSpeed() {
    endTime = {};
}
