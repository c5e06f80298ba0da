/*
 * Works out a cat kind's shop price from its base cost and the number bought so far.
 */
#include <cmath>
#include <string>

#include "config/GameConfig.h"
#include "foundation/PlayerPrefs.h"

// Purchase counts live in the preference store under the kind's index.
double GameConfig::Cat::GetCost(int32_t index) const {
    return PriceAfter(Wenlo::PlayerPrefs::GetInt(std::to_string(index), 0));
}

double GameConfig::Cat::PriceAfter(int32_t bought) const {
    double factor = static_cast<double>(GameConfig::instance()->valueConfig.shopCostFactor);
    // The rise is linear, not compound: cost 100 with factor 0.5 gives 100, 150 and 200 after 0, 1
    // and 2 purchases.
    return std::round(cost + (cost * factor) * bought);
}

void GameConfig::Cat::IncreaseCost(int32_t index) const {
    std::string key = std::to_string(index);
    Wenlo::PlayerPrefs::SetInt(key, Wenlo::PlayerPrefs::GetInt(key, 0) + 1);
}
