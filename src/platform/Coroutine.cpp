/*
 * Takes coroutine frames from the pool and turns each co_await into a note in the promise of what
 * is awaited. The awaits themselves just suspend; the scheduler reads the note to choose when to
 * resume.
 */
#include "platform/Coroutine.h"

#include "platform/CoroutineFrames.h"
#include "platform/Time.h"

namespace Engine {

void* Coroutine::promise_type::operator new(std::size_t size) {
    return CoroutineFrames::Allocate(size);
}

void Coroutine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    CoroutineFrames::Free(frame, size);
}

Coroutine::promise_type::Suspend Coroutine::promise_type::await_transform(WaitForEndOfFrame) {
    wait = WaitKind::EndOfFrame;
    return {};
}

Coroutine::promise_type::Suspend Coroutine::promise_type::await_transform(WaitForNextFrame) {
    wait = WaitKind::NextFrame;
    // Resuming needs a frame count above this one, so the wait cannot end within the same frame.
    afterFrame = Time::frameCount();
    return {};
}

Coroutine::promise_type::Suspend Coroutine::promise_type::await_transform(WaitForSeconds waitFor) {
    wait = WaitKind::Seconds;
    resumeAt = Time::timeAsDouble() + waitFor.seconds;
    return {};
}

} // namespace Engine
