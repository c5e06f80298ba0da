/*
 * Measures time between ticks. Waiting reads the last tick without moving it, so a caller limiting
 * its frame rate waits first and then ticks, and the wait counts as frame time.
 */
#include "platform/sdl/FrameClock.h"

#include <algorithm>

#include <SDL2/SDL_timer.h>

namespace Engine::Sdl {

FrameClock::FrameClock()
    : last_(SDL_GetPerformanceCounter()),
      frequency_(static_cast<double>(SDL_GetPerformanceFrequency())) {}

double FrameClock::Since(uint64_t counter) const {
    return static_cast<double>(SDL_GetPerformanceCounter() - counter) / frequency_;
}

void FrameClock::WaitSinceLastTick(float minSeconds) const {
    double left = minSeconds - Since(last_);
    // SDL_Delay sleeps whole milliseconds, at least as long as asked.
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
}

float FrameClock::Tick() {
    uint64_t now = SDL_GetPerformanceCounter();
    double elapsed = static_cast<double>(now - last_) / frequency_;
    // Stores the real time, not the capped one: after a stall of 2 seconds this tick returns a
    // third of a second and the rest is dropped, not carried into the next.
    last_ = now;
    return static_cast<float>(std::min(elapsed, static_cast<double>(kMaxFrameTime)));
}

} // namespace Engine::Sdl
