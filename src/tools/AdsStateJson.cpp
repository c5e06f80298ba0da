/*
 * Reports the ads' state as JSON: one function builds an object from the current sample service,
 * the other appends to a list the caller owns.
 */
#include "tools/AdsStateJson.h"

#include <array>
#include <string_view>

#include "platform/AdOverlay.h"
#include "platform/SampleAdService.h"

namespace {

// Indexed by the numeric value of status.kind, so the order must follow that enum.
constexpr std::array<std::string_view, 4> kindNames = {"bannerTop", "bannerBottom", "interstitial",
                                                       "rewardVideo"};

} // namespace

nlohmann::ordered_json AdsStateJson() {
    nlohmann::ordered_json ads = nlohmann::ordered_json::object();
    const Engine::SampleAdService* service = Engine::SampleAdService::currentSample();
    // Without a sample service the result is an empty object, not null.
    if (!service) return ads;
    for (const auto& status : service->Statuses())
        ads[std::string(kindNames[static_cast<size_t>(status.kind)])] = {
            {"state", Engine::SampleAd::NameOf(status.state)}, {"loads", status.loads}};
    return ads;
}

void AddOpenAdOverlays(const Engine::Scene& scene, nlohmann::ordered_json& open) {
    // An overlay the scene doesn't have is skipped before its state is asked for.
    for (std::string_view name : Engine::AdOverlay::names)
        if (const Engine::GameObject* overlay = scene.Find(name);
            overlay && overlay->activeInHierarchy())
            open.push_back(name);
}
