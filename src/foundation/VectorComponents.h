#pragma once

#include <cmath>

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include "foundation/Float.h"

// Component-wise vector operations shared by Vector2Extend and Vector3Extend.
namespace Wenlo::VectorComponents {

template <glm::length_t N> using Vec = glm::vec<N, float>;
template <glm::length_t N> using Flags = glm::vec<N, bool>;

// Each flagged component replaced by f of it; the others stay.
template <glm::length_t N, class F> Vec<N> map(Vec<N> value, const Flags<N>& flags, F f) {
    for (glm::length_t i = 0; i < N; ++i)
        if (flags[i]) value[i] = f(value[i]);
    return value;
}

// A NaN in given keeps the old component, so callers can move along chosen axes only.
template <glm::length_t N> Vec<N> set(const Vec<N>& vector, const Vec<N>& given) {
    return glm::mix(given, vector, glm::isnan(given));
}

template <glm::length_t N> Vec<N> abs(const Vec<N>& value, const Flags<N>& flags) {
    return map(value, flags, [](float c) { return std::fabs(c); });
}

template <glm::length_t N> Vec<N> neg(const Vec<N>& value, const Flags<N>& flags) {
    return map(value, flags, [](float c) { return -std::fabs(c); });
}

// Halves go to the even neighbour.
template <glm::length_t N> Vec<N> round(const Vec<N>& value, const Flags<N>& flags) {
    return map(value, flags, [](float c) { return std::nearbyint(c); });
}

template <glm::length_t N> Vec<N> floor(const Vec<N>& value, const Flags<N>& flags) {
    return map(value, flags, [](float c) { return std::floor(c); });
}

// t is limited to 0..1, so the result never overshoots target.
template <glm::length_t N> Vec<N> lerp(const Vec<N>& value, const Vec<N>& target, float t) {
    return value + (target - value) * Float::clamp(t, 0.0f, 1.0f);
}

} // namespace Wenlo::VectorComponents
