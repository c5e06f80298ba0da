#pragma once

namespace Engine {

// The four kinds of sample ad, each with an overlay of its own.
enum class SampleAdKind { BannerTop, BannerBottom, Interstitial, RewardVideo };

} // namespace Engine
