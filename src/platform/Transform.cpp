/*
 * Stores position, rotation and scale relative to the parent and derives world values by recursing
 * up the parent chain. SetParent, SetAsLastSibling and Detach edit the parent's children_ or the
 * host's roots_. They also raise screenTreeRevision_ when a canvas's tree is affected, while
 * changed placement values raise screenPlacementRevision_ if the transform is watched. Both
 * counters tell the pointer's index what to make again, so an edit that bypasses them leaves it
 * stale.
 */
#include "platform/Transform.h"

#include <algorithm>
#include <cstring>

#include "platform/GameObject.h"
#include "platform/ObjectHost.h"

namespace Engine {
namespace {

// Division by a zero scale gives zero on that axis instead of infinity.
glm::vec3 DivideScale(const glm::vec3& value, const glm::vec3& scale) {
    auto safe = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
    return {safe(value.x, scale.x), safe(value.y, scale.y), safe(value.z, scale.z)};
}

bool OwnsCanvas(const Transform& t) {
    for (const auto& component : t.gameObject().components())
        if (component->pointerKind() == Component::PointerKind::Canvas) return true;
    return false;
}

// Whether t's tree holds a canvas, so that a move of t changes the canvases' tree order.
bool HoldsCanvas(const Transform& t) {
    for (const auto& component : t.gameObject().components())
        if (component->pointerKind() == Component::PointerKind::Canvas) return true;
    for (const Transform* child : t.children())
        if (HoldsCanvas(*child)) return true;
    return false;
}

// Whether a move of t, or its going, changes the screen's trees that the pointer keeps.
bool ChangesScreenTree(const Transform& t) {
    return t.InCanvas() || HoldsCanvas(t);
}

} // namespace

// A watched field is compared by its bits: equal bits place the same.
template <class Value> void Transform::AssignIfChanged(Value& field, const Value& value) {
    // Comparing bits means 0.0 to -0.0 counts as a change, while setting the same NaN again
    // doesn't, as it would with ==.
    if (std::memcmp(&field, &value, sizeof(Value)) != 0) PlacementChanged();
    field = value;
}

void Transform::AssignWatched(glm::vec2& field, glm::vec2 value) {
    AssignIfChanged(field, value);
}

void Transform::AssignWatched(glm::vec3& field, glm::vec3 value) {
    AssignIfChanged(field, value);
}

void Transform::AssignWatched(glm::quat& field, glm::quat value) {
    AssignIfChanged(field, value);
}

void Transform::PlacementChanged() {
    ++placementChanges_;
    // The transform's own count rises at each change, the host's only when the pointer index
    // watches this transform.
    if (watchers_ & kPointerIndex) ++gameObject().host_->screenPlacementRevision_;
}

bool Transform::InCanvas() const {
    const uint64_t changes = canvasTreeChanges_.load(std::memory_order_relaxed);
    // The answer is kept with the counter value it was found at. While the counter stands still,
    // the walk up ends at the first ancestor whose answer is current.
    if (inCanvasFoundAt_ != changes) {
        inCanvas_ = OwnsCanvas(*this) || (parent_ && parent_->InCanvas());
        inCanvasFoundAt_ = changes;
    }
    return inCanvas_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    // Scale, then rotation, then offset. Unrotated with scale 2 at x 10, local x 1 lands at 12 in
    // the parent.
    glm::vec3 inParent = localPosition_ + localRotation_ * (localScale_ * local);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    // Undoes the outermost ancestor first, then each level's offset, rotation and scale in turn: x
    // 12 from the example above gives (12 - 10) / 2 = 1. An axis scaled by zero can't be recovered
    // and comes back as 0.
    glm::vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    return DivideScale(glm::inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

glm::vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

glm::quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& world) {
    // The world rotation is parent * local, so the parent's inverse must stand on the left.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

glm::vec3 Transform::lossyScale() const {
    // A plain product per axis that leaves rotations out, so under a turned parent with uneven
    // scale it is only approximate.
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Setting the same parent again keeps the sibling order.
    if (parent == parent_) return;
    // Read before the links change, since all three are derived through the old parent.
    glm::vec3 worldPosition = position();
    glm::quat worldRotation = rotation();
    glm::vec3 worldScale = lossyScale();

    ObjectHost& scene = *gameObject().host_;
    // Asked while the old parent is still linked; afterwards a canvas above it could no longer be
    // found.
    const bool leftScreenTree = ChangesScreenTree(*this);
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_->gameObject().RefreshQuiet();
    } else {
        std::erase(scene.roots_, this);
    }
    parent_ = parent;
    CanvasesChanged(); // the tree under this one may have come under a canvas or left it
    if (parent_) {
        parent_->children_.push_back(this);
        parent_->gameObject().RefreshQuiet();
    } else {
        scene.roots_.push_back(this);
    }
    // The first flag covers leaving a canvas and holding one, the second coming under one.
    if (leftScreenTree || InCanvas()) ++scene.screenTreeRevision_;

    if (worldPositionStays) {
        // World x 5 under an unscaled, unturned parent at x 3 becomes local x 2. Without
        // worldPositionStays the local values stay, and the object moves with its new parent's
        // placement.
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        SetLocalScale(parent_ ? DivideScale(worldScale, parent_->lossyScale()) : worldScale);
    }
    // A root has no parent to switch it off, so it counts as under an active one.
    gameObject().RefreshActiveInHierarchy(parent_ ? parent_->gameObject().activeInHierarchy()
                                                  : true);
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : gameObject().host_->roots_;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return static_cast<int>(it - siblings.begin());
}

void Transform::SetAsLastSibling() {
    auto& siblings = parent_ ? parent_->children_ : gameObject().host_->roots_;
    // The panels put the one on top last each frame; most often it is already.
    if (siblings.back() == this) return;
    // Sibling order decides which element is on top, so the tree counts as changed though no
    // placement did.
    if (ChangesScreenTree(*this)) ++gameObject().host_->screenTreeRevision_;
    std::erase(siblings, this);
    siblings.push_back(this);
}

// Unlike SetParent(nullptr), this leaves the transform out of roots_ too, so the host's tree no
// longer reaches it. Its own children stay attached to it.
void Transform::Detach() {
    ObjectHost& scene = *gameObject().host_;
    // Checked before parent_ is cleared, because InCanvas looks upwards through it.
    if (ChangesScreenTree(*this)) ++scene.screenTreeRevision_;
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_->gameObject().RefreshQuiet();
    } else {
        std::erase(scene.roots_, this);
    }
    parent_ = nullptr;
    CanvasesChanged();
}

} // namespace Engine
