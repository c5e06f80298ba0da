/*
 * Hands out sample ads and drives them frame by frame. The shared core is made with the first ad
 * and lists the ads as weak pointers; callers own what they are given, while the service itself
 * also holds on to the reward video. Advance moves the clock, runs the ads while the core's
 * summary says one loads or plays, renews that summary when adsChanged is raised, and last waits
 * for the notifications handed to the delivery thread. Until the first ad is made, the queries
 * answer with nothing.
 */
#include "platform/SampleAdService.h"

#include <algorithm>
#include <stdexcept>

#include "platform/SampleAdCore.h"

namespace Engine {
namespace {

void RequireId(const std::string& adUnitId) {
    if (adUnitId.empty()) throw std::invalid_argument("an ad needs an ad unit id");
}

class SampleBanner : public BannerView, public SampleAd {
  public:
    SampleBanner(std::weak_ptr<SampleAdCore> core, Kind kind, std::string adUnitId, BannerSize size)
        : SampleAd(std::move(core), kind, std::move(adUnitId)) {
        bannerSize = size;
    }
    // The empty id leaves the one given at construction in force.
    void LoadAd(const AdRequest&) override { RequestLoad({}); }
    void Show() override {
        // A call while the banner still loads does nothing, as it goes on screen by itself once
        // loaded.
        if (state() == State::Loaded || state() == State::Hidden) Present();
    }
    void Hide() override { Conceal(); }
    void Destroy() override { Discard(); }

  private:
    // A loaded banner is on screen until it is hidden.
    void Loaded() override {
        // Presented before the notification is handed over, so the ad is already Showing by then.
        Present();
        Deliver(OnAdLoaded);
    }
    void Closed() override { Deliver(OnAdClosed); }
};

class SampleInterstitial : public InterstitialAd, public SampleAd {
  public:
    SampleInterstitial(std::weak_ptr<SampleAdCore> core, std::string adUnitId)
        : SampleAd(std::move(core), Kind::Interstitial, std::move(adUnitId)) {}
    void LoadAd(const AdRequest&) override { RequestLoad({}); }
    bool IsLoaded() const override { return state() == State::Loaded; }
    void Show() override {
        // One load gives one showing: closing puts the ad back to Created, and IsLoaded stays
        // false until the next load is filled.
        if (IsLoaded()) Present();
    }
    void Destroy() override { Discard(); }
    std::string ToString() const override {
        return "SampleInterstitial(" + adUnitId() + ", " + std::string(NameOf(state())) + ")";
    }

  private:
    void Loaded() override { Deliver(OnAdLoaded); }
    void Closed() override { Deliver(OnAdClosed); }
};

class SampleRewardVideo : public RewardBasedVideoAd, public SampleAd {
  public:
    explicit SampleRewardVideo(std::weak_ptr<SampleAdCore> core)
        : SampleAd(std::move(core), Kind::RewardVideo, {}) {}
    void LoadAd(const AdRequest&, const std::string& adUnitId) override {
        // This ad is constructed without an id, so each load must bring one; an empty id throws
        // before any state changes.
        RequireId(adUnitId);
        RequestLoad(adUnitId);
    }
    bool IsLoaded() const override { return state() == State::Loaded; }
    void Show() override {
        if (IsLoaded()) Present();
    }

