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
class Transform : public Component {
  public:
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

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

  private:
    friend class GameObject;
    friend class RectTransform;
    friend class Scene;

    void Detach();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    RectTransform* rect_ = nullptr;
};

} // namespace Engine
