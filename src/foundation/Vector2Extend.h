/*
 * Gives callers per-axis floats and bools for 2D vectors and packs them into glm vectors for the
 * shared templates in VectorComponents, which do the arithmetic.
 */
#pragma once

#include <glm/vec2.hpp>

#include "foundation/VectorComponents.h"

namespace Wenlo {

// Operations on 2D vectors; flags pick the components to change.
class Vector2Extend {
  public:
    // NaN keeps the old component.
    static glm::vec2 set(const glm::vec2& vector, float x, float y) {
        return VectorComponents::set(vector, glm::vec2(x, y));
    }
    static glm::vec2 abs(const glm::vec2& value, bool x, bool y) {
        return VectorComponents::abs(value, glm::bvec2(x, y));
    }
    // Forces the sign rather than flipping it: flagged components 3 and -3 both become -3.
    static glm::vec2 neg(const glm::vec2& value, bool x, bool y) {
        return VectorComponents::neg(value, glm::bvec2(x, y));
    }
    static glm::vec2 lerp(const glm::vec2& value, const glm::vec2& target, float t) {
        return VectorComponents::lerp(value, target, t);
    }
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    static glm::vec2 round(const glm::vec2& value, bool x, bool y) {
        return VectorComponents::round(value, glm::bvec2(x, y));
    }
    static glm::vec2 floor(const glm::vec2& value, bool x, bool y) {
        return VectorComponents::floor(value, glm::bvec2(x, y));
    }
};

} // namespace Wenlo
