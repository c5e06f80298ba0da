#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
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
    // Inline, and as cheap as a plain store unless watched (see WatchPlacement): layouts and
    // rising texts set their elements' places every frame.
    const glm::vec3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& local) { Assign(localPosition_, local); }
    const glm::quat& localRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& local) { Assign(localRotation_, local); }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& local) { Assign(localScale_, local); }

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
    // The answer is kept until a canvas joins or leaves an object or a transform changes its
    // parent: each component's registration asks, and each asking walked up the whole tree.
    bool InCanvas() const;
    // A canvas joined or left its object: every kept answer is found again when asked.
    static void CanvasesChanged() { canvasTreeChanges_.fetch_add(1, std::memory_order_relaxed); }
    // A change of this placement (or of its rectangle) moves the host's
    // screenPlacementRevision: the pointer's hit index marks the transforms its answers
    // depend on. A mark left on one that no longer matters costs a needless re-placing only.
    void WatchPlacement() { watchers_ |= kPointerIndex; }
    void UnwatchPlacement() { watchers_ &= ~kPointerIndex; }
    // A layout that placed this one watches it too, without moving the host's revision.
    void WatchLayout() { watchers_ |= kLayout; }
    bool layoutWatched() const { return (watchers_ & kLayout) != 0; }
    // Counts the changes of this placement (or its rectangle) while watched, by either: the
    // hit index places again only the trees whose count moved, a layout lays out again only
    // when a cell's count moved.
    uint32_t placementChanges() const { return placementChanges_; }

  private:
    friend class GameObject;
    friend class RectTransform;
    friend class Scene;

    void Detach();
    template <class Value> void Assign(Value& field, const Value& value) {
        if (watchers_ != 0) [[unlikely]]
            AssignWatched(field, value);
        else
            field = value;
    }
    // Out of line and by value (in registers), so that the plain store stays a store.
    void AssignWatched(glm::vec2& field, glm::vec2 value);
    void AssignWatched(glm::vec3& field, glm::vec3 value);
    void AssignWatched(glm::quat& field, glm::quat value);
    template <class Value> void AssignIfChanged(Value& field, const Value& value);
    void PlacementChanged();

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    static constexpr uint8_t kPointerIndex = 1, kLayout = 2;
    uint8_t watchers_ = 0;
    uint32_t placementChanges_ = 0;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    RectTransform* rect_ = nullptr;
    // InCanvas's answer, and the count of changes it was found at (the count starts at 1).
    mutable uint64_t inCanvasFoundAt_ = 0;
    mutable bool inCanvas_ = false;
    // Shared by every scene (a change in one only makes the others look again).
    static inline std::atomic<uint64_t> canvasTreeChanges_ = 1;
};

} // namespace Engine
