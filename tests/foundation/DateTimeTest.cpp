/*
 * Checks DateTime both as a clock record and as a span of time, which share the same six fields. A
 * count of seconds is split into years of 365 days and months of 30 days, and TotalSeconds
 * multiplies the fields back, so the difference of two records follows that reckoning and not the
 * calendar. The clock tests set the engine's shared clock and reset it afterwards; the JSON tests
 * cover key order, missing keys and unreadable values.
 */
#include <iomanip>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/DateTime.h"
#include "foundation/JsonField.h"
#include "platform/Clock.h"
#include "platform/Statics.h"

using Wenlo::DateTime;

namespace Wenlo {
// Has to stand in the namespace of DateTime, where googletest finds it by argument type.
void PrintTo(const DateTime& time, std::ostream* os) {
    *os << time.ToString();
}
} // namespace Wenlo

namespace {

constexpr double year = 31'536'000;

// readBack differs from totalSeconds where the split loses something: 59.9 s keeps 59.
struct SplitCase {
    double totalSeconds;
    DateTime fields;
    double readBack;
};

// Fixed notation tells large spans apart; the stream's default six digits would print 16'777'215
// and 16'777'217 alike.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << std::fixed << std::setprecision(1) << c.totalSeconds << " s";
}

class SecondsSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(SecondsSplit, GivesFieldsAndReadsBack) {
    DateTime time(GetParam().totalSeconds);
    EXPECT_EQ(time, GetParam().fields);
    EXPECT_EQ(time.TotalSeconds(), GetParam().readBack);
}

// For 16'777'215 s, 6 months take 15'552'000, 14 days 1'209'600, 4 hours 14'400 and 20 minutes
// 1'200, which leaves 15. For -2 the year goes down to -1 and the rest is 31'536'000 - 2, or 12
// months, 4 days and 23:59:58. For -1 that rest is odd and above 2^24, rounds to the full
// 31'536'000 and so reads back as 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SecondsSplit,
    testing::Values(
        SplitCase{0, {0, 0, 0, 0, 0, 0}, 0}, SplitCase{59, {0, 0, 0, 0, 0, 59}, 59},
        SplitCase{59.9, {0, 0, 0, 0, 0, 59}, 59}, SplitCase{86'400, {0, 0, 1, 0, 0, 0}, 86'400},
        SplitCase{2'592'000, {0, 1, 0, 0, 0, 0}, 2'592'000},
        SplitCase{year + 90'061, {1, 0, 1, 1, 1, 1}, year + 90'061},
        // A remainder up to 2^24 s is exact.
        SplitCase{16'777'215, {0, 6, 14, 4, 20, 15}, 16'777'215},
        // Above 2^24 s the remainder is held in float: odd seconds round to even.
        SplitCase{16'777'217, {0, 6, 14, 4, 20, 16}, 16'777'216},
        SplitCase{16'777'219, {0, 6, 14, 4, 20, 20}, 16'777'220},
        SplitCase{2024 * year + 20'000'001, {2024, 7, 21, 11, 33, 20}, 2024 * year + 20'000'000},
        // Negative spans count up from a negative year.
        SplitCase{-2, {-1, 12, 4, 23, 59, 58}, -2}, SplitCase{-1, {-1, 12, 5, 0, 0, 0}, 0},
        SplitCase{-90'000, {-1, 12, 3, 23, 0, 0}, -90'000},
        // Within about 32 min before a whole year from 1025 to 2048 (16 min at 1024) the
        // float year quotient rounds up and Month comes out -1.
        SplitCase{2024 * year - 60, {2024, -1, 29, 23, 59, 0}, 2024 * year - 60},
        SplitCase{2047 * year - 1'800, {2047, -1, 29, 23, 30, 0}, 2047 * year - 1'800},
        SplitCase{1024 * year - 900, {1024, -1, 29, 23, 45, 0}, 1024 * year - 900},
        SplitCase{2024 * year - 3'600, {2023, 12, 4, 23, 0, 0}, 2024 * year - 3'600}));

