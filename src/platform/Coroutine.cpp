#include "platform/Coroutine.h"

#include "platform/Time.h"

namespace Engine {

Coroutine::promise_type::Suspend Coroutine::promise_type::await_transform(WaitForEndOfFrame) {
    wait = WaitKind::EndOfFrame;
    return {};
}

Coroutine::promise_type::Suspend Coroutine::promise_type::await_transform(WaitForNextFrame) {
    wait = WaitKind::NextFrame;
    afterFrame = Time::frameCount();
    return {};
}

Coroutine::promise_type::Suspend Coroutine::promise_type::await_transform(WaitForSeconds waitFor) {
    wait = WaitKind::Seconds;
    resumeAt = Time::timeAsDouble() + waitFor.seconds;
    return {};
}

} // namespace Engine
