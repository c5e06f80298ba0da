#pragma once

#include <cstdint>

#include "foundation/DateTime.h"

namespace Wenlo {

// Real time on the proleptic Gregorian calendar, for spans that cross month and year ends
// (DateTime's own arithmetic counts 30-day months and 365-day years).

// Seconds since 1970-01-01 00:00:00 of a record read from the clock. A record whose fields
// are no real date (an older save) reads by the same rule: months past December roll into
// the next years, days past the month's end into the next months, and so on, so every record
// gives a finite number. Years are held to the calendar's range of -32767 to 32767.
int64_t CalendarSeconds(const DateTime& time);

// The record of the real date and time that many seconds after 1970-01-01 00:00:00.
DateTime CalendarDateTime(int64_t seconds);

// The instant (seconds since 1970 UTC) at which the device's clock showed this record, by the
// local time zone's rules at its date, so spans across daylight-saving switches are real ones.
// The hour repeated in autumn reads as its first occurrence.
int64_t InstantOf(const DateTime& local);

// The record the device's clock shows at an instant.
DateTime LocalDateTimeAt(int64_t instant);

} // namespace Wenlo
