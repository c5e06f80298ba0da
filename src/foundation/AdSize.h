#pragma once

#include <cstdint>

namespace Wenlo {

// Banner sizes of the mobile ad SDK; values outside these select the smart banner.
enum class AdSize : int32_t {
    BANNER = 0,
    SMART_BANNER = 1,
    IAB_BANNER = 2,
    LEADERBOARD = 3,
    MEDIUM_RECTANGLE = 4,
};

} // namespace Wenlo
