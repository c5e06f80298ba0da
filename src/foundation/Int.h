#pragma once

#include <cmath>
#include <cstdint>

#include "foundation/Clamp.h"

namespace Wenlo {

// Whole-number helpers. Rounding to nearest sends halves to the even neighbour.
class Int {
  public:
    static int32_t clamp(int32_t value, int32_t min, int32_t max) {
        return clampBetween(value, min, max);
    }
    static double clamp(double value, double min, double max) {
        return clampBetween(value, min, max);
    }

    static int32_t round(float value) { return static_cast<int32_t>(std::nearbyint(value)); }
    static int32_t toInt(uint8_t value) { return value; }
    static int32_t floor(float value) { return static_cast<int32_t>(std::floor(value)); }
    // The multiple of target next to value toward zero.
    static int32_t floor(int32_t value, int32_t target) { return value - value % target; }
    static int32_t abs(int32_t value) { return value >= 0 ? value : -value; }

    static int32_t log(int32_t value, int32_t base) {
        return round(std::log(static_cast<float>(value)) / std::log(static_cast<float>(base)));
    }
    static int32_t log2(int32_t value) { return round(std::log2(static_cast<float>(value))); }
};

} // namespace Wenlo
