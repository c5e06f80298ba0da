#include "platform/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace Engine {

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (system_)
        if (auto* tween = system_->Find(id_)) {
            tween->ease = ease;
            tween->curve.reset();
        }
    return *this;
}

TweenHandle& TweenHandle::SetEase(const AnimationCurve& curve) {
    if (system_)
        if (auto* tween = system_->Find(id_))
            tween->curve = std::make_shared<const AnimationCurve>(curve);
    return *this;
}

bool TweenHandle::IsActive() const {
    return system_ && system_->Find(id_);
}

void TweenHandle::Kill() {
    if (!system_) return;
    std::erase_if(system_->tweens_, [&](const auto& t) { return t.id == id_; });
}

TweenSystem::Tween* TweenSystem::Find(uint64_t id) {
    // Handles are used right after Start, so the tween is nearly always the last one.
    for (auto it = tweens_.rbegin(); it != tweens_.rend(); ++it)
        if (it->id == id) return &*it;
    return nullptr;
}

TweenHandle TweenSystem::Start(Transform& target, Property property, const glm::vec3& to,
                               float duration, bool snapping) {
    Tween tween;
    tween.id = ++nextId_;
    tween.target = Ref<Transform>(target);
    tween.property = property;
    tween.from = property == Property::LocalMove ? target.localPosition : target.localScale;
    tween.to = to;
    tween.duration = duration;
    tween.snapping = snapping;
    tweens_.push_back(std::move(tween));
    return {this, nextId_};
}

void TweenSystem::Apply(Tween& tween, float progress) {
    float eased = tween.curve ? tween.curve->Evaluate(progress) : Evaluate(tween.ease, progress);
    glm::vec3 value = tween.from + (tween.to - tween.from) * eased;
    Transform& target = *tween.target;
    switch (tween.property) {
    case Property::Scale:
        target.localScale = value;
        break;
    case Property::ScaleY:
        target.localScale.y = value.y;
        break;
    case Property::LocalMove:
        if (tween.snapping) value = glm::round(value);
        target.localPosition = value;
        break;
    }
}

void TweenSystem::Advance() {
    const float deltaTime = Time::deltaTime();
    for (Tween& tween : tweens_) {
        if (!tween.target) continue;
        tween.elapsed += deltaTime;
        float progress = tween.duration > 0 ? std::min(tween.elapsed / tween.duration, 1.0f) : 1.0f;
        Apply(tween, progress);
    }
    std::erase_if(tweens_, [](const Tween& t) {
        return !t.target || t.duration <= 0 || t.elapsed >= t.duration;
    });
}

TweenHandle Tween::Scale(Transform& target, const glm::vec3& to, float duration) {
    return Scene::active().tweens().Start(target, TweenSystem::Property::Scale, to, duration);
}

TweenHandle Tween::ScaleY(Transform& target, float to, float duration) {
    glm::vec3 goal = target.localScale;
    goal.y = to;
    return Scene::active().tweens().Start(target, TweenSystem::Property::ScaleY, goal, duration);
}

TweenHandle Tween::LocalMove(Transform& target, const glm::vec3& to, float duration,
                             bool snapping) {
    return Scene::active().tweens().Start(target, TweenSystem::Property::LocalMove, to, duration,
                                          snapping);
}

} // namespace Engine
