/*
 * Checks the per-component helpers for vectors of two and three parts. A NaN given to set leaves
 * that axis as it was, and boolean flags choose which components the sign and rounding helpers
 * change.
 */
#include <limits>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "foundation/Vector2Extend.h"
#include "foundation/Vector3Extend.h"

using Wenlo::Vector2Extend;
using Wenlo::Vector3Extend;

namespace {

// NaN is no usable coordinate, so it can mean "leave this axis" while 0 remains a value that can
// be set.
constexpr float keep = std::numeric_limits<float>::quiet_NaN();

TEST(Vector3Extend, SetKeepsNaNAxes) {
    EXPECT_EQ(Vector3Extend::set({1, 2, 3}, keep, 5, keep), glm::vec3(1, 5, 3));
    EXPECT_EQ(Vector3Extend::set({1, 2, 3}, 7, keep, 0), glm::vec3(7, 2, 0));
    EXPECT_EQ(Vector3Extend::set({1, 2, 3}, keep, keep, keep), glm::vec3(1, 2, 3));
}

TEST(Vector2Extend, SetKeepsNaNAxes) {
    EXPECT_EQ(Vector2Extend::set({1, 2}, keep, -4), glm::vec2(1, -4));
    EXPECT_EQ(Vector2Extend::set({1, 2}, 3, keep), glm::vec2(3, 2));
}

TEST(Vector2Extend, FlaggedComponentsOnly) {
    glm::vec2 v(-2.5f, -3.5f);
    EXPECT_EQ(Vector2Extend::abs(v, true, false), glm::vec2(2.5f, -3.5f));
    EXPECT_EQ(Vector2Extend::neg({2.5f, -3.5f}, true, true), glm::vec2(-2.5f, -3.5f));
    EXPECT_EQ(Vector2Extend::neg({2.5f, 3.5f}, false, true), glm::vec2(2.5f, -3.5f));
    // Halves go to the even neighbour: -2.5 becomes -2 and -3.5 becomes -4. Rounding away from
    // zero would turn the first into -3.
    EXPECT_EQ(Vector2Extend::round(v, true, true), glm::vec2(-2, -4));
    EXPECT_EQ(Vector2Extend::round({2.5f, 0.5f}, false, true), glm::vec2(2.5f, 0));
    EXPECT_EQ(Vector2Extend::floor(v, false, true), glm::vec2(-2.5f, -4));
}

TEST(Vector3Extend, FlaggedComponentsOnly) {
    glm::vec3 v(-1.5f, 2.5f, 3.7f);
    EXPECT_EQ(Vector3Extend::abs(v, true, false, false), glm::vec3(1.5f, 2.5f, 3.7f));
    EXPECT_EQ(Vector3Extend::round(v, true, true, false), glm::vec3(-2, 2, 3.7f));
    EXPECT_EQ(Vector3Extend::floor(v, true, false, true), glm::vec3(-2, 2.5f, 3));
}

TEST(VectorExtend, LerpLimitsT) {
    EXPECT_EQ(Vector2Extend::lerp({0, 0}, {10, -4}, 0.25f), glm::vec2(2.5f, -1));
    // t is limited to 1 and gives the end point; unlimited, it would give (20, -8).
    EXPECT_EQ(Vector2Extend::lerp({0, 0}, {10, -4}, 2), glm::vec2(10, -4));
    // t is limited to 0 and gives the start point; unlimited, it would give (-1, -3, -5).
    EXPECT_EQ(Vector3Extend::lerp({1, 1, 1}, {3, 5, 7}, -1), glm::vec3(1, 1, 1));
    EXPECT_EQ(Vector3Extend::lerp({1, 1, 1}, {3, 5, 7}, 0.5f), glm::vec3(2, 3, 4));
}

TEST(Vector3Extend, ClampPerComponent) {
    EXPECT_EQ(Vector3Extend::clamp({-5, 5, 0.5f}, {0, 0, 0}, {1, 2, 1}), glm::vec3(0, 2, 0.5f));
}

} // namespace
