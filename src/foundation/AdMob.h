#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "foundation/AdSize.h"
#include "foundation/AdType.h"
#include "foundation/AdsInitiator.h"
#include "foundation/Monetization.h"
#include "foundation/ScriptableSingleton.h"
#include "platform/AdService.h"

namespace Wenlo {

// The adapter between the facade and the mobile ad service: it keeps one top banner, one
// bottom banner, one interstitial and the shared rewarded video loaded, and answers the
// facade's requests with them. The service's notifications arrive on its own thread; each is
// handed to the main thread and handled at the start of the next frame.
class AdMob : public ScriptableSingleton<AdMob> {
  public:
    static constexpr std::string_view typeName = "AdMob";
    // Length of a well-formed ad unit id.
    static constexpr int32_t adUnitIdLength = 38;
    // Every ad unit id of our ad service starts with this.
    static constexpr std::string_view publisherPrefix = "purr-app-pub-";

    AdSize bannerTopSize = AdSize::SMART_BANNER;
    AdSize bannerBottomSize = AdSize::SMART_BANNER;
    std::string bannerTop; // ad unit ids
    std::string bannerBottom;
    std::string interstitial;
    std::string rewardVideo;
    bool showBannerTopOnLoaded = false; // keep the banner visible once loaded
    bool showBannerBottomOnLoaded = false;
    bool showInstertitialOnLoaded = false; // show the first interstitial of a run once loaded

    static std::shared_ptr<Engine::BannerView> bannerTopAd;
    static std::shared_ptr<Engine::BannerView> bannerBottomAd;
    static std::shared_ptr<Engine::InterstitialAd> interstitialAd;
    static std::shared_ptr<Engine::RewardBasedVideoAd> rewardVideoAds;

    void OnInitialized() override;
    void OnAdInitialize();

    void Show(std::span<const AdType> types);
    void Hide(std::span<const AdType> types);
    void Create(std::span<const AdType> types);

    void CreateBanner(std::shared_ptr<Engine::BannerView>& slot, const std::string& adUnitId,
                      Engine::AdPosition position, AdSize size);
    void CreateInterstitial();
    void CreateVideoReward();

    void ShowBanner(const std::shared_ptr<Engine::BannerView>& slot);
    void HideBanner(const std::shared_ptr<Engine::BannerView>& slot);
    static Engine::BannerSize GetAdSize(AdSize size);
    const std::string& GetBanner(Engine::AdPosition position) const;

    // Shows the rewarded video when one is loaded; onComplete runs once, when this show's
    // reward is earned. The other two are not used.
    bool OnRewardVideoShowing(Monetization::Action onComplete, Monetization::Action onSkipped,
                              Monetization::Action onCancelled);
    static bool Validate(std::string_view adUnitId);

    void BANNER_TOP_OnAdLoaded();
    void BANNER_BOTTOM_OnAdLoaded();
    void BANNER_TOP_OnAdClosed();
    void BANNER_BOTTOM_OnAdClosed();
    void INTERSTITIAL_OnAdLoaded();
    void INTERSTITIAL_OnAdClosed();
    void REWARD_VIDEO_OnAdClosed();
    void REWARD_VIDEO_OnAdRewarded();

  private:
    void SwitchBanner(const std::shared_ptr<Engine::BannerView>& slot, bool show);
    void BannerLoaded(const std::shared_ptr<Engine::BannerView>& slot, std::string_view name,
                      bool keepVisible);
    void BannerClosed(std::shared_ptr<Engine::BannerView>& slot, Engine::AdPosition position,
                      AdSize size);
};

void from_json(const nlohmann::ordered_json& json, AdMob& adMob);

class AdMobInitiator : public AdsInitiator<AdMobInitiator> {
  public:
    void Init() override;
};

} // namespace Wenlo
