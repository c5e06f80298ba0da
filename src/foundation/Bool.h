#pragma once

#include <concepts>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace Wenlo {

// Pointers, smart pointers and callbacks: anything that can hold "no object".
template <class P>
concept Nullable = requires(const P& value) {
    { value == nullptr } -> std::convertible_to<bool>;
};

class Bool {
  public:
    template <Nullable P> static bool nullPtr(const P& value) { return value == nullptr; }
    template <class T> static bool nullPtr(const std::vector<T>& value) { return value.empty(); }

    // callback runs whatever the result.
    template <Nullable P, std::invocable F> static bool nullPtr(const P& value, F callback) {
        callback();
        return nullPtr(value);
    }
    template <class T, std::invocable<bool> F>
    static bool nullPtr(const std::vector<T>& value, F callback) {
        bool empty = nullPtr(value);
        callback(empty);
        return empty;
    }

    // Strictly inside: a point on the rim is outside.
    static bool insideCircle(float radius, const glm::vec2& from, const glm::vec2& to) {
        glm::vec2 d = to - from;
        return glm::dot(d, d) < radius * radius;
    }
};

} // namespace Wenlo
