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
// driver fix it to a moment and move it by hand. Local times follow the process's time zone
// (TZ), daylight saving included.
class Clock {
  public:
    static LocalDateTime Now();
    // The instant of Now(): seconds since 1970-01-01 00:00:00 UTC.
    static int64_t Seconds();

    // Fixes the clock at the instant when the local clock shows this time.
    static void Set(const LocalDateTime& time);
    // Moves the instant on; the local time follows, across daylight-saving switches too.
    static void Advance(double seconds);
    static void UseSystemTime();
    static bool IsFixed();

    // Local times as "civil seconds": the fields counted as if they were UTC. The instant at
    // which the local clock shows such a time, by the zone's rules at that date; a time shown
    // twice (the hour repeated in autumn) gives its first occurrence, a time never shown (the
    // hour skipped in spring) is read with the offset in force before the gap.
    static int64_t LocalToInstant(int64_t civilSeconds);
    // What the local clock shows at an instant, as civil seconds.
    static int64_t InstantToLocal(int64_t instant);
};

} // namespace Engine
