/*
 * Maps date records to second counts and back, with std::chrono doing the calendar part and
 * Engine::Clock the time zone. InstantOf and LocalDateTimeAt wrap the two plain conversions, so
 * both pairs follow one calendar rule.
 */
#include "foundation/CalendarTime.h"

#include <algorithm>
#include <chrono>

#include "platform/Clock.h"

namespace Wenlo {
namespace {
using namespace std::chrono;

constexpr int64_t minYear = -32767;
constexpr int64_t maxYear = 32767;
} // namespace

int64_t CalendarSeconds(const DateTime& time) {
    // Months first, so that the year/month pair is always a real one.
    int64_t months = static_cast<int64_t>(time.Month) - 1;
    // Rounds down where C++ division would round towards zero: Month 0 gives December of the year
    // before, Month 14 February of the next.
    int64_t year = std::clamp(static_cast<int64_t>(time.Year) + months / 12 - (months % 12 < 0),
                              minYear, maxYear);
    int64_t month = (months % 12 + 12) % 12 + 1;
    sys_days first = year_month_day{std::chrono::year{static_cast<int>(year)},
                                    std::chrono::month{static_cast<unsigned>(month)}, day{1}};
    // The day is a plain offset from the first, so 31 April counts as 1 May.
    int64_t days = first.time_since_epoch().count() + static_cast<int64_t>(time.Day) - 1;
    return days * 86'400 + static_cast<int64_t>(time.Hour) * 3'600 +
           static_cast<int64_t>(time.Minute) * 60 + time.Second;
}

DateTime CalendarDateTime(int64_t seconds) {
    // Rounds down as well, which keeps rest within 0 to 86,399: second -1 is day -1 at 23:59:59.
    int64_t days = seconds / 86'400 - (seconds % 86'400 < 0);
    int64_t rest = seconds - days * 86'400;
    year_month_day date{sys_days{std::chrono::days{days}}};
    return DateTime(static_cast<int>(date.year()), static_cast<int32_t>(unsigned(date.month())),
                    static_cast<int32_t>(unsigned(date.day())), static_cast<int32_t>(rest / 3'600),
                    static_cast<int32_t>(rest % 3'600 / 60), static_cast<int32_t>(rest % 60));
}

int64_t InstantOf(const DateTime& local) {
    return Engine::Clock::LocalToInstant(CalendarSeconds(local));
}

DateTime LocalDateTimeAt(int64_t instant) {
    return CalendarDateTime(Engine::Clock::InstantToLocal(instant));
}

} // namespace Wenlo
