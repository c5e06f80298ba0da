/*
 * Checks the conversion between calendar fields and a signed count of seconds from the start of
 * 1970, in both directions. Spans are tested as differences of two counts, which makes month
 * lengths and leap years visible without large constants. The remaining tests cover dates before
 * 1970, fields that are no real date, and the limits of the 32-bit fields.
 */
#include <limits>

#include <gtest/gtest.h>

#include "foundation/CalendarTime.h"

using Wenlo::CalendarDateTime;
using Wenlo::CalendarSeconds;
using Wenlo::DateTime;

namespace {

struct SpanCase {
    const char* why;
    DateTime from;
    DateTime to;
    // The expected span, negative if the second date is the earlier one; the comparison multiplies
    // it by 60.
    int64_t minutes;
};

TEST(CalendarTime, SpansCountTheRealCalendar) {
    // Noon on 28 February to noon on 1 March is two days in 2024 but one in 2023. It is also one
    // in 2100, which divides by 100 but not by 400.
    const SpanCase cases[] = {
        {"the end of a 31-day month", {2025, 3, 31, 23, 0, 0}, {2025, 4, 1, 1, 0, 0}, 120},
        {"the end of a 30-day month", {2025, 4, 30, 23, 0, 0}, {2025, 5, 1, 1, 0, 0}, 120},
        {"February in a leap year", {2024, 2, 28, 12, 0, 0}, {2024, 3, 1, 12, 0, 0}, 2 * 1440},
        {"February in a common year", {2023, 2, 28, 12, 0, 0}, {2023, 3, 1, 12, 0, 0}, 1440},
        {"2100 is no leap year", {2100, 2, 28, 12, 0, 0}, {2100, 3, 1, 12, 0, 0}, 1440},
        {"New Year", {2024, 12, 31, 12, 0, 0}, {2025, 1, 1, 12, 0, 0}, 1440},
        {"a whole leap year", {2024, 1, 1, 0, 0, 0}, {2025, 1, 1, 0, 0, 0}, 366 * 1440},
        {"the clock set back", {2025, 1, 1, 1, 0, 0}, {2024, 12, 31, 23, 0, 0}, -120},
    };
    for (const SpanCase& c : cases)
        EXPECT_EQ(CalendarSeconds(c.to) - CalendarSeconds(c.from), c.minutes * 60) << c.why;
}

TEST(CalendarTime, CountsFromTheStartOf1970) {
    EXPECT_EQ(CalendarSeconds({1970, 1, 1, 0, 0, 0}), 0);
    EXPECT_EQ(CalendarSeconds({2001, 9, 9, 1, 46, 40}), 1'000'000'000);
    EXPECT_EQ(CalendarSeconds({1969, 12, 31, 23, 59, 59}), -1);
}

TEST(CalendarTime, SecondsGiveTheRealDateBack) {
    const struct {
        const char* why;
        int64_t seconds;
        DateTime date;
    } cases[] = {
        {"half an hour past 23:50 on New Year's Eve",
         CalendarSeconds({2024, 12, 31, 23, 50, 0}) + 1800,
         {2025, 1, 1, 0, 20, 0}},
        {"the leap day", CalendarSeconds({2024, 2, 28, 23, 59, 59}) + 1, {2024, 2, 29, 0, 0, 0}},
        {"before 1970", -1, {1969, 12, 31, 23, 59, 59}},
    };
    // The count -1 needs division that rounds down: rounding toward zero would give day 0, which
    // is 1 January 1970, and not the day before.
    for (const auto& c : cases)
        EXPECT_EQ(CalendarDateTime(c.seconds), c.date) << c.why;
}

// Older saves may hold fields that are no date; they read on by the same rule.
TEST(CalendarTime, FieldsOutsideADateRollOver) {
    // Months carry into years first: month 0 of 2024 is December 2023, -12 is December 2022, so
    // -13 is November 2022. Days then count on from the month's start, so 31 February 2023 lies 31
    // - 28 = 3 days into March.
    const struct {
        const char* why;
        DateTime odd;
        DateTime real;
    } cases[] = {
        {"month 13 is January of the next year", {2024, 13, 5, 0, 0, 0}, {2025, 1, 5, 0, 0, 0}},
        {"month 0 is December of the year before", {2024, 0, 5, 0, 0, 0}, {2023, 12, 5, 0, 0, 0}},
        {"month -13 is November two years back", {2024, -13, 5, 0, 0, 0}, {2022, 11, 5, 0, 0, 0}},
        {"31 February is 3 March", {2023, 2, 31, 0, 0, 0}, {2023, 3, 3, 0, 0, 0}},
        {"day 0 is the month's eve", {2024, 3, 0, 0, 0, 0}, {2024, 2, 29, 0, 0, 0}},
        {"hour 24 is the next midnight", {2024, 3, 1, 24, 0, 0}, {2024, 3, 2, 0, 0, 0}},
        {"negative seconds count back", {2024, 3, 1, 0, 0, -1}, {2024, 2, 29, 23, 59, 59}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalendarSeconds(c.odd), CalendarSeconds(c.real)) << c.why;
}

// A year of 2^31 times about 31.6 million seconds is roughly 6.8e16, which fits in int64_t but not
// in 32 bits, so fields have to be widened before they are multiplied.
TEST(CalendarTime, ExtremeFieldsStayFinite) {
    constexpr int32_t big = std::numeric_limits<int32_t>::max();
    constexpr int32_t small = std::numeric_limits<int32_t>::min();
    int64_t latest = CalendarSeconds({big, big, big, big, big, big});
    int64_t earliest = CalendarSeconds({small, small, small, small, small, small});
    // Loose bounds suffice, as a wrapped result would tend to land on the wrong side of them.
    EXPECT_GT(latest, CalendarSeconds({32767, 12, 31, 0, 0, 0}));
    EXPECT_LT(earliest, CalendarSeconds({-32767, 1, 1, 0, 0, 0}));
}

} // namespace
