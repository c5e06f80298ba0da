#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "tools/SimulatedPlayer.h"
#include "tools/SimulationLedger.h"

struct SimulationOptions {
    double hours = 24; // of play, when there are no sessions
    PlayerKind player = PlayerKind::Greedy;
    float tapsPerSecond = 2;
    int32_t sessions = 0; // 0: one stretch of `hours`
    double sessionMinutes = 20;
    double awayHours = 0; // between two sessions
    uint32_t seed = 1;
    std::filesystem::path assets;

    double playSeconds() const {
        return sessions > 0 ? sessions * sessionMinutes * 60.0 : hours * 3600.0;
    }
};

// The game at one moment of play.
struct SimulationSample {
    double playSeconds = 0;
    double coins = 0;
    double income = 0; // coins per second on the board
    int32_t level = 0;
    int32_t highestKind = 0;
    int32_t spaces = 0;
};

// An offline reward the player took: the minutes paid (doubled by a video) and the coins
// they added to the balance.
struct OfflineRewardTaken {
    double minutes = 0;
    double coins = 0;
};

struct SimulationResult {
    std::optional<double> firstMerge;                // seconds of play
    std::vector<std::optional<double>> kindReached;  // index: cat kind
    std::vector<std::optional<double>> levelReached; // index: level
    std::optional<double> boardOpen;
    std::vector<SimulationSample> samples; // every minute of play, and the end
    int64_t merges = 0;
    int32_t achievementsClaimed = 0;
    std::vector<OfflineRewardTaken> offlineRewards;
    SimulationLedger ledger;
};

// Plays one seeded game on the headless backend at the fixed frame time, in a throw-away data
// folder, as fast as the machine allows. progress gets the share of the play done (0 to 1).
SimulationResult Simulate(const SimulationOptions& options,
                          const std::function<void(double)>& progress = {});