  private:
    // A filled load is not announced; callers learn of it through IsLoaded.
    void Loaded() override {}
    void Closed() override { Deliver(OnAdClosed); }
    void Rewarded() override { Deliver(OnAdRewarded); }
};

// The list takes only a weak pointer, so the returned one decides how long the ad lives. The
// raised flag makes the next Advance take the new ad into its summary.
template <class Ad> std::shared_ptr<Ad> Keep(SampleAdCore& core, std::shared_ptr<Ad> ad) {
    core.ads.push_back(ad);
    core.adsChanged = true;
    return ad;
}

// The ads that are gone left out, and what the others do now.
void LookAtTheAds(SampleAdCore& core) {
    // Erasing shifts the list, so this must not run during a walk over core.ads; Advance calls it
    // before and after its loop.
    std::erase_if(core.ads, [](const std::weak_ptr<SampleAd>& ad) { return ad.expired(); });
    core.advancing = core.fullWindow = false;
    for (const auto& weak : core.ads)
        if (auto ad = weak.lock()) {
            core.advancing = core.advancing || ad->advancing();
            core.fullWindow = core.fullWindow || ad->coversWindow();
        }
    core.adsChanged = false;
}

} // namespace

SampleAdService::SampleAdService() = default;

SampleAdService::~SampleAdService() {
    // Another service may have become current meanwhile, and that one must stay.
    if (AdService::current() == this) AdService::SetCurrent(nullptr);
}

std::shared_ptr<BannerView> SampleAdService::CreateBanner(const std::string& adUnitId,
                                                          BannerSize size, AdPosition position) {
    RequireId(adUnitId);
    SampleAd::Kind kind =
        position == AdPosition::Top ? SampleAd::Kind::BannerTop : SampleAd::Kind::BannerBottom;
    // Called in a statement of its own so that core_ is set before it is passed on; for the first
    // ad it would still be null otherwise.
    SampleAdCore& core = Core();
    return Keep(core, std::make_shared<SampleBanner>(core_, kind, adUnitId, size));
}

std::shared_ptr<InterstitialAd> SampleAdService::CreateInterstitial(const std::string& adUnitId) {
    RequireId(adUnitId);
    SampleAdCore& core = Core();
    return Keep(core, std::make_shared<SampleInterstitial>(core_, adUnitId));
}

std::shared_ptr<RewardBasedVideoAd> SampleAdService::RewardVideo() {
    // All callers share one reward video, made at the first request.
    if (!rewardVideo_) {
        SampleAdCore& core = Core();
        rewardVideo_ = Keep(core, std::make_shared<SampleRewardVideo>(core_));
    }
    return rewardVideo_;
}

SampleAdCore& SampleAdService::Core() {
    // The asset is read when the first ad is made, not when the app starts: a game without
    // ads never asks for it.
    if (!core_) core_ = std::make_shared<SampleAdCore>(SampleAdSettings::Load());
    return *core_;
}

void SampleAdService::Advance(float delta) {
    if (!core_) return;
    // Moved before the ads run, so the pause between interstitials is judged by this frame's time.
    // It counts only from the first ad on.
    core_->clock += delta;
    // Renewed first, so that an ad asked to load since the last frame already advances in this
    // one.
    if (core_->adsChanged) LookAtTheAds(*core_);
    if (core_->advancing) {
        for (const auto& weak : core_->ads)
            if (auto ad = weak.lock()) ad->Advance(delta);
        // An ad whose state changed says so; a video playing on changes nothing here.
        if (core_->adsChanged) LookAtTheAds(*core_);
    }
    // Reads and clears the flag in one step; a frame with nothing handed over does not wait.
    if (core_->handedOver.exchange(false)) core_->delivery.WaitUntilDelivered();
}

bool SampleAdService::PressClose() {
    if (!core_) return false;
    for (const auto& weak : core_->ads) {
        auto ad = weak.lock();
        // Banners are passed over, so a press reaches only ads that cover the window. The first
        // one to accept it ends the search.
        if (ad && (ad->kind() == SampleAd::Kind::Interstitial ||
                   ad->kind() == SampleAd::Kind::RewardVideo))
            if (ad->PressClose()) return true;
    }
    return false;
}

bool SampleAdService::fullWindowShowing() const {
    if (!core_) return false;
    // The kept answer holds only while no change is pending; otherwise the ads are asked directly,
    // and the flag is left for Advance to clear.
    if (!core_->adsChanged) return core_->fullWindow;
    return std::any_of(core_->ads.begin(), core_->ads.end(),
                       [](const std::weak_ptr<SampleAd>& weak) {
                           auto ad = weak.lock();
                           return ad && ad->coversWindow();
                       });
}

std::vector<SampleAdService::Status> SampleAdService::Statuses() const {
    std::vector<Status> statuses;
    if (!core_) return statuses;
    for (const auto& weak : core_->ads) {
        auto ad = weak.lock();
        if (!ad || ad->state() == SampleAd::State::Destroyed) continue;
        // Loads are counted by ad unit id, not by ad: two banners sharing an id, one loaded twice
        // and one once, both report 3.
        auto loads = core_->loads.find(ad->adUnitId());
        statuses.push_back({ad->kind(), ad->adUnitId(), ad->state(),
                            loads == core_->loads.end() ? 0 : loads->second, ad->rewarded()});
    }
    return statuses;
}

std::optional<SampleAdService::KindState> SampleAdService::FirstOfKind(SampleAd::Kind kind) const {
    if (!core_) return std::nullopt;
    for (const auto& weak : core_->ads) {
        auto ad = weak.lock();
        // Destroyed ads can stay listed while someone holds them; skipping them lets a later ad of
        // the same kind be found. Of several, the one made first is taken.
        if (!ad || ad->state() == SampleAd::State::Destroyed) continue;
        if (ad->kind() == kind) return KindState{ad->state(), ad->rewarded()};
    }
    return std::nullopt;
}

SampleAdService* SampleAdService::currentSample() {
    // Null when no service is current or the current one is of another type.
    return dynamic_cast<SampleAdService*>(AdService::current());
}

} // namespace Engine
