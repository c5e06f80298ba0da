#pragma once

#include "support/ScopedEnv.h"

namespace TestSupport {

// POSIX rules, so no zone database is needed: central Europe and the US east coast.
inline constexpr const char* berlin = "CET-1CEST,M3.5.0,M10.5.0/3";
inline constexpr const char* newYork = "EST5EDT,M3.2.0,M11.1.0";

// The process's local time zone (TZ) until it goes, then the one before.
class TimeZone {
  public:
    explicit TimeZone(const char* rules);
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

  private:
    // Gone after tz_ has put the earlier TZ back, so the C library reads that one again.
    struct Reread {
        ~Reread();
    } reread_;
    ScopedEnv tz_;
};

} // namespace TestSupport
