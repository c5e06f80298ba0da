/*
 * Passes a component's enabling and its coroutines on to the host that its game object belongs to.
 * These methods go through gameObject_, so the component must already be attached.
 */
#include "platform/Component.h"

#include "platform/CoroutineScheduler.h"
#include "platform/GameObject.h"
#include "platform/ObjectHost.h"

namespace Engine {

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Done before the early return, so the step lists learn of the change even when no activation
    // follows.
    gameObject_->host_->RefreshSteps(*this);
    if (!gameObject_->activeInHierarchy() || awakePending_) return;
    ObjectHost& host = *gameObject_->host_;
    if (enabled)
        host.Activate(*this);
    else
        host.Deactivate(*this);
}

CoroutineHandle Component::StartCoroutine(Coroutine coroutine) {
    // The object counts each component once, at its first coroutine, however many it starts later.
    if (!sequences_) {
        sequences_ = true;
        ++gameObject_->sequencers_;
        gameObject_->RefreshQuiet();
    }
    return gameObject_->host_->coroutines().Start(coroutines_, std::move(coroutine));
}

void Component::StopCoroutine(CoroutineHandle handle) {
    gameObject_->host_->coroutines().Stop(handle);
}

ObjectHost& Component::host() const {
    return *gameObject_->host_;
}

void Component::StopRunningCoroutines() {
    gameObject_->host_->coroutines().StopAll(coroutines_);
}

} // namespace Engine
