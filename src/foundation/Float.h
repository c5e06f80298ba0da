#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "foundation/Clamp.h"
#include "foundation/Int.h"

namespace Wenlo {

// Single-precision helpers; everything stays in float so results match the device's maths.
class Float {
  public:
    static float clamp(float value, float min, float max) { return clampBetween(value, min, max); }

    static float abs(float value) { return value > 0 ? value : -value; }
    static float mul(float value, float mult) { return value * mult; }
    static float distance(float from, float to) { return std::sqrt((to - from) * (to - from)); }
    static float distance(const glm::vec3& from, const glm::vec3& to) {
        return glm::distance(from, to);
    }

    static float pow(float value, int32_t p) { return std::pow(value, static_cast<float>(p)); }
    static int32_t pow(float value, float pow) { return Int::round(std::pow(value, pow)); }
    static float sqrt(float value) { return std::sqrt(value); }
    static float ceil(float value) { return std::ceil(value); }
    static float log(float value, int32_t base) {
        return std::log(value) / std::log(static_cast<float>(base));
    }
    static float log2(float value) { return std::nearbyint(std::log2(value)); }

    // value moved toward zero to a multiple of target.
    static float floor(float value, float target) {
        return value / target * target - std::fmod(value, target);
    }
    // The next multiple of round above a positive value; 0 means no rounding.
    static float roundTo(float value, float round) {
        if (round == 0 || std::fmod(value, round) == 0) return value;
        return value / round * round - std::fmod(value, round) + round;
    }

    // Out-of-range doubles saturate instead of becoming infinities.
    static float toFloat(double value) {
        constexpr float max = std::numeric_limits<float>::max();
        if (value > max) return max;
        if (value <= -max) return -max;
        return static_cast<float>(value);
    }
};

} // namespace Wenlo
