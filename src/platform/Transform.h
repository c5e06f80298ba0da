#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/Component.h"

namespace Engine {

class RectTransform;

// Placement of a game object: local position, rotation and scale under its parent.
// World values are composed up the parent chain (scale taken per axis, as sprites need).
// The placement is set through the setters, so that a change of a screen element that takes
// the pointer is seen by the pointer's kept hit index.
class Transform : public Component {
  public:
    const glm::vec3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& local);
    const glm::quat& localRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& local);
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& local);

    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    // Re-parents; with worldPositionStays the world placement is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetAsLastSibling();

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 lossyScale() const;

    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    RectTransform* rectTransform() const { return rect_; }
    // Whether this object or one above it holds a canvas: it is part of the screen's tree.
    bool InCanvas() const;
    // A change of this placement (or of its rectangle) moves the host's
    // screenPlacementRevision: the pointer's hit index marks the transforms its answers
    // depend on. A mark left on one that no longer matters costs a needless re-placing only.
    void WatchPlacement() { placementWatched_ = true; }
    void UnwatchPlacement() { placementWatched_ = false; }

  private:
    friend class GameObject;
    friend class RectTransform;
    friend class Scene;

    void Detach();
    void PlacementChanged();

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    bool placementWatched_ = false;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    RectTransform* rect_ = nullptr;
};

} // namespace Engine
