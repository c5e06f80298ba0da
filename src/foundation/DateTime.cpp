/*
 * Converts between six calendar fields and one count of seconds, and does its arithmetic on that
 * count. Subtraction sums the fields of both sides and splits the difference into fields again, so
 * borrowing between units needs no code of its own. The JSON functions store the fields under
 * their own names.
 */
#include "foundation/DateTime.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "foundation/Int.h"
#include "foundation/JsonField.h"
#include "foundation/String.h"

namespace Wenlo {
namespace {

// A remainder cut toward zero to whole seconds, then held in single precision.
float wholeSeconds(double remainder) {
    return static_cast<float>(static_cast<int32_t>(remainder));
}

// Widened to 64 bits before multiplying: in 32 bits the year product alone would overflow from
// year 69 on (69 * 31,536,000 = 2,175,984,000).
int64_t fieldSum(const DateTime& t) {
    return int64_t{t.Year} * DateTime::SecondsPerYear +
           int64_t{t.Month} * DateTime::SecondsPerMonth + int64_t{t.Day} * DateTime::SecondsPerDay +
           int64_t{t.Hour} * DateTime::SecondsPerHour +
           int64_t{t.Minute} * DateTime::SecondsPerMinute + t.Second;
}

} // namespace

DateTime::DateTime(const Engine::LocalDateTime& time)
    : DateTime(time.year, time.month, time.day, time.hour, time.minute, time.second) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                   int32_t second)
    : Year(year), Month(month), Day(day), Hour(hour), Minute(minute), Second(second) {}

// Largest unit first, each step splitting what the one before left over. 90,061 s gives Day 1 with
// 3,661 left, Hour 1 with 61 left, Minute 1 and Second 1. Month can reach 12, because a 365-day
// year holds twelve 30-day months and 5 days.
DateTime::DateTime(double totalSeconds) {
    Year = Int::floor(static_cast<float>(totalSeconds / 60 / 60 / 24 / 365));
    float r = wholeSeconds(totalSeconds - static_cast<double>(Year) * SecondsPerYear);
    Month = Int::floor(r / 60.0f / 60.0f / 24.0f / 30.0f);
    r = wholeSeconds(r - static_cast<float>(Month * SecondsPerMonth));
    Day = Int::floor(r / 60.0f / 60.0f / 24.0f);
    r = wholeSeconds(r - static_cast<float>(Day * SecondsPerDay));
    Hour = Int::floor(r / 60.0f / 60.0f);
    r = wholeSeconds(r - static_cast<float>(Hour * SecondsPerHour));
    Minute = Int::floor(r / 60.0f);
    r = wholeSeconds(r - static_cast<float>(Minute * SecondsPerMinute));
    Second = Int::floor(r);
}

double DateTime::TotalSeconds() const {
    return static_cast<double>(fieldSum(*this));
}

double DateTime::TotalMinutes() const {
    return TotalSeconds() / 60;
}

double DateTime::TotalHour() const {
    return TotalSeconds() / 60 / 60;
}

bool DateTime::IsTheDayPassed() const {
    Engine::LocalDateTime now = Engine::Clock::Now();
    return now.day > Day || now.month > Month || now.year > Year;
}

// Uses only the time of day. 23:59:30 leaves 86,400 - 86,370 = 30 s; exactly midnight gives a full
// day, as Hour 24 and not Day 1.
DateTime DateTime::TimeUntilNextDay() const {
    int32_t r = SecondsPerDay - (Hour * SecondsPerHour + Minute * SecondsPerMinute + Second);
    int32_t hour = r / SecondsPerHour;
    int32_t minute = (r - hour * SecondsPerHour) / SecondsPerMinute;
    return DateTime(0, 0, 0, hour, minute, r - hour * SecondsPerHour - minute * SecondsPerMinute);
}

// Counts 30-day months: 1 March minus 28 February is 91 - 88 = 3 days.
DateTime DateTime::operator-(const DateTime& other) const {
    return DateTime(TotalSeconds() - other.TotalSeconds());
}

std::string DateTime::ToString() const {
    return String::format("{0}/{1}/{2}/{3}:{4}:{5}", Day, Month, Year, Hour, Minute, Second);
}

void to_json(nlohmann::ordered_json& json, const DateTime& time) {
    json = nlohmann::ordered_json{{"Year", time.Year},     {"Month", time.Month},
                                  {"Day", time.Day},       {"Hour", time.Hour},
                                  {"Minute", time.Minute}, {"Second", time.Second}};
}

void from_json(const nlohmann::ordered_json& json, DateTime& time) {
    if (!json.is_object()) throw std::invalid_argument("a time is an object");
    // Reset first, so no field of an earlier value outlives a key that is missing.
    time = DateTime();
    ReadField(json, "Year", time.Year);
    ReadField(json, "Month", time.Month);
    ReadField(json, "Day", time.Day);
    ReadField(json, "Hour", time.Hour);
    ReadField(json, "Minute", time.Minute);
    ReadField(json, "Second", time.Second);
}

} // namespace Wenlo
