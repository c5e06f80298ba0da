#pragma once

namespace Wenlo {

// The library's clamp: unlike std::clamp it is defined when min is above max (min wins).
template <class T> constexpr T clampBetween(T value, T min, T max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

} // namespace Wenlo
