#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "platform/AdService.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/SampleAdKind.h"
#include "platform/Text.h"

namespace Engine {

// The screen elements of a sample ad: a banner strip, a full-window interstitial or a
// counting-down video, each marked as a sample and with a close control that calls close. The ad
// drives its countdown, since under a full-screen ad no step of the scene runs.
class AdOverlay : public Component {
  public:
    // Object names of the overlays and of their close controls.
    static constexpr std::array<std::string_view, 4> names = {"AdBannerTop", "AdBannerBottom",
                                                              "AdInterstitial", "AdVideo"};
    static constexpr std::array<std::string_view, 4> closeNames = {
        "AdBannerTopClose", "AdBannerBottomClose", "AdInterstitialClose", "AdVideoClose"};

    // The overlay of this ad in the active scene; none while no scene or camera is up.
    static Ref<AdOverlay> Build(SampleAdKind kind, BannerSize bannerSize,
                                std::function<void()> close);

    // Shows the video's time left of its total length (nothing for other ads).
    void ShowCountdown(float remaining, float total, bool rewarded);
    // Presses the close control as a click would; false when it cannot be pressed.
    bool PressClose();

  private:
    Ref<Button> close_;
    Ref<Image> progress_;
    Ref<Text> countdown_;
    int shownSeconds_ = -1;
};

} // namespace Engine
