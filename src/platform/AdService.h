#pragma once

#include <memory>
#include <string>

#include "platform/AdNotification.h"

namespace Engine {

// The operations of a mobile ad SDK that the game's ad adapter uses. Calls come from the main
// thread; notifications arrive on the service's own thread.

// A plain request: no targeting, no extras.
struct AdRequest {};

enum class AdPosition { Top, Bottom };

enum class BannerSize { Banner, SmartBanner, IabBanner, Leaderboard, MediumRectangle };

class BannerView {
  public:
    virtual ~BannerView() = default;
    AdNotification OnAdLoaded;
    AdNotification OnAdClosed;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
};

class InterstitialAd {
  public:
    virtual ~InterstitialAd() = default;
    AdNotification OnAdLoaded;
    AdNotification OnAdClosed;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
    // For log lines.
    virtual std::string ToString() const = 0;
};

// The service's one shared rewarded-video object.
class RewardBasedVideoAd {
  public:
    virtual ~RewardBasedVideoAd() = default;
    AdNotification OnAdClosed;
    AdNotification OnAdRewarded;
    virtual void LoadAd(const AdRequest& request, const std::string& adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

class AdService {
  public:
    virtual ~AdService() = default;
    // Each creation throws std::invalid_argument for an empty ad unit id.
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, BannerSize size,
                                                     AdPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
    virtual std::shared_ptr<RewardBasedVideoAd> RewardVideo() = 0;
    // Once a frame, before the scene's steps: time passes for the ads in flight.
    virtual void Advance(float delta) { (void)delta; }
    // Whether an interstitial or a video covers the whole app now: a phone puts the app in the
    // background meanwhile.
    virtual bool fullWindowShowing() const { return false; }
    // The back key: presses the close control of the full-screen ad on show, as a tap would.
    // False when none is there or its control cannot be pressed.
    virtual bool PressClose() { return false; }

    // The running app's service; null while no app runs.
    static AdService* current() { return current_; }
    static void SetCurrent(AdService* service) { current_ = service; }

  private:
    static inline AdService* current_ = nullptr;
};

} // namespace Engine
