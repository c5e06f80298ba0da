/*
 * Pins the rounding rules and edge cases of the Int and Float helpers, where functions with
 * similar names go different ways: down, toward zero, up to a multiple or to even.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "foundation/Float.h"
#include "foundation/Int.h"

using Wenlo::Float;
using Wenlo::Int;

namespace {

TEST(Int, ClampChecksMinFirst) {
    EXPECT_EQ(Int::clamp(5, 0, 3), 3);
    EXPECT_EQ(Int::clamp(-1, 0, 3), 0);
    EXPECT_EQ(Int::clamp(2, 0, 3), 2);
    // With min above max the lower bound wins: 1 is below 5 and gives 5 before max is looked at.
    EXPECT_EQ(Int::clamp(1, 5, 3), 5);
    EXPECT_EQ(Int::clamp(4, 5, 3), 5);
    EXPECT_EQ(Int::clamp(2.5, 0.0, 2.0), 2.0);
}

TEST(Int, RoundSendsHalvesToEven) {
    struct Case {
        float value;
        int32_t rounded;
    };
    // 0.49999997f catches rounding by adding 0.5 and flooring: that sum becomes 1.0f in float and
    // would give 1.
    for (Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{-2.5f, -2}, Case{-3.5f, -4},
                   Case{0.49999997f, 0}, Case{2.6f, 3}, Case{-0.4f, 0}})
        EXPECT_EQ(Int::round(c.value), c.rounded) << c.value;
}

TEST(Int, FloorsGoDownOrTowardZero) {
    EXPECT_EQ(Int::floor(-0.5f), -1);
    EXPECT_EQ(Int::floor(2.9f), 2);
    // With a step the integer division drops the fraction: -7 / 2 = -3, times 2 is -6, while a
    // true floor would give -8.
    EXPECT_EQ(Int::floor(7, 2), 6);
    EXPECT_EQ(Int::floor(-7, 2), -6);
    EXPECT_EQ(Int::floor(-7, -2), -6);
}

TEST(Int, Logarithms) {
    EXPECT_EQ(Int::log(1000, 10), 3);
    EXPECT_EQ(Int::log(8, 2), 3);
    EXPECT_EQ(Int::log2(1024), 10);
    // log2(3) is about 1.58, so the result is rounded, not cut.
    EXPECT_EQ(Int::log2(3), 2);
    EXPECT_EQ(Int::abs(-7), 7);
}

TEST(Float, RoundToNextMultiple) {
    EXPECT_EQ(Float::roundTo(7.5f, 2), 8);
    EXPECT_EQ(Float::roundTo(8, 2), 8);
    // A step of 0 returns the value unchanged.
    EXPECT_EQ(Float::roundTo(7.5f, 0), 7.5f);
    // Goes up even when the lower multiple is closer: 0.3 lies nearer to 0.25 but gives 0.5.
    EXPECT_EQ(Float::roundTo(0.3f, 0.25f), 0.5f);
}

TEST(Float, FloorToMultipleTowardZero) {
    EXPECT_EQ(Float::floor(7.5f, 2), 6);
    EXPECT_EQ(Float::floor(-7.5f, 2), -6);
    EXPECT_EQ(Float::floor(8, 2), 8);
}

TEST(Float, ToFloatSaturates) {
    constexpr float max = std::numeric_limits<float>::max();
    // A plain cast of a double outside float's range is undefined, so the limit is returned
    // instead, for infinity too.
    EXPECT_EQ(Float::toFloat(1e300), max);
    EXPECT_EQ(Float::toFloat(std::numeric_limits<double>::infinity()), max);
    EXPECT_EQ(Float::toFloat(-1e300), -max);
    EXPECT_EQ(Float::toFloat(-static_cast<double>(max)), -max);
    EXPECT_EQ(Float::toFloat(0.1), 0.1f);
}

TEST(Float, PowersAndLogs) {
    EXPECT_EQ(Float::pow(2.0f, 3), 8.0f);
    EXPECT_EQ(Float::pow(2.0f, -1), 0.5f);
    // A float exponent gives a whole number, 1.41 becoming 1, while the integer exponent above
    // keeps the fraction 0.5.
    EXPECT_EQ(Float::pow(2.0f, 0.5f), 1);
    EXPECT_EQ(Float::pow(2.5f, 2.0f), 6); // 6.25
    EXPECT_EQ(Float::log2(10), 3.0f);
    EXPECT_FLOAT_EQ(Float::log(100, 10), 2.0f);
}

TEST(Float, AbsAndDistance) {
    EXPECT_EQ(Float::abs(-3.5f), 3.5f);
    EXPECT_EQ(Float::distance(5, 2), 3);
    // The difference is (3, 4, 0), whose length is 5.
    EXPECT_EQ(Float::distance(glm::vec3(1, 2, 3), glm::vec3(4, 6, 3)), 5);
    EXPECT_EQ(Float::distance(-1e-3f, 2), 2.001f);
}

} // namespace
