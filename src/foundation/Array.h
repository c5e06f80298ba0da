#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <ranges>
#include <span>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {
class RectTransform;
}

namespace Wenlo {

template <class F, class R>
concept ElementCallback = std::invocable<F&, std::ranges::range_reference_t<R>>;
template <class F, class R>
concept IndexedElementCallback = std::invocable<F&, std::ranges::range_reference_t<R>, int32_t>;

// Helpers on arrays. The walks go from the last element to the first.
class Array {
  public:
    // The centre of a screen rectangle in world coordinates: the midpoint of its bottom-left
    // and top-right world corners.
    static glm::vec2 WorldPosition(const Engine::RectTransform& rect);

    // Every element set to dflt; the same array is returned.
    template <class T>
    static std::vector<T>& clear(std::vector<T>& value, const std::type_identity_t<T>& dflt) {
        std::fill(value.begin(), value.end(), dflt);
        return value;
    }
    template <class T, size_t N>
    static std::span<T, N> clear(std::span<T, N> value, const std::type_identity_t<T>& dflt) {
        std::fill(value.begin(), value.end(), dflt);
        return value;
    }

    template <std::ranges::random_access_range R, ElementCallback<R> F>
    static void forEach(R&& ar, F callback) {
        for (auto i = std::ranges::size(ar); i-- > 0;)
            callback(std::ranges::begin(ar)[i]);
    }

    // The callback also gets the element's index.
    template <std::ranges::random_access_range R, IndexedElementCallback<R> F>
    static void forEach(R&& ar, F callback) {
        for (auto i = std::ranges::size(ar); i-- > 0;)
            callback(std::ranges::begin(ar)[i], static_cast<int32_t>(i));
    }
};

} // namespace Wenlo
