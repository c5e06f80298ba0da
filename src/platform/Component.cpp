#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace Engine {

Transform& Component::transform() const {
    return gameObject_->transform();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    gameObject_->scene().RefreshSteps(*this);
    if (!gameObject_->activeInHierarchy() || awakePending_) return;
    Scene& scene = gameObject_->scene();
    if (enabled)
        scene.Activate(*this);
    else
        scene.Deactivate(*this);
}

CoroutineHandle Component::StartCoroutine(Coroutine coroutine) {
    return gameObject_->scene().coroutines().Start(*this, std::move(coroutine));
}

void Component::StopCoroutine(CoroutineHandle handle) {
    gameObject_->scene().coroutines().Stop(handle);
}

void Component::StopAllCoroutines() {
    gameObject_->scene().coroutines().StopAll(*this);
}

} // namespace Engine
