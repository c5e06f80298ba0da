#pragma once

#include <cstdint>
#include <ctime>

namespace Engine {

// A local calendar time as the device shows it.
struct LocalDateTime {
    int32_t year = 0;
    int32_t month = 0; // 1..12
    int32_t day = 0;   // 1..31
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;

    bool operator==(const LocalDateTime&) const = default;
};

// The device clock. By default it reads the system's local time; tests and the script
// driver fix it to a moment and move it by hand.
class Clock {
  public:
    static LocalDateTime Now();
    // Now() as seconds since 1970, the local time read as if it were UTC.
    static int64_t Seconds();

    // Fixes the clock at the given local time (interpreted in UTC, so it is the same everywhere).
    static void Set(const LocalDateTime& time);
    static void Advance(double seconds);
    static void UseSystemTime();
    static bool IsFixed();
};

} // namespace Engine
