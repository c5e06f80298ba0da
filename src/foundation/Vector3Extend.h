#pragma once

#include <glm/vec3.hpp>

#include "foundation/Float.h"
#include "foundation/VectorComponents.h"

namespace Wenlo {

// Operations on 3D vectors; flags pick the components to change.
class Vector3Extend {
  public:
    // NaN keeps the old component.
    static glm::vec3 set(const glm::vec3& vector, float x, float y, float z) {
        return VectorComponents::set(vector, glm::vec3(x, y, z));
    }
    static glm::vec3 abs(const glm::vec3& value, bool x, bool y, bool z) {
        return VectorComponents::abs(value, glm::bvec3(x, y, z));
    }
    static glm::vec3 lerp(const glm::vec3& value, const glm::vec3& target, float t) {
        return VectorComponents::lerp(value, target, t);
    }
    static glm::vec3 round(const glm::vec3& value, bool x, bool y, bool z) {
        return VectorComponents::round(value, glm::bvec3(x, y, z));
    }
    static glm::vec3 floor(const glm::vec3& value, bool x, bool y, bool z) {
        return VectorComponents::floor(value, glm::bvec3(x, y, z));
    }
    // Each component limited to the matching components of min and max.
    static glm::vec3 clamp(const glm::vec3& vector, const glm::vec3& min, const glm::vec3& max) {
        return {Float::clamp(vector.x, min.x, max.x), Float::clamp(vector.y, min.y, max.y),
                Float::clamp(vector.z, min.z, max.z)};
    }
};

} // namespace Wenlo
