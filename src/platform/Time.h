/*
 * Holds one game clock for the whole process, read through the getters and changed only by Advance
 * and Reset.
 */
#pragma once

#include <cstdint>

namespace Engine {

// Game time of the frame loop.
class Time {
  public:
    static float deltaTime() { return deltaTime_; }
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static int64_t frameCount() { return frameCount_; }

    static void Advance(float delta);
    static void Reset();

  private:
    static inline float deltaTime_ = 0;
    // Summed in double, so small deltas still count after a long run; time() narrows only the
    // result.
    static inline double time_ = 0;
    static inline int64_t frameCount_ = 0;
};

} // namespace Engine
