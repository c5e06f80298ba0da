/*
 * Turns minutes away into coins, at a percentage of the current income per second.
 */
#include "progression/Earnings.h"

#include <cmath>

#include "config/GameConfig.h"
#include "state/GameData.h"

double Earnings::ForTimeAway(double totalMinutes) {
    double claimRate = GameConfig::instance()->offlineReward.claimRate;
    // For example, 10 minutes at 5 coins per second and a claimRate of 20 give 600 * 5 * 20 / 100
    // = 600.
    return std::round(totalMinutes * 60.0 * GameData::instance().CoinPerSeconds() * claimRate /
                      100.0);
}

void Earnings::PayTimeAway(double totalMinutes) {
    GameData& game = GameData::instance();
    game.SetCoin(ForTimeAway(totalMinutes) + game.coin());
}
