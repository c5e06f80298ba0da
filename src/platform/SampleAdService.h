#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/AdService.h"
#include "platform/SampleAd.h"

namespace Engine {

// Our own ad service in place of a phone's ad SDK: no network, sample ads drawn with our own
// art and clearly marked. Loads answer after the "SampleAds" delay with its fill rate, all in
// game time; notifications come from the service's own thread. Headless and in the window
// alike: overlays are screen elements, so scripts press their controls as a player would.
class SampleAdService : public AdService {
  public:
    SampleAdService();
    ~SampleAdService() override;

    std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, BannerSize size,
                                             AdPosition position) override;
    std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
    std::shared_ptr<RewardBasedVideoAd> RewardVideo() override;

    // Main thread, at the start of each frame: loads and videos run on, and everything
    // delivered by the service's thread so far has been handed on before the frame goes on.
    void Advance(float delta) override;

    struct Status {
        SampleAd::Kind kind;
        std::string adUnitId;
        SampleAd::State state;
        int32_t loads = 0;     // loads requested for this ad unit id in this run
        bool rewarded = false; // a video shown to its end
    };
    bool fullWindowShowing() const override;
    bool PressClose() override;
    // Every ad not destroyed, in creation order.
    std::vector<Status> Statuses() const;
    // The state of the first of them of this kind, without copying the list (the simulated
    // player asks on every turn).
    struct KindState {
        SampleAd::State state;
        bool rewarded = false;
    };
    std::optional<KindState> FirstOfKind(SampleAd::Kind kind) const;

    // The running app's sample service, if the current service is one.
    static SampleAdService* currentSample();

  private:
    SampleAdCore& Core();

    std::shared_ptr<SampleAdCore> core_;
    std::shared_ptr<RewardBasedVideoAd> rewardVideo_;
};

} // namespace Engine
