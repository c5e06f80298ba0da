#pragma once

#include <string>
#include <string_view>

#include "foundation/AdsInitiator.h"
#include "foundation/Monetization.h"
#include "foundation/ScriptableSingleton.h"

namespace Wenlo {

// The adapter of the video-only network. The network is not connected: the adapter
// subscribes to the facade but never shows anything and has no video ready.
class VideoAds : public ScriptableSingleton<VideoAds> {
  public:
    static constexpr std::string_view typeName = "VideoAds";
    // The network's placement names, for when it is connected.
    static constexpr std::string_view rewardPlacementId = "rewardedVideo";
    static constexpr std::string_view videoPlacementId = "video";

    std::string networkIdAndroid = "1000000";
    std::string networkIdIos = "1000001";

    void OnInitialized() override;
    void OnAdInitialize();

    void ShowVideo();
    // Declines at once, so the facade asks the next handler.
    bool ShowVideo(Monetization::Action onFinished, Monetization::Action onFailed,
                   Monetization::Action onSkipped);
    bool isVideoAvaiable() const { return false; }
    bool isRewardVideoAvaiable() const { return false; }
};

void from_json(const nlohmann::ordered_json& json, VideoAds& videoAds);

class VideoAdsInitiator : public AdsInitiator<VideoAdsInitiator> {
  public:
    void Init() override;
};

} // namespace Wenlo
