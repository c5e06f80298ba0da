#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/AnimationCurve.h"
#include "platform/Ease.h"
#include "platform/Object.h"

namespace Engine {

class Transform;
class TweenSystem;

// A running tween, to set its easing right after starting it.
class TweenHandle {
  public:
    TweenHandle() = default;
    TweenHandle(TweenSystem* system, uint64_t id) : system_(system), id_(id) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetEase(const AnimationCurve& curve);
    bool IsActive() const;
    void Kill();

  private:
    TweenSystem* system_ = nullptr;
    uint64_t id_ = 0;
};

// Tweens of a transform's scale or local position, the whole of it or its y alone. Several may
// run on one transform; a tween whose transform is destroyed ends quietly.
class TweenSystem {
  public:
    enum class Axes { All, YOnly };
    enum class Property { LocalPosition, LocalScale };

    TweenHandle Start(Transform& target, Property property, const glm::vec3& to, float duration,
                      Axes axes = Axes::All, bool snapping = false);
    // By this frame's time (Time::deltaTime), as everything else that runs in a frame.
    void Advance();
    size_t running() const { return tweens_.size(); }

  private:
    friend class TweenHandle;

    struct Tween {
        uint64_t id = 0;
        Ref<Transform> owner;
        Property property = Property::LocalPosition;
        Axes axes = Axes::All;
        glm::vec3 from{0.0f}, to{0.0f};
        float duration = 0, elapsed = 0;
        Ease ease = Ease::OutQuad;
        std::shared_ptr<const AnimationCurve> curve;
        bool snapping = false;
    };

    Tween* Find(uint64_t id);
    static void Apply(Tween& tween, float progress);

    std::vector<Tween> tweens_;
    uint64_t nextId_ = 0;
};

} // namespace Engine
