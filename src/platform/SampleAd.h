#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/AdNotification.h"
#include "platform/AdService.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/SampleAdKind.h"

namespace Engine {

class AdOverlay;
struct SampleAdCore;

// What every ad of the sample service shares: its load cycle in game time, its on-screen
// overlay and the notifications it hands to the service's thread.
class SampleAd : public std::enable_shared_from_this<SampleAd> {
  public:
    using Kind = SampleAdKind;
    enum class State { Created, Loading, Loaded, Unfilled, Showing, Hidden, Destroyed };

    SampleAd(std::weak_ptr<SampleAdCore> core, Kind kind, std::string adUnitId);
    virtual ~SampleAd();
    SampleAd(const SampleAd&) = delete;
    SampleAd& operator=(const SampleAd&) = delete;

    Kind kind() const { return kind_; }
    const std::string& adUnitId() const { return adUnitId_; }
    State state() const { return state_; }
    // Seconds of the rewarded video still to run before the reward.
    float remaining() const { return remaining_; }
    bool rewarded() const { return rewarded_; }
    // The length of a rewarded video.
    float videoSeconds() const;

    // Main thread, once per frame while it loads or plays (advancing).
    void Advance(float delta);
    bool advancing() const;
    // An interstitial or a video on screen.
    bool coversWindow() const;
    // The overlay's close control.
    void Close();
    // Presses the overlay's close control as a click would (a phone's back key); false when
    // the ad is not on screen or its control cannot be pressed.
    bool PressClose();

    static std::string_view NameOf(State state);

    BannerSize bannerSize = BannerSize::SmartBanner;

  protected:
    void RequestLoad(std::string adUnitId);
    void Present();
    void Conceal();
    void Discard();
    void Deliver(const AdNotification& notification);

    // Notifications the sample delivers; banners close through their × as well.
    virtual void Loaded() = 0;
    virtual void Closed() = 0;
    virtual void Rewarded() {}

  private:
    void ShowOverlay();
    // Tells the service to look at its ads again.
    void Changed();

    std::weak_ptr<SampleAdCore> core_;
    Kind kind_;
    std::string adUnitId_;
    State state_ = State::Created;
    float wait_ = 0;
    float remaining_ = 0;
    bool rewarded_ = false;
    Ref<AdOverlay> overlay_;
};

} // namespace Engine
