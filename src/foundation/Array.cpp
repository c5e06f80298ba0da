/*
 * Averages two opposite world corners of a screen rectangle into its centre, leaving out the depth
 * coordinate.
 */
#include "foundation/Array.h"

#include <array>

#include "platform/RectTransform.h"

namespace Wenlo {

glm::vec2 Array::WorldPosition(const Engine::RectTransform& rect) {
    std::array<glm::vec3, 4> corners;
    rect.GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

} // namespace Wenlo
