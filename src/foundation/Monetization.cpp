/*
 * Passes ad requests from static calls to whatever handlers and validators are subscribed in
 * class-wide lists. Showing ads or a plain video goes to one handler picked at random, hiding goes
 * to all of them, and a rewarded video is offered to one after another until a handler accepts.
 * Availability is asked of separate validator lists. Requests to show that find no handler end in
 * a log line, and the caller gets no result.
 */
#include "foundation/Monetization.h"

#include <algorithm>
#include <string>

#include "platform/AssetFields.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Statics.h"

namespace Wenlo {

Engine::Event<void(std::span<const AdType>)> Monetization::onShowingAds;
Engine::Event<void(std::span<const AdType>)> Monetization::onHidingAds;
Engine::Event<void()> Monetization::onVideoShowing;
Engine::Event<bool(Monetization::Action, Monetization::Action, Monetization::Action)>
    Monetization::onRewardVideoShowing;
std::vector<Monetization::Validator> Monetization::onVideoValidate;
std::vector<Monetization::Validator> Monetization::onRewardVideoValidate;

namespace {

// The constant exists only so that its initialiser runs at program start and registers the reset
// callback. A new static list needs its own line here, or its handlers outlive a reset.
[[maybe_unused]] const bool resetRegistered = [] {
    Engine::Statics::OnReset([] {
        Monetization::onShowingAds.Clear();
        Monetization::onHidingAds.Clear();
        Monetization::onVideoShowing.Clear();
        Monetization::onRewardVideoShowing.Clear();
        Monetization::onVideoValidate.clear();
        Monetization::onRewardVideoValidate.clear();
    });
    return true;
}();

template <class Signature, class... Args>
void CallOneAtRandom(const Engine::Event<Signature>& event, std::string_view notFound,
                     const Args&... args) {
    // Size check, index and call all use this one snapshot, so the index fits the list even if a
    // handler changes the subscriptions.
    auto handlers = event.Snapshot();
    if (handlers->empty()) {
        Engine::Debug::Log(notFound);
        return;
    }
    (*handlers)[Engine::Random::Range(0, static_cast<int32_t>(handlers->size()))].call(args...);
}

// Walks a copy, so a validator that adds validators does not disturb the walk.
bool AnyValid(std::vector<Monetization::Validator> validators) {
    // Stops at the first validator that returns true; an empty list gives false.
    return std::any_of(validators.begin(), validators.end(),
                       [](const Monetization::Validator& valid) { return valid(); });
}

} // namespace

void from_json(const nlohmann::ordered_json& json, Monetization& monetization) {
    monetization.showWenloLog =
        Engine::AssetBool(json, "showWenloLog", "", monetization.showWenloLog);
    monetization.showDummyClient =
        Engine::AssetBool(json, "showDummyClient", "", monetization.showDummyClient);
}

void Monetization::Show(std::span<const AdType> types) {
    CallOneAtRandom(onShowingAds, "Ads Not Found!", types);
}

void Monetization::Hide(std::span<const AdType> types) {
    // Show does not record which handler it picked, so hiding has to reach them all.
    onHidingAds.Invoke(types);
}

void Monetization::ShowVideo() {
    CallOneAtRandom(onVideoShowing, "Video Ads Not Found!");
}

void Monetization::ShowRewardVideo(Action onCompleted, Action onSkipped, Action onCancelled) {
    auto handlers = onRewardVideoShowing.Snapshot();
    if (handlers->empty()) {
        Engine::Debug::Log("Video Reward Ads Not Found!");
        return;
    }
    // A handler that returns false passes the request on: with answers false, true, a third is not
    // asked. If all decline, none of the three callbacks is run from here.
    for (const auto& handler : *handlers) {
        if (handler.call(onCompleted, onSkipped, onCancelled)) {
            Engine::Debug::Log("Show video reward, " + handler.name());
            return;
        }
    }
    Engine::Debug::Log("Video not found");
}

bool Monetization::isVideoAvaiable() {
    // Asks the validators only; whether onVideoShowing has a handler is not checked.
    return AnyValid(onVideoValidate);
}

bool Monetization::isRewardVideoAvaiable() {
    return AnyValid(onRewardVideoValidate);
}

} // namespace Wenlo
