#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/AdType.h"
#include "foundation/ScriptableSingleton.h"
#include "platform/Event.h"

namespace Wenlo {

// The game's only way to ads. Adapters subscribe handlers to the class-wide lists when they
// start; each request goes to them, or ends in a log line when none is there.
class Monetization : public ScriptableSingleton<Monetization> {
  public:
    static constexpr std::string_view typeName = "Monetization";

    using Action = std::function<void()>;
    using Validator = std::function<bool()>;

    bool showWenloLog = false; // the AdMob adapter writes its diagnostic lines
    bool showDummyClient = false;

    static Engine::Event<void(std::span<const AdType>)> onShowingAds;
    static Engine::Event<void(std::span<const AdType>)> onHidingAds;
    static Engine::Event<void()> onVideoShowing;
    // True when the handler has started showing a rewarded video.
    static Engine::Event<bool(Action onCompleted, Action onSkipped, Action onCancelled)>
        onRewardVideoShowing;
    static std::vector<Validator> onVideoValidate;
    static std::vector<Validator> onRewardVideoValidate;

    // One handler, picked at random, shows the kinds.
    static void Show(std::span<const AdType> types);
    // Every handler hides the kinds.
    static void Hide(std::span<const AdType> types);
    // One handler, picked at random, shows a plain video.
    static void ShowVideo();
    // Handlers are asked in subscription order until one shows the video; that one runs
    // onCompleted when the reward is earned.
    static void ShowRewardVideo(Action onCompleted, Action onSkipped = {}, Action onCancelled = {});

    static bool isVideoAvaiable();
    static bool isRewardVideoAvaiable();
};

void from_json(const nlohmann::ordered_json& json, Monetization& monetization);

} // namespace Wenlo
