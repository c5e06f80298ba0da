/*
 * Keeps a list of running tweens and, at each Advance, moves their targets' scale or position a
 * step from the starting value towards the goal. Start appends a tween and returns a handle made
 * of the system's address and the tween's id. The handle looks the tween up by that id on each
 * call, so one kept after its tween ended does nothing. It holds a plain pointer, so the system
 * must outlive it.
 */
#include "platform/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "platform/Time.h"
#include "platform/Transform.h"

namespace Engine {

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (system_)
        if (auto* tween = system_->Find(id_)) {
            tween->ease = ease;
            // Apply prefers a curve to the ease, so a curve set earlier has to go for this ease to
            // count.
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
    // The target stays where the last step left it; it is not moved to the goal.
    std::erase_if(system_->tweens_, [&](const auto& t) { return t.id == id_; });
}

TweenSystem::Tween* TweenSystem::Find(uint64_t id) {
    // Handles are used right after Start, so the tween is nearly always the last one.
    for (auto it = tweens_.rbegin(); it != tweens_.rend(); ++it)
        if (it->id == id) return &*it;
    return nullptr;
}

TweenHandle TweenSystem::Start(Transform& target, Property property, const glm::vec3& to,
                               float duration, Axes axes, bool snapping) {
    Tween tween;
    tween.id = ++nextId_;
    tween.owner = Ref<Transform>(target);
    tween.property = property;
    tween.axes = axes;
    tween.from = property == Property::LocalPosition ? target.localPosition() : target.localScale();
    tween.to = to;
    tween.duration = duration;
    tween.snapping = snapping;
    tweens_.push_back(std::move(tween));
    return {this, nextId_};
}

void TweenSystem::Apply(Tween& tween, float progress) {
    float eased = tween.curve ? tween.curve->Evaluate(progress) : Evaluate(tween.ease, progress);
    glm::vec3 value = tween.from + (tween.to - tween.from) * eased;
    if (tween.snapping) value = glm::round(value);
    Transform& target = *tween.owner;
    const bool position = tween.property == Property::LocalPosition;
    if (tween.axes == Axes::YOnly) {
        // The other two axes are read afresh at each step, so what else changes them meanwhile is
        // kept.
        const glm::vec3& now = position ? target.localPosition() : target.localScale();
        value = {now.x, value.y, now.z};
    }
    if (position)
        target.SetLocalPosition(value);
    else
        target.SetLocalScale(value);
}

void TweenSystem::Advance() {
    const float deltaTime = Time::deltaTime();
    for (Tween& tween : tweens_) {
        if (!tween.owner) continue;
        tween.elapsed += deltaTime;
        // With a duration of 2 and 0.5 elapsed, progress is 0.25. A duration of zero or less
        // counts as complete at once, which also avoids dividing by zero.
        float progress = tween.duration > 0 ? std::min(tween.elapsed / tween.duration, 1.0f) : 1.0f;
        Apply(tween, progress);
    }
    // Removal comes after the loop, so a finishing tween has had its step at progress 1 and the
    // loop's iterators stay valid.
    std::erase_if(tweens_, [](const Tween& t) {
        return !t.owner || t.duration <= 0 || t.elapsed >= t.duration;
    });
}

} // namespace Engine
