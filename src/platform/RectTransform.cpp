/*
 * Lays out screen rectangles inside one another, with anchors given as fractions of the parent's
 * rectangle. Sizes and rectangles are not stored but worked out on each call by climbing through
 * the parents' RectTransforms, while the pivot's place lives in the Transform as its local
 * position. An anchored position is thus always measured against the parent's present shape, which
 * is why Reshape reads those below before the change and writes them back after it.
 */
#include "platform/RectTransform.h"

#include <algorithm>
#include <vector>

#include "platform/GameObject.h"

namespace Engine {

void RectTransform::Attached() {
    transform().rect_ = this;
}

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    return parent ? parent->rectTransform() : nullptr;
}

// Anchors apart stretch with the parent and sizeDelta is added on top: in a parent 800 wide,
// anchors 0.25 to 0.75 and a sizeDelta of 20 give 420. With no parent rectangle, sizeDelta is the
// whole size.
glm::vec2 RectTransform::size() const {
    RectTransform* parent = parentRect();
    if (!parent) return sizeDelta_;
    return parent->size() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::rect() const {
    glm::vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

glm::vec2 RectTransform::anchorReference() const {
    RectTransform* parent = parentRect();
    if (!parent) return {0.0f, 0.0f};
    Rect p = parent->rect();
    // The pivot picks the point between the two anchors: 0.25 to 0.75 with pivot 0 gives 0.25.
    glm::vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return {p.x + p.width * anchor.x, p.y + p.height * anchor.y};
}

glm::vec2 RectTransform::anchoredPosition() const {
    return glm::vec2(transform().localPosition()) - anchorReference();
}

void RectTransform::SetAnchoredPosition(const glm::vec2& position) {
    const glm::vec2 local = anchorReference() + position;
    Transform& t = transform();
    t.SetLocalPosition({local.x, local.y, t.localPosition().z});
}

void RectTransform::Set(glm::vec2 min, glm::vec2 max, glm::vec2 newPivot, glm::vec2 anchoredPos,
                        glm::vec2 newSizeDelta) {
    SetAnchors(min, max);
    SetPivot(newPivot);
    SetSizeDelta(newSizeDelta);
    // Comes last, as the anchor reference it adds depends on the anchors and pivot set above.
    SetAnchoredPosition(anchoredPos);
}

void RectTransform::Fill() {
    Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

namespace {

// A child without a RectTransform is left out, but those below it are still gathered.
void CollectRects(Transform& parent, std::vector<RectTransform*>& rects) {
    for (Transform* child : parent.children()) {
        if (RectTransform* rect = child->rectTransform()) rects.push_back(rect);
        CollectRects(*child, rects);
    }
}

} // namespace

void RectTransform::Reshape(glm::vec2 min, glm::vec2 max, glm::vec2 newPivot, glm::vec2 anchoredPos,
                            glm::vec2 newSizeDelta) {
    std::vector<RectTransform*> rects;
    CollectRects(transform(), rects);
    std::vector<glm::vec2> anchored;
    anchored.reserve(rects.size());
    for (const RectTransform* child : rects)
        anchored.push_back(child->anchoredPosition());
    Set(min, max, newPivot, anchoredPos, newSizeDelta);
    // A rectangle depends on sizes and pivots, not on positions, so these writes may go in any
    // order.
    for (size_t i = 0; i < rects.size(); ++i)
        rects[i]->SetAnchoredPosition(anchored[i]);
}

void RectTransform::Resize(glm::vec2 newSizeDelta) {
    Reshape(anchorMin_, anchorMax_, pivot_, anchoredPosition(), newSizeDelta);
}

void RectTransform::GetWorldCorners(std::array<glm::vec3, 4>& corners) const {
    Rect r = rect();
    const Transform& t = transform();
    corners[0] = t.TransformPoint({r.x, r.y, 0});
    corners[1] = t.TransformPoint({r.x, r.y + r.height, 0});
    corners[2] = t.TransformPoint({r.x + r.width, r.y + r.height, 0});
    corners[3] = t.TransformPoint({r.x + r.width, r.y, 0});
}

bool RectTransform::ContainsWorldPoint(const glm::vec2& point) const {
    // Two opposite corners bound the rectangle; the other two would cost as much again.
    Rect r = rect();
    const Transform& t = transform();
    // A negative scale can swap the corners, hence the sorting by axis below; points on an edge
    // count as inside.
    glm::vec3 low = t.TransformPoint({r.x, r.y, 0});
    glm::vec3 high = t.TransformPoint({r.x + r.width, r.y + r.height, 0});
    float minX = std::min(low.x, high.x), maxX = std::max(low.x, high.x);
    float minY = std::min(low.y, high.y), maxY = std::max(low.y, high.y);
    return point.x >= minX && point.x <= maxX && point.y >= minY && point.y <= maxY;
}

} // namespace Engine
