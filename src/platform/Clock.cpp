#include "platform/Clock.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/Statics.h"

namespace Engine {
namespace {

constexpr int64_t day = 86'400;

struct ClockState {
    bool fixed = false;
    std::time_t moment = 0; // the instant it stands at
};

ClockState& State() {
    static ClockState state;
    return state;
}

LocalDateTime FromTm(const std::tm& tm) {
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

LocalDateTime LocalAt(std::time_t instant) {
    std::tm tm{};
    if (!localtime_r(&instant, &tm)) gmtime_r(&instant, &tm);
    return FromTm(tm);
}

int64_t CivilSeconds(const LocalDateTime& time) {
    std::tm tm{};
    tm.tm_year = time.year - 1900;
    tm.tm_mon = time.month - 1;
    tm.tm_mday = time.day;
    tm.tm_hour = time.hour;
    tm.tm_min = time.minute;
    tm.tm_sec = time.second;
    return static_cast<int64_t>(timegm(&tm));
}

// Seconds the local clock is ahead of UTC at an instant.
int64_t OffsetAt(int64_t instant) {
    auto t = static_cast<std::time_t>(instant);
    std::tm tm{};
    return localtime_r(&t, &tm) ? static_cast<int64_t>(tm.tm_gmtoff) : 0;
}

} // namespace

int64_t Clock::LocalToInstant(int64_t civil) {
    // A day on either side of it lies outside any switch near it: the offsets in force before
    // and after. An offset fits when the instant it gives shows that very offset.
    const int64_t before = OffsetAt(civil - day);
    const int64_t after = OffsetAt(civil + day);
    std::optional<int64_t> first;
    for (int64_t offset : {before, after})
        if (OffsetAt(civil - offset) == offset)
            first = std::min(first.value_or(civil - offset), civil - offset);
    return first.value_or(civil - before);
}

int64_t Clock::InstantToLocal(int64_t instant) {
    return instant + OffsetAt(instant);
}

LocalDateTime Clock::Now() {
    return LocalAt(State().fixed ? State().moment : std::time(nullptr));
}

int64_t Clock::Seconds() {
    return static_cast<int64_t>(State().fixed ? State().moment : std::time(nullptr));
}

void Clock::Set(const LocalDateTime& time) {
    State().moment = static_cast<std::time_t>(LocalToInstant(CivilSeconds(time)));
    State().fixed = true;
}

void Clock::Advance(double seconds) {
    if (!State().fixed) {
        State().moment = std::time(nullptr);
        State().fixed = true;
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
