#include "foundation/AdMob.h"

#include "platform/Log.h"

namespace Wenlo {
namespace {

AdSize SizeOf(const nlohmann::ordered_json& json, const char* key, AdSize fallback) {
    return static_cast<AdSize>(json.value(key, static_cast<int32_t>(fallback)));
}

} // namespace

void from_json(const nlohmann::ordered_json& json, AdMob& adMob) {
    adMob.bannerTopSize = SizeOf(json, "bannerTopSize", adMob.bannerTopSize);
    adMob.bannerBottomSize = SizeOf(json, "bannerBottomSize", adMob.bannerBottomSize);
    adMob.bannerTop = json.value("bannerTop", adMob.bannerTop);
    adMob.bannerBottom = json.value("bannerBottom", adMob.bannerBottom);
    adMob.interstitial = json.value("interstitial", adMob.interstitial);
    adMob.rewardVideo = json.value("rewardVideo", adMob.rewardVideo);
    adMob.showBannerTopOnLoaded = json.value("showBannerTopOnLoaded", adMob.showBannerTopOnLoaded);
    adMob.showBannerBottomOnLoaded =
        json.value("showBannerBottomOnLoaded", adMob.showBannerBottomOnLoaded);
    adMob.showInstertitialOnLoaded =
        json.value("showInstertitialOnLoaded", adMob.showInstertitialOnLoaded);
}

void AdMob::OnInitialized() {
    ScriptableSingleton::OnInitialized();
    OnAdInitialize();
}

void AdMob::OnAdInitialize() {
    Engine::Debug::Log("Init admob");
}

void AdMobInitiator::Init() {
    AdMob::Init();
}

} // namespace Wenlo
