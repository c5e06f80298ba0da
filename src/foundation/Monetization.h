#pragma once
#include <functional>
#include <vector>
namespace Wenlo {
enum class AdType { BANNER_TOP = 0, BANNER_BOTTOM = 1, INTERSTITIAL = 2 };
class Monetization {
  public:
    static void Show(std::vector<AdType>) {}
    static void ShowRewardVideo(std::function<void()>, std::function<void()>,
                                std::function<void()>) {}
};
} // namespace Wenlo
