/*
 * Checks how the clock turns local readings into instants and back, above all around the hour
 * skipped in spring and the one repeated in autumn. Each test puts a zone in force, sets the clock
 * to a local reading and compares elapsed seconds or the reading shown. The clock is shared static
 * state, so each test ends by resetting it.
 */
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Statics.h"
#include "support/TimeZone.h"

namespace {

using Engine::Clock;
using Engine::LocalDateTime;
using TestSupport::berlin;
using TestSupport::newYork;

struct Span {
    const char* zone;
    LocalDateTime from;
    LocalDateTime to;
    int64_t seconds; // real time between the two local readings
    const char* why;
};

TEST(Clock, LocalTimesBecomeInstantsByTheZonesRulesAtTheirDate) {
    // The real time is the difference on the dial corrected by the switch. In Berlin's autumn,
    // 1:30 to 3:30 is two hours on the dial plus the repeated one, so 3 * 3600.
    const Span spans[] = {
        {berlin, {2025, 3, 30, 1, 30, 0}, {2025, 3, 30, 3, 30, 0}, 3600, "spring: 2:00 skipped"},
        {berlin,
         {2025, 10, 26, 1, 30, 0},
         {2025, 10, 26, 3, 30, 0},
         3 * 3600,
         "autumn: 2:00 to 3:00 shown twice"},
        {berlin,
         {2025, 10, 26, 1, 30, 0},
         {2025, 10, 26, 2, 30, 0},
         3600,
         "the repeated hour reads as its first occurrence"},
        {newYork, {2025, 3, 9, 1, 30, 0}, {2025, 3, 9, 3, 30, 0}, 3600, "US spring"},
        {newYork, {2025, 11, 2, 0, 30, 0}, {2025, 11, 2, 3, 30, 0}, 4 * 3600, "US autumn"},
        {berlin, {2025, 6, 10, 12, 0, 0}, {2025, 6, 10, 13, 0, 0}, 3600, "summer, no switch"},
        {"UTC0", {2024, 12, 31, 23, 0, 0}, {2025, 1, 1, 1, 0, 0}, 2 * 3600, "year end in UTC"},
    };
    for (const Span& span : spans) {
        TestSupport::TimeZone zone(span.zone);
        Clock::Set(span.from);
        const int64_t from = Clock::Seconds();
        Clock::Set(span.to);
        EXPECT_EQ(Clock::Seconds() - from, span.seconds) << span.why;
        EXPECT_EQ(Clock::Now(), span.to) << span.why << ": the clock shows what it was set to";
    }
    Engine::Statics::ResetAll();
}

TEST(Clock, AdvancingAcrossASwitchShowsTheLocalTimeOfTheNewOffset) {
    TestSupport::TimeZone zone(berlin);
    Clock::Set({2025, 3, 30, 1, 58, 0});
    // 1:58 plus 30 minutes would be 2:28, which the switch skips, so the clock shows 3:28.
    Clock::Advance(30 * 60);
    EXPECT_EQ(Clock::Now(), (LocalDateTime{2025, 3, 30, 3, 28, 0}));
    Clock::Set({2025, 10, 26, 2, 50, 0}); // the first 2:50
    // Ten minutes reach 3:00, where clocks go back to 2:00; the other twenty give 2:20, earlier on
    // the dial but later in time.
    Clock::Advance(30 * 60);
    EXPECT_EQ(Clock::Now(), (LocalDateTime{2025, 10, 26, 2, 20, 0})) << "the second 2:20";
    Engine::Statics::ResetAll();
}

TEST(Clock, ATimeSkippedInSpringReadsWithTheOffsetBeforeTheGap) {
    TestSupport::TimeZone zone(berlin);
    // 2:30 does not exist on this day. With the winter offset of one hour it is 1:30 UTC, which
    // summer time shows as 3:30.
    Clock::Set({2025, 3, 30, 2, 30, 0});
    EXPECT_EQ(Clock::Now(), (LocalDateTime{2025, 3, 30, 3, 30, 0}));
    Engine::Statics::ResetAll();
}

} // namespace
