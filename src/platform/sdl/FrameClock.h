#pragma once

#include <cstdint>

namespace Engine::Sdl {

// Frame time from SDL's performance counter, capped so that a long stall (a dragged window,
// a debugger) does not become one huge step of game time.
class FrameClock {
  public:
    static constexpr float kMaxFrameTime = 1.0f / 3.0f;

    FrameClock();
    // Waits until at least minSeconds have passed since the last tick (does nothing for 0).
    void WaitSinceLastTick(float minSeconds) const;
    // Seconds since the last tick (or since the clock began), at most kMaxFrameTime.
    float Tick();

  private:
    double Since(uint64_t counter) const;

    uint64_t last_;
    double frequency_;
};

} // namespace Engine::Sdl