TEST(DateTime, ClockDatesAcrossMonthEndsCountThirtyDayMonths) {
    DateTime jan31(2024, 1, 31, 10, 0, 0);
    DateTime feb1(2024, 2, 1, 10, 0, 0);
    // With 30-day months 31 January counts 30 + 31 = 61 days and 1 February 60 + 1 = 61, so the
    // span is 0. In the same way 28 February to 1 March is 91 - 88 = 3 days.
    EXPECT_EQ((feb1 - jan31).TotalSeconds(), 0);
    EXPECT_EQ((DateTime(2024, 3, 1, 8, 0, 0) - DateTime(2024, 2, 28, 8, 0, 0)).TotalSeconds(),
              3 * 86'400);
}

TEST(DateTime, SpansOfClockRecords) {
    DateTime later(2024, 6, 15, 9, 5, 30);
    DateTime earlier(2024, 6, 14, 22, 35, 0);
    DateTime span = later - earlier;
    EXPECT_EQ(span, DateTime(0, 0, 0, 10, 30, 30));
    EXPECT_EQ(span.TotalMinutes(), 630.5);
    EXPECT_EQ(span.TotalHour(), 37'830.0 / 3'600);
    // A negative span borrows a whole year: 31'536'000 - 37'830 = 31'498'170 s, which is 12
    // months, 4 days and 13:29:30 under year -1.
    EXPECT_EQ((earlier - later).ToString(), "4/12/-1/13:29:30");
    EXPECT_EQ((earlier - later).TotalSeconds(), -37'830);
}

TEST(DateTime, EqualityNeedsEveryField) {
    EXPECT_EQ(DateTime(2024, 6, 15, 9, 5, 30), DateTime(2024, 6, 15, 9, 5, 30));
    EXPECT_NE(DateTime(2024, 6, 15, 9, 5, 30), DateTime(2024, 6, 15, 9, 5, 31));
    EXPECT_NE(DateTime(2024, 6, 15, 9, 5, 30), DateTime(2025, 6, 15, 9, 5, 30));
}

TEST(DateTime, ToStringPutsDayFirst) {
    EXPECT_EQ(DateTime().ToString(), "0/0/0/0:0:0");
    EXPECT_EQ(DateTime(2024, 6, 15, 9, 5, 30).ToString(), "15/6/2024/9:5:30");
}

TEST(DateTime, TimeUntilNextDayUsesOwnTimeOfDay) {
    // From midnight the rest is 24 hours and is not carried into one day; equality compares
    // fields, so the two would differ.
    EXPECT_EQ(DateTime(2024, 6, 15, 0, 0, 0).TimeUntilNextDay(), DateTime(0, 0, 0, 24, 0, 0));
    EXPECT_EQ(DateTime(2024, 6, 15, 23, 59, 59).TimeUntilNextDay(), DateTime(0, 0, 0, 0, 0, 1));
    EXPECT_EQ(DateTime(2024, 6, 15, 12, 34, 56).TimeUntilNextDay(), DateTime(0, 0, 0, 11, 25, 4));
}

class DateTimeClock : public testing::Test {
  protected:
    void TearDown() override { Engine::Statics::ResetAll(); }
};

TEST_F(DateTimeClock, TakesFieldsFromClock) {
    Engine::Clock::Set({2024, 6, 15, 9, 5, 30});
    DateTime now = Engine::Clock::Now();
    EXPECT_EQ(now, DateTime(2024, 6, 15, 9, 5, 30));
}

TEST_F(DateTimeClock, DayPassesAtMidnight) {
    Engine::Clock::Set({2024, 12, 31, 8, 0, 0});
    DateTime morning = Engine::Clock::Now();
    // 15:59:59 after 08:00 is 23:59:59, the last second of the same day.
    Engine::Clock::Advance(15 * 3'600 + 59 * 60 + 59);
    EXPECT_FALSE(morning.IsTheDayPassed());
    Engine::Clock::Advance(1);
    EXPECT_TRUE(morning.IsTheDayPassed()); // 1 January: only the year is greater
}

TEST_F(DateTimeClock, LaterMonthWithSmallerDayHasPassed) {
    Engine::Clock::Set({2024, 2, 1, 0, 0, 0});
    // Day 31 is greater than day 1, so comparing days alone would give the wrong answer.
    EXPECT_TRUE(DateTime(2024, 1, 31, 23, 0, 0).IsTheDayPassed());
    EXPECT_FALSE(DateTime(2024, 2, 1, 12, 0, 0).IsTheDayPassed());
}

TEST(DateTimeJson, WritesFieldsInOrder) {
    // ordered_json keeps the order in which keys are added; the plain json type would sort them by
    // name.
    nlohmann::ordered_json json = DateTime(2024, 6, 15, 9, 5, 30);
    EXPECT_EQ(json.dump(), R"({"Year":2024,"Month":6,"Day":15,"Hour":9,"Minute":5,"Second":30})");
    EXPECT_EQ(json.get<DateTime>(), DateTime(2024, 6, 15, 9, 5, 30));
}

TEST(DateTimeJson, MissingKeysReadAsZero) {
    // Starts with nonzero fields to show that reading overwrites the missing ones with 0 instead
    // of leaving old values.
    DateTime time(1, 2, 3, 4, 5, 6);
    nlohmann::ordered_json::parse(R"({"Month":7,"Second":8})").get_to(time);
    EXPECT_EQ(time, DateTime(0, 7, 0, 0, 0, 8));
}

TEST(DateTimeJson, AFieldThatCantBeReadIsZeroAndReportedAlone) {
    // It is not passed to the reader, so it has to exist before the read for the problems to
    // gather in it. 4294967299 is 2^32 + 3 and would become day 3 if cut to 32 bits.
    Wenlo::FieldProblems problems;
    auto time = nlohmann::ordered_json::parse(R"({"Year":"soon","Month":7,"Day":4294967299})")
                    .get<DateTime>();
    EXPECT_EQ(time, DateTime(0, 7, 0, 0, 0, 0));
    ASSERT_EQ(problems.lines().size(), 2u);
    EXPECT_NE(problems.lines()[0].find("\"Year\" holds \"soon\""), std::string::npos);
    EXPECT_NE(problems.lines()[1].find("\"Day\" holds 4294967299"), std::string::npos);
    EXPECT_THROW(nlohmann::ordered_json(5).get<DateTime>(), std::invalid_argument);
}

} // namespace
