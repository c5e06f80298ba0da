#pragma once

namespace Wenlo {

// The displayed ad kinds a request to show or hide names.
enum class AdType { BANNER_TOP = 0, BANNER_BOTTOM = 1, INTERSTITIAL = 2 };

} // namespace Wenlo
