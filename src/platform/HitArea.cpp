/*
 * Tests a world point against the object's local box, and takes the draw order from a linked
 * sprite.
 */
#include "platform/HitArea.h"

#include <cmath>

#include "platform/SpriteRenderer.h"
#include "platform/Transform.h"

namespace Engine {

bool HitArea::ContainsWorldPoint(const glm::vec2& point) const {
    const Transform& t = transform();
    glm::vec3 scale = t.lossyScale();
    // A flattened box has no inverse to bring the point into local space.
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    glm::vec3 local = t.InverseTransformPoint({point.x, point.y, t.position().z});
    // Edges count as inside.
    return std::abs(local.x - offset.x) <= size.x * 0.5f &&
           std::abs(local.y - offset.y) <= size.y * 0.5f;
}

int HitArea::order() const {
    const SpriteRenderer* renderer = drawOrder.get();
    return renderer ? renderer->sortingOrder : 0;
}

} // namespace Engine
