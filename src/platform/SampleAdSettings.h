#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

// Tuning of the sample ad service, from the settings asset "SampleAds". Times are seconds of
// game time.
struct SampleAdSettings {
    static constexpr std::string_view assetName = "SampleAds";

    float loadDelay = 1.0f;    // from a load request to its answer
    float fillRate = 1.0f;     // share of requests answered with an ad, 0 to 1
    float videoSeconds = 3.0f; // a rewarded video's countdown
    uint32_t seed = 1;         // of the fill draws, so runs repeat
    // No interstitial load is answered sooner than this after the last interstitial closed.
    float minSecondsBetweenInterstitials = 180.0f;

    // What is wrong with the asset's text, or empty when it is sound.
    static std::string Problem(const nlohmann::ordered_json& json);
    // The asset; a missing or damaged one logs one clear line and gives the defaults.
    static SampleAdSettings Load();
};

} // namespace Engine
