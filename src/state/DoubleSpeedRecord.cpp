#include "state/DoubleSpeedRecord.h"

#include "config/GameConfig.h"
#include "foundation/CalendarTime.h"
#include "platform/Clock.h"
#include "platform/Log.h"

void DoubleSpeedRecord::StartDoubleSpeed() {
    Engine::Debug::Log("START");
    int64_t now = Wenlo::CalendarSeconds(Engine::Clock::Now());
    endTime = Wenlo::CalendarDateTime(
        now + int64_t{GameConfig::instance()->doubleSpeedData.totalMinutes} * 60);
}

void DoubleSpeedRecord::StopDoubleSpeed() {
    endTime = {};
}
