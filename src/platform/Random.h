#pragma once

#include <cstdint>

namespace Engine {

// The engine's random source: seedable, so a run with a seed repeats exactly.
class Random {
  public:
    static void Seed(uint32_t seed);
    // A whole number from min (inclusive) to max (exclusive); min when the range is empty.
    static int32_t Range(int32_t min, int32_t max);
    // A float from min to max (both inclusive).
    static float Range(float min, float max);
};

} // namespace Engine
