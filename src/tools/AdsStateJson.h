#pragma once

#include <nlohmann/json.hpp>

#include "platform/Scene.h"

// The sample ads for the state line: by kind ("bannerTop", "bannerBottom", "interstitial",
// "rewardVideo") the ad's state and the loads requested for its ad unit id.
nlohmann::ordered_json AdsStateJson();

// Adds the names of the ad overlays on screen to a list of open panels.
void AddOpenAdOverlays(const Engine::Scene& scene, nlohmann::ordered_json& open);
