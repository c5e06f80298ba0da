#pragma once

#include <glm/vec3.hpp>

#include "platform/TweenSystem.h"

namespace Engine {

class Transform;

// The tweening calls game code makes, on the active scene.
class Tween {
  public:
    static TweenHandle Scale(Transform& target, const glm::vec3& to, float duration);
    static TweenHandle ScaleY(Transform& target, float to, float duration);
    static TweenHandle LocalMove(Transform& target, const glm::vec3& to, float duration,
                                 bool snapping = false);
};

} // namespace Engine
