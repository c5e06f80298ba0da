#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/Clock.h"

namespace Wenlo {

// A calendar time, or a span, of six whole fields with 365-day years and 30-day months.
// The all-zero record means "no time stored".
struct DateTime {
    static constexpr int32_t SecondsPerMinute = 60;
    static constexpr int32_t SecondsPerHour = 3'600;
    static constexpr int32_t SecondsPerDay = 86'400;
    static constexpr int32_t SecondsPerMonth = 2'592'000;
    static constexpr int32_t SecondsPerYear = 31'536'000;

    int32_t Year = 0;
    int32_t Month = 0;
    int32_t Day = 0;
    int32_t Hour = 0;
    int32_t Minute = 0;
    int32_t Second = 0;

    DateTime() = default;
    DateTime(const Engine::LocalDateTime& time);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
             int32_t second);
    // Splits a count of seconds into the fields with the single-precision steps that saved
    // records were made with, so a remainder above 2^24 s rounds to an even second.
    explicit DateTime(double totalSeconds);

    double TotalSeconds() const;
    double TotalMinutes() const;
    double TotalHour() const;

    // Whether the clock's date is past this record's date, each field compared on its own.
    bool IsTheDayPassed() const;
    // From this record's time of day until midnight.
    DateTime TimeUntilNextDay() const;

    bool operator==(const DateTime&) const = default;
    // The span from other to this, negative when this is earlier.
    DateTime operator-(const DateTime& other) const;

    // "Day/Month/Year/Hour:Minute:Second".
    std::string ToString() const;
};

void to_json(nlohmann::ordered_json& json, const DateTime& time);
// A missing key reads as 0.
void from_json(const nlohmann::ordered_json& json, DateTime& time);

} // namespace Wenlo
