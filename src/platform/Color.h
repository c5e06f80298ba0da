#pragma once

#include <cstdint>

#include <glm/vec4.hpp>

namespace Engine {

// Colour of four floats 0..1 (red, green, blue, alpha).
using Color = glm::vec4;

// Colour of four bytes.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
};

namespace Colors {
inline constexpr Color white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color red{1.0f, 0.0f, 0.0f, 1.0f};
} // namespace Colors

// Straight blend from a to b by t (0..1, not clamped).
inline Color Lerp(const Color& a, const Color& b, float t) {
    return a + (b - a) * t;
}

} // namespace Engine
