#include "platform/Clock.h"
#include "platform/Statics.h"

#include <cmath>

namespace Engine {
namespace {

struct ClockState {
    bool fixed = false;
    std::time_t moment = 0; // seconds since the epoch, read back with gmtime
};

ClockState& State() {
    static ClockState state;
    return state;
}

LocalDateTime FromTm(const std::tm& tm) {
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::tm ToTm(const LocalDateTime& time) {
    std::tm tm{};
    tm.tm_year = time.year - 1900;
    tm.tm_mon = time.month - 1;
    tm.tm_mday = time.day;
    tm.tm_hour = time.hour;
    tm.tm_min = time.minute;
    tm.tm_sec = time.second;
    return tm;
}

} // namespace

LocalDateTime Clock::Now() {
    std::tm tm{};
    if (State().fixed) {
        gmtime_r(&State().moment, &tm);
    } else {
        std::time_t now = std::time(nullptr);
        localtime_r(&now, &tm);
    }
    return FromTm(tm);
}

int64_t Clock::Seconds() {
    std::tm tm = ToTm(Now());
    return static_cast<int64_t>(timegm(&tm));
}

void Clock::Set(const LocalDateTime& time) {
    std::tm tm = ToTm(time);
    State().moment = timegm(&tm);
    State().fixed = true;
}

void Clock::Advance(double seconds) {
    if (!State().fixed) {
        std::time_t now = std::time(nullptr);
        std::tm tm{};
        localtime_r(&now, &tm);
        Set(FromTm(tm));
    }
    State().moment += static_cast<std::time_t>(std::llround(seconds));
}

void Clock::UseSystemTime() {
    State().fixed = false;
}

bool Clock::IsFixed() {
    return State().fixed;
}

ENGINE_ON_RESET(ReleaseClock) {
    State() = ClockState{};
}

} // namespace Engine
