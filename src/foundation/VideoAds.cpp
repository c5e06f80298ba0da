/*
 * Hooks a video ad adapter into the Monetization facade, where it takes part in the handler lists
 * but declines each request. Initialization runs the base step, then subscribes one show handler
 * for both rewarded and plain videos and one availability check for each.
 */
#include "foundation/VideoAds.h"

#include <exception>
#include <string>

#include "platform/AssetFields.h"
#include "platform/Log.h"

namespace Wenlo {

void from_json(const nlohmann::ordered_json& json, VideoAds& videoAds) {
    videoAds.networkIdAndroid =
        Engine::AssetText(json, "networkIdAndroid", "", videoAds.networkIdAndroid);
    videoAds.networkIdIos = Engine::AssetText(json, "networkIdIos", "", videoAds.networkIdIos);
}

void VideoAds::OnInitialized() {
    ScriptableSingleton::OnInitialized();
    OnAdInitialize();
}

void VideoAds::OnAdInitialize() {
    // A standard exception is logged and goes no further, so initialization carries on; handlers
    // added before the throw stay subscribed.
    try {
        Engine::Debug::Log(String::color("Video ads adapter initialized", Engine::Colors::blue));
        Monetization::onRewardVideoShowing.Add(this, &VideoAds::ShowVideo);
        Monetization::onVideoShowing.Add(this, &VideoAds::ShowVideo);
        Monetization::onVideoValidate.push_back([this] { return isVideoAvaiable(); });
        Monetization::onRewardVideoValidate.push_back([this] { return isRewardVideoAvaiable(); });
    } catch (const std::exception& e) {
        Engine::Debug::LogError(
            std::string("Video ads service is not ready, switch it on and try again: ") + e.what());
    }
}

void VideoAds::ShowVideo() {}

// Returns without calling any of the three callbacks, so a caller must go by the false result and
// not wait for one of them.
bool VideoAds::ShowVideo(Monetization::Action, Monetization::Action, Monetization::Action) {
    return false;
}

void VideoAdsInitiator::Init() {
    VideoAds::Init();
}

} // namespace Wenlo
