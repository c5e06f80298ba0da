/*
 * Connects the game's ad requests to the platform's ad service: two banners, an interstitial and a
 * rewarded video, held in class-wide slots. Initialization creates and requests them, then
 * subscribes to the Monetization events that lead to Show, Hide and OnRewardVideoShowing.
 * Notifications from the service arrive on its own thread and pass through OnMainThread before a
 * handler touches the slots. When a banner or the interstitial closes, its handler replaces the ad
 * and requests a new one; the rewarded video is a shared object that is only loaded again.
 */
#include "foundation/AdMob.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <stdexcept>

#include "foundation/Delegate.h"
#include "foundation/String.h"
#include "platform/AssetFields.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/Statics.h"

namespace Wenlo {

// The slots are null until an ad has been created, and the code that shows or hides an ad checks
// for that.
std::shared_ptr<Engine::BannerView> AdMob::bannerTopAd;
std::shared_ptr<Engine::BannerView> AdMob::bannerBottomAd;
std::shared_ptr<Engine::InterstitialAd> AdMob::interstitialAd;
std::shared_ptr<Engine::RewardBasedVideoAd> AdMob::rewardVideoAds;

namespace {

// The ids of the handlers added to one ad, kept so that Unsubscribe can remove exactly those
// before the ad is destroyed.
struct Subscription {
    uint64_t loaded = 0;
    uint64_t closed = 0;
};

Subscription bannerTopSubscription;
Subscription bannerBottomSubscription;
Subscription interstitialSubscription;
// The shared rewarded video is subscribed once: every close then leads to one new load.
bool rewardVideoSubscribed = false;
// The reward action of the show on screen; taken when its reward arrives, dropped on close,
// so no later show can run it.
Monetization::Action pendingReward;

bool WenloLog() {
    const Monetization* monetization = Monetization::instance();
    return monetization && monetization->showWenloLog;
}

void LogError(const std::exception& e) {
    Engine::Debug::LogError(std::string("[AdMob] Some error occured: ") + e.what());
}

// A notification handler as the service calls it, on its own thread: the handler itself runs
// on the main thread at the start of the next frame.
std::function<void()> OnMainThread(void (AdMob::*handler)()) {
    // Only the member pointer is captured. The instance is looked up when the posted step runs, so
    // a notification that outlives AdMob does nothing. An exception from the handler, such as the
    // one Service throws, ends here as a log line and does not reach the queue.
    return [handler] {
        Engine::MainThreadQueue::Post([handler] {
            AdMob* adMob = AdMob::instance();
            if (!adMob) return;
            try {
                (adMob->*handler)();
            } catch (const std::exception& e) {
                LogError(e);
            }
        });
    };
}

// The exception is caught in OnAdInitialize and in OnMainThread; a direct call of Create passes it
// on to its caller.
Engine::AdService& Service() {
    Engine::AdService* service = Engine::AdService::current();
    if (!service) throw std::runtime_error("no ad service is running");
    return *service;
}

// Handlers act on whatever ad is in the slot, not on the ad that raised the notification, so an
// old ad left subscribed could close its successor.
template <class Ad> void Unsubscribe(Ad& ad, Subscription& subscription) {
    ad.OnAdLoaded.Remove(subscription.loaded);
    ad.OnAdClosed.Remove(subscription.closed);
    subscription = {};
}

// A number that names no AdSize passes through the cast unchanged; GetAdSize later turns it into a
// smart banner.
AdSize SizeOf(const nlohmann::ordered_json& json, const char* key, AdSize fallback) {
    return static_cast<AdSize>(Engine::AssetInt(json, key, "", static_cast<int32_t>(fallback)));
}

} // namespace

ENGINE_ON_RESET(ForgetAdMobAds) {
    AdMob::bannerTopAd.reset();
    AdMob::bannerBottomAd.reset();
    AdMob::interstitialAd.reset();
    AdMob::rewardVideoAds.reset();
    bannerTopSubscription = {};
    bannerBottomSubscription = {};
    interstitialSubscription = {};
    // This flag has to be cleared with the slots: left true, it would make CreateVideoReward skip
    // its subscription, and a newly obtained video would neither pay nor load again after a close.
    rewardVideoSubscribed = false;
    pendingReward = nullptr;
}

// Each field hands over its present value as the fallback for its own key.
void from_json(const nlohmann::ordered_json& json, AdMob& adMob) {
    adMob.bannerTopSize = SizeOf(json, "bannerTopSize", adMob.bannerTopSize);
    adMob.bannerBottomSize = SizeOf(json, "bannerBottomSize", adMob.bannerBottomSize);
    adMob.bannerTop = Engine::AssetText(json, "bannerTop", "", adMob.bannerTop);
    adMob.bannerBottom = Engine::AssetText(json, "bannerBottom", "", adMob.bannerBottom);
    adMob.interstitial = Engine::AssetText(json, "interstitial", "", adMob.interstitial);
    adMob.rewardVideo = Engine::AssetText(json, "rewardVideo", "", adMob.rewardVideo);
    adMob.showBannerTopOnLoaded =
        Engine::AssetBool(json, "showBannerTopOnLoaded", "", adMob.showBannerTopOnLoaded);
    adMob.showBannerBottomOnLoaded =
        Engine::AssetBool(json, "showBannerBottomOnLoaded", "", adMob.showBannerBottomOnLoaded);
    adMob.showInstertitialOnLoaded =
        Engine::AssetBool(json, "showInstertitialOnLoaded", "", adMob.showInstertitialOnLoaded);
}

void AdMob::OnInitialized() {
    ScriptableSingleton::OnInitialized();
    OnAdInitialize();
}

void AdMob::OnAdInitialize() {
    Engine::Debug::Log("Init admob");
    // One try covers all the ads, so a failure at the first banner skips the others too. The
    // subscriptions below are made either way, which is why the methods they lead to must cope
    // with empty slots.
    try {
        CreateBanner(bannerTopAd, bannerTop, Engine::AdPosition::Top, bannerTopSize);
        CreateBanner(bannerBottomAd, bannerBottom, Engine::AdPosition::Bottom, bannerBottomSize);
        CreateInterstitial();
        CreateVideoReward();
    } catch (const std::exception& e) {
        LogError(e);
    }
    Monetization::onRewardVideoShowing.Add(this, &AdMob::OnRewardVideoShowing);
    Monetization::onShowingAds.Add(this, &AdMob::Show);
    Monetization::onHidingAds.Add(this, &AdMob::Hide);
    // Reads the class-wide slot and captures no instance; the answer is false until a video exists
    // and has loaded.
    Monetization::onRewardVideoValidate.push_back(
        [] { return rewardVideoAds && rewardVideoAds->IsLoaded(); });
}

void AdMob::CreateBanner(std::shared_ptr<Engine::BannerView>& slot, const std::string& adUnitId,
                         Engine::AdPosition position, AdSize size) {
    Engine::AdRequest request;
    slot = Service().CreateBanner(adUnitId, GetAdSize(size), position);
    // Any position other than Top is treated as the bottom banner, for the ids as well as for the
    // handlers.
    bool top = position == Engine::AdPosition::Top;
    Subscription& subscription = top ? bannerTopSubscription : bannerBottomSubscription;
    // Both handlers are added before LoadAd, so that even a load that finishes at once is
    // reported.
    subscription.closed = slot->OnAdClosed.Add(
        OnMainThread(top ? &AdMob::BANNER_TOP_OnAdClosed : &AdMob::BANNER_BOTTOM_OnAdClosed));
    subscription.loaded = slot->OnAdLoaded.Add(
        OnMainThread(top ? &AdMob::BANNER_TOP_OnAdLoaded : &AdMob::BANNER_BOTTOM_OnAdLoaded));
    slot->LoadAd(request);
    if (WenloLog()) Engine::Debug::Log(String::color("Request BANNER", Engine::Colors::red));
}

void AdMob::CreateInterstitial() {
    // The close handler empties the slot before it comes here, so this applies when initialization
    // runs while an earlier ad is still held.
    if (interstitialAd) interstitialAd->Destroy();
    Engine::AdRequest request;
    interstitialAd = Service().CreateInterstitial(interstitial);
    interstitialSubscription.closed =
        interstitialAd->OnAdClosed.Add(OnMainThread(&AdMob::INTERSTITIAL_OnAdClosed));
    interstitialSubscription.loaded =
        interstitialAd->OnAdLoaded.Add(OnMainThread(&AdMob::INTERSTITIAL_OnAdLoaded));
    interstitialAd->LoadAd(request);
    if (WenloLog()) Engine::Debug::Log(String::color("Request INTERSTITIAL!", Engine::Colors::red));
}

void AdMob::CreateVideoReward() {
    Engine::AdRequest request;
    rewardVideoAds = Service().RewardVideo();
    // Each close comes back through this method. Without the flag the handlers would double every
    // time, and successive closes would request 1, 2, then 4 loads.
    if (!rewardVideoSubscribed) {
        rewardVideoSubscribed = true;
        rewardVideoAds->OnAdClosed.Add(OnMainThread(&AdMob::REWARD_VIDEO_OnAdClosed));
        rewardVideoAds->OnAdRewarded.Add(OnMainThread(&AdMob::REWARD_VIDEO_OnAdRewarded));
    }
    rewardVideoAds->LoadAd(request, rewardVideo);
    if (WenloLog()) Engine::Debug::Log(String::color("Request VIDEO REWARD!", Engine::Colors::red));
}

void AdMob::Show(std::span<const AdType> types) {
    for (AdType type : types) {
        switch (type) {
        case AdType::BANNER_TOP:
            ShowBanner(bannerTopAd);
            break;
        case AdType::BANNER_BOTTOM:
            ShowBanner(bannerBottomAd);
            break;
        case AdType::INTERSTITIAL:
            // An interstitial that has not loaded is skipped, not queued: the caller has to ask
            // again later.
            if (interstitialAd && interstitialAd->IsLoaded()) {
                interstitialAd->Show();
                if (WenloLog()) Engine::Debug::Log(String::color("SHOW INTERSTITIAL", "FF0000"));
            } else if (WenloLog()) {
                Engine::Debug::Log("INTERSTITIAL wasn't loaded." +
                                   (interstitialAd ? interstitialAd->ToString() : std::string()));
            }
            break;
        }
    }
}

void AdMob::Hide(std::span<const AdType> types) {
    for (AdType type : types) {
        switch (type) {
        case AdType::BANNER_TOP:
            HideBanner(bannerTopAd);
            break;
        case AdType::BANNER_BOTTOM:
            HideBanner(bannerBottomAd);
            break;
        case AdType::INTERSTITIAL:
            if (WenloLog()) Engine::Debug::LogWarning("Can't hide INTERSTITIAL");
            break;
        }
    }
}

// Borrows the close handlers because they drop the old ad, if there is one, and request a new one.
// Called directly, they run at once and not in the next frame.
void AdMob::Create(std::span<const AdType> types) {
    for (AdType type : types) {
        switch (type) {
        case AdType::BANNER_TOP:
            BANNER_TOP_OnAdClosed();
            break;
        case AdType::BANNER_BOTTOM:
            BANNER_BOTTOM_OnAdClosed();
            break;
        case AdType::INTERSTITIAL:
            INTERSTITIAL_OnAdClosed();
            break;
        }
    }
}

void AdMob::ShowBanner(const std::shared_ptr<Engine::BannerView>& slot) {
    SwitchBanner(slot, true);
}

void AdMob::HideBanner(const std::shared_ptr<Engine::BannerView>& slot) {
    SwitchBanner(slot, false);
}

// Showing and hiding share the check for an empty slot, which ends in a warning at most. The name
// in the log comes from comparing the slot with `bannerTopAd`, so any other slot is reported as
// BOTTOM.
void AdMob::SwitchBanner(const std::shared_ptr<Engine::BannerView>& slot, bool show) {
    if (!slot) {
        if (WenloLog())
            Engine::Debug::LogWarning(show ? "BANNER wasn't loaded!\n Show failed."
                                           : "BANNER wasn't loaded!\n Hide failed.");
        return;
    }
    if (show)
        slot->Show();
    else
        slot->Hide();
    if (WenloLog())
        Engine::Debug::Log(
            String::color(String::format(show ? "SHOW BANNER_{0}" : "HIDE BANNER_{0}",
                                         slot == bannerTopAd ? "TOP" : "BOTTOM"),
                          "FF0000"));
}

Engine::BannerSize AdMob::GetAdSize(AdSize size) {
    switch (size) {
    case AdSize::BANNER:
        return Engine::BannerSize::Banner;
    case AdSize::SMART_BANNER:
        return Engine::BannerSize::SmartBanner;
    case AdSize::IAB_BANNER:
        return Engine::BannerSize::IabBanner;
    case AdSize::LEADERBOARD:
        return Engine::BannerSize::Leaderboard;
    case AdSize::MEDIUM_RECTANGLE:
        return Engine::BannerSize::MediumRectangle;
    }
    // Reached only by a value outside the enumeration, which the cast in SizeOf can let in.
    return Engine::BannerSize::SmartBanner;
}

const std::string& AdMob::GetBanner(Engine::AdPosition position) const {
    return position == Engine::AdPosition::Top ? bannerTop : bannerBottom;
}

void AdMob::BannerLoaded(const std::shared_ptr<Engine::BannerView>& slot, std::string_view name,
                         bool keepVisible) {
    if (!slot) return;
    if (WenloLog()) Engine::Debug::Log(std::string(name) + " was loaded");
    // Nothing here calls Show: with the setting on, the banner is left as the service put it. With
    // it off, the banner is hidden but stays loaded in its slot, ready for a later Show.
    if (!keepVisible) slot->Hide();
}

void AdMob::BANNER_TOP_OnAdLoaded() {
    BannerLoaded(bannerTopAd, "BANNER_TOP", showBannerTopOnLoaded);
}

void AdMob::BANNER_BOTTOM_OnAdLoaded() {
    BannerLoaded(bannerBottomAd, "BANNER_BOTTOM", showBannerBottomOnLoaded);
}

void AdMob::BannerClosed(std::shared_ptr<Engine::BannerView>& slot, Engine::AdPosition position,
                         AdSize size) {
    if (slot) {
        // This has to come before CreateBanner, which overwrites the stored ids; after that the
        // old handlers could no longer be removed.
        Unsubscribe(*slot, position == Engine::AdPosition::Top ? bannerTopSubscription
                                                               : bannerBottomSubscription);
        slot->Destroy();
    }
    CreateBanner(slot, GetBanner(position), position, size);
}

void AdMob::BANNER_TOP_OnAdClosed() {
    BannerClosed(bannerTopAd, Engine::AdPosition::Top, bannerTopSize);
}

void AdMob::BANNER_BOTTOM_OnAdClosed() {
    BannerClosed(bannerBottomAd, Engine::AdPosition::Bottom, bannerBottomSize);
}

void AdMob::INTERSTITIAL_OnAdClosed() {
    if (interstitialAd) {
        Unsubscribe(*interstitialAd, interstitialSubscription);
        interstitialAd->Destroy();
        // An emptied slot keeps CreateInterstitial from destroying the same ad a second time.
        interstitialAd.reset();
    }
    CreateInterstitial();
}

void AdMob::INTERSTITIAL_OnAdLoaded() {
    // The handler runs some time after the notification, and the slot may have changed by then, so
    // the state is asked again.
    if (!interstitialAd || !interstitialAd->IsLoaded()) return;
    if (showInstertitialOnLoaded) {
        interstitialAd->Show();
        // The setting works once. If it stayed on, each close would load another interstitial and
        // that one would show itself again, without end.
        showInstertitialOnLoaded = false;
    }
    if (WenloLog()) Engine::Debug::Log("INTERTSTITIAL was loaded");
}

// Returns false, and keeps no action, when no video is ready. Only the completion action is used;
// the other two are accepted to fit the event and are not called.
bool AdMob::OnRewardVideoShowing(Monetization::Action onComplete, Monetization::Action,
                                 Monetization::Action) {
    if (!rewardVideoAds || !rewardVideoAds->IsLoaded()) return false;
    // Stored before Show, so that the action is in place whenever the reward arrives.
    pendingReward = std::move(onComplete);
    rewardVideoAds->Show();
    return true;
}

void AdMob::REWARD_VIDEO_OnAdRewarded() {
    // The action is taken out and the slot cleared before the call, so a second reward from the
    // same show finds nothing to run, and a new action stored during the call is not wiped
    // afterwards.
    Monetization::Action reward = std::move(pendingReward);
    pendingReward = nullptr;
    Delegate::InvokeSafe(reward);
}

void AdMob::REWARD_VIDEO_OnAdClosed() {
    // A reward reported after the close pays nothing, since its action is already gone.
    pendingReward = nullptr;
    CreateVideoReward();
}

// Checks only the form of an id: the prefix may stand anywhere in it, but the length must match
// exactly. The service is not asked.
bool AdMob::Validate(std::string_view adUnitId) {
    return !adUnitId.empty() && adUnitId.find(publisherPrefix) != std::string_view::npos &&
           adUnitId.size() == static_cast<size_t>(adUnitIdLength);
}

void AdMobInitiator::Init() {
    AdMob::Init();
}

} // namespace Wenlo
