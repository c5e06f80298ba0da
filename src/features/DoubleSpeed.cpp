/*
 * Runs the bonus from one saved value, `endTime`, where a default date means that no period is
 * running. A paid video starts the record's period, and the frame step reads it back to draw the
 * countdown, stop a period that is over and keep the button from taking presses meanwhile.
 */
#include "features/DoubleSpeed.h"

#include <cstdio>

#include "config/GameConfig.h"
#include "foundation/CalendarTime.h"
#include "platform/Clock.h"

bool DoubleSpeed::IsDoubleSpeed() const {
    return Data::instance().endTime != Wenlo::DateTime{};
}

void DoubleSpeed::StartDoubleSpeed() {
    Wenlo::Monetization::ShowRewardVideo(
        offer_.Paying([] { Data::instance().StartDoubleSpeed(); },
                      [] { return Data::instance().endTime == Wenlo::DateTime{}; }));
}

void DoubleSpeed::UpdateDoubleSpeed() {
    Data& data = Data::instance();
    if (data.endTime == Wenlo::DateTime{}) {
        // An empty text means the idle state is already drawn, so the reset is not repeated every
        // frame.
        if (durationDisplayer->text().empty()) return;
        durationDisplayer->SetText("");
        durationFiller->SetFillAmount(0);
        SetPressable(true);
        return;
    }
    int64_t now = Engine::Clock::Seconds();
    if (!(data.endTime == endShown_)) {
        endShown_ = data.endTime;
        endInstant_ = Wenlo::InstantOf(data.endTime);
    }
    const int64_t end = endInstant_;
    // The second equal to the end still counts as running and shows 0:0:0.
    if (end < now) {
        data.StopDoubleSpeed();
        return;
    }
    int64_t left = end - now;
    // Written once a second, when the seconds change, not every frame.
    if (left != leftShown_ || durationDisplayer->text().empty()) {
        leftShown_ = left;
        // Days are not shown: a period is minutes long.
        char text[32];
        // 3,725 seconds left give 1:2:5, without zero padding.
        std::snprintf(text, sizeof text, "%lld:%lld:%lld",
                      static_cast<long long>(left % 86'400 / 3'600),
                      static_cast<long long>(left % 3'600 / 60), static_cast<long long>(left % 60));
        durationDisplayer->SetText(text);
    }
    double period = GameConfig::instance()->doubleSpeedData.totalMinutes * 60.0;
    // With a 10-minute period, 150 seconds left fill 150 / 600 = 0.25.
    durationFiller->SetFillAmount(static_cast<float>(static_cast<double>(left) / period));
    SetPressable(false);
}

void DoubleSpeed::SetPressable(bool pressable) {
    if (Engine::Graphic* image = doubleRewardBtn->targetGraphic.get())
        image->SetRaycastTarget(pressable);
}
