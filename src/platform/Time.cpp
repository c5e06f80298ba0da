/*
 * Moves game time on by one frame's delta, and registers its return to zero with Statics.
 */
#include "platform/Time.h"

#include "platform/Statics.h"

namespace Engine {

void Time::Advance(float delta) {
    deltaTime_ = delta;
    time_ += delta;
    ++frameCount_;
}

void Time::Reset() {
    deltaTime_ = 0;
    time_ = 0;
    frameCount_ = 0;
}

ENGINE_ON_RESET(ForgetGameTime) {
    Time::Reset();
}

} // namespace Engine
