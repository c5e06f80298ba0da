/*
 * Turns the game's tweening calls into tweens on the active scene's TweenSystem, each returning
 * the handle by which the caller sets its easing or ends it.
 */
#include "platform/Tween.h"

#include "platform/Scene.h"
#include "platform/Transform.h"

namespace Engine {

TweenHandle Tween::Scale(Transform& target, const glm::vec3& to, float duration) {
    return Scene::active().tweens().Start(target, TweenSystem::Property::LocalScale, to, duration);
}

TweenHandle Tween::ScaleY(Transform& target, float to, float duration) {
    // The goal is a whole vector, but with YOnly just its y is applied: x and z take no part in
    // this tween.
    glm::vec3 goal = target.localScale();
    goal.y = to;
    return Scene::active().tweens().Start(target, TweenSystem::Property::LocalScale, goal, duration,
                                          TweenSystem::Axes::YOnly);
}

TweenHandle Tween::LocalMove(Transform& target, const glm::vec3& to, float duration,
                             bool snapping) {
    return Scene::active().tweens().Start(target, TweenSystem::Property::LocalPosition, to,
                                          duration, TweenSystem::Axes::All, snapping);
}

} // namespace Engine
