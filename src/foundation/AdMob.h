#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/AdSize.h"
#include "foundation/AdsInitiator.h"
#include "foundation/ScriptableSingleton.h"

namespace Wenlo {

// The adapter of the mobile ad SDK. No SDK is linked into this build, so it registers no
// handler with the facade and every ad request ends in the facade's not-found line.
class AdMob : public ScriptableSingleton<AdMob> {
  public:
    static constexpr std::string_view typeName = "AdMob";
    // Length of a well-formed ad unit id.
    static constexpr int32_t adUnitIdLength = 38;

    AdSize bannerTopSize = AdSize::SMART_BANNER;
    AdSize bannerBottomSize = AdSize::SMART_BANNER;
    std::string bannerTop; // ad unit ids
    std::string bannerBottom;
    std::string interstitial;
    std::string rewardVideo;
    bool showBannerTopOnLoaded = false; // keep the banner visible once loaded
    bool showBannerBottomOnLoaded = false;
    bool showInstertitialOnLoaded = false; // show the first interstitial of a run once loaded

    void OnInitialized() override;
    void OnAdInitialize();
};

void from_json(const nlohmann::ordered_json& json, AdMob& adMob);

class AdMobInitiator : public AdsInitiator<AdMobInitiator> {
  public:
    void Init() override;
};

} // namespace Wenlo
