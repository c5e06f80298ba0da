/*
 * Takes one sample ad through its states. RequestLoad starts a wait that Advance counts down; the
 * shared core then decides whether the load is filled, and a filled one calls the subclass's
 * Loaded. Present and Conceal switch the overlay on and off, and Close ends a showing and calls
 * Closed. The core is held weakly, so it is locked at each use, and changes of state raise its
 * adsChanged for the service to see.
 */
#include "platform/SampleAd.h"

#include <algorithm>

#include "platform/AdOverlay.h"
#include "platform/SampleAdCore.h"
#include "platform/Scene.h"

namespace Engine {
namespace {

void DestroyOverlay(Ref<AdOverlay>& overlay) {
    AdOverlay* shown = overlay.get();
    Scene* scene = Scene::current();
    // Destroying needs both a live overlay and a current scene; the reference is cleared either
    // way.
    if (shown && scene) scene->Destroy(shown->gameObject());
    overlay = nullptr;
}

} // namespace

SampleAd::SampleAd(std::weak_ptr<SampleAdCore> core, Kind kind, std::string adUnitId)
    : core_(std::move(core)), kind_(kind), adUnitId_(std::move(adUnitId)) {}

SampleAd::~SampleAd() {
    DestroyOverlay(overlay_);
    // Raises the flag so that the service drops its expired pointer to this ad.
    Changed();
}

void SampleAd::Changed() {
    if (auto core = core_.lock()) core->adsChanged = true;
}

std::string_view SampleAd::NameOf(State state) {
    switch (state) {
    case State::Created:
        return "created";
    case State::Loading:
        return "loading";
    case State::Loaded:
        return "loaded";
    case State::Unfilled:
        return "unfilled";
    case State::Showing:
        return "showing";
    case State::Hidden:
        return "hidden";
    case State::Destroyed:
        return "destroyed";
    }
    return "";
}

void SampleAd::RequestLoad(std::string adUnitId) {
    auto core = core_.lock();
    // A banner reloads in place; an interstitial or a video on screen finishes first.
    bool covering =
        state_ == State::Showing && kind_ != Kind::BannerTop && kind_ != Kind::BannerBottom;
    if (!core || state_ == State::Destroyed || covering) return;
    // Replaced before the count below, so the load is counted under the new id; an empty id keeps
    // the old one.
    if (!adUnitId.empty()) adUnitId_ = std::move(adUnitId);
    ++core->loads[adUnitId_];
    Conceal();
    state_ = State::Loading;
    wait_ = core->settings.loadDelay;
    core->adsChanged = true;
}

void SampleAd::Advance(float delta) {
    // Most frames nothing loads and no video plays: those need not reach the shared core.
    if (!advancing()) return;
    const bool playing = state_ == State::Showing;
    auto core = core_.lock();
    if (!core) return;
    if (state_ == State::Loading) {
        wait_ -= delta;
        // An interstitial held back by the cap stays Loading with its wait used up, and asks again
        // each frame.
        if (wait_ > 0 || (kind_ == Kind::Interstitial && !core->InterstitialAllowed())) return;
        core->adsChanged = true;
        if (!core->Fill()) {
            // No answer the adapter listens to: it retries by its own rules only.
            state_ = State::Unfilled;
            return;
        }
        // Set before Loaded is called, since a banner presents itself there and moves on to
        // Showing.
        state_ = State::Loaded;
        Loaded();
        return;
    }
    if (playing) {
        // Clamped at zero, so the exact comparison below holds: 0.25 left and a delta of 0.5 give
        // 0. Once rewarded, advancing() turns false and the reward is not given again.
        remaining_ = std::max(remaining_ - delta, 0.0f);
        rewarded_ = remaining_ == 0;
        if (AdOverlay* overlay = overlay_.get())
            overlay->ShowCountdown(remaining_, videoSeconds(), rewarded_);
        if (rewarded_) {
            core->adsChanged = true;
            Rewarded();
        }
    }
}

void SampleAd::Present() {
    if (state_ == State::Showing) return;
    if (kind_ == Kind::RewardVideo) {
        // Reset before ShowOverlay, which passes these values to a newly built overlay.
        remaining_ = videoSeconds();
        rewarded_ = false;
    }
    state_ = State::Showing;
    Changed();
    ShowOverlay();
}

void SampleAd::Conceal() {
    if (AdOverlay* overlay = overlay_.get()) overlay->gameObject().SetActive(false);
    if (state_ != State::Showing) return;
    state_ = State::Hidden;
    Changed();
}

void SampleAd::Discard() {
    DestroyOverlay(overlay_);
    state_ = State::Destroyed;
    Changed();
}

void SampleAd::Close() {
    if (state_ != State::Showing) return;
    // A banner keeps its state and overlay here and only reports Closed. The other kinds return to
    // Created, so they must load again before they can show.
    if (kind_ == Kind::Interstitial || kind_ == Kind::RewardVideo) {
        DestroyOverlay(overlay_);
        state_ = State::Created;
        Changed();
        if (kind_ == Kind::Interstitial)
            if (auto core = core_.lock()) core->interstitialClosedAt = core->clock;
    }
    Closed();
}

bool SampleAd::PressClose() {
    AdOverlay* overlay = overlay_.get();
    return state_ == State::Showing && overlay && overlay->PressClose();
}

void SampleAd::Deliver(const AdNotification& notification) {
    if (auto core = core_.lock()) {
        core->handedOver = true;
        core->delivery.Deliver(notification);
    }
}

bool SampleAd::advancing() const {
    return state_ == State::Loading ||
           (state_ == State::Showing && kind_ == Kind::RewardVideo && !rewarded_);
}

bool SampleAd::coversWindow() const {
    return state_ == State::Showing && (kind_ == Kind::Interstitial || kind_ == Kind::RewardVideo);
}

float SampleAd::videoSeconds() const {
    auto core = core_.lock();
    // With the core gone, the default settings give the length.
    return core ? core->settings.videoSeconds : SampleAdSettings{}.videoSeconds;
}

void SampleAd::ShowOverlay() {
    if (AdOverlay* overlay = overlay_.get()) {
        overlay->gameObject().SetActive(true);
        return;
    }
    // The callback holds the ad weakly: a click after the ad is gone does nothing, and the overlay
    // does not keep the ad alive.
    overlay_ = AdOverlay::Build(kind_, bannerSize, [weak = weak_from_this()] {
        if (auto ad = weak.lock()) ad->Close();
    });
    if (AdOverlay* overlay = overlay_.get())
        overlay->ShowCountdown(remaining_, videoSeconds(), rewarded_);
}

} // namespace Engine
