#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Where one run's coins came from and went, hour by hour of play, and how long the player
// could not act because something covered the board.
struct CoinSources {
    double cats = 0;         // paid by the cats on the board
    double offline = 0;      // offline rewards taken
    double achievements = 0; // achievement levels claimed
    double spent = 0;        // cats bought in the shop
    CoinSources& operator+=(const CoinSources& more);
    double earned() const { return cats + offline + achievements; }
};

struct SimulationLedger {
    std::vector<CoinSources> hourly; // index: hour of play
    std::vector<double> spentByKind; // index: cat kind bought
    // Seconds of play under each cover (an ad over the window, or the topmost panel), in the
    // order first met.
    std::vector<std::pair<std::string, double>> blocked;
    // The longest unbroken stretch under one cover.
    std::pair<std::string, double> longestBlock;

    // The play from `from` to `to` (seconds) passed under `what`; a stretch that starts where
    // the last one under the same cover ended goes on with it.
    void Block(std::string_view what, double from, double to);
    CoinSources Total() const;
    double BlockedSeconds() const;

  private:
    std::pair<std::string, double> stretch_; // the one going on, or the last
    double stretchEnd_ = 0;
};

// The levels claimed of all six achievements together.
int32_t AchievementLevelsClaimed();

// What covers the board now, so that the player cannot act: "interstitial ad" or "rewarded
// video" over the window, else the name of the topmost panel; empty when nothing does.
std::string CoverOverTheBoard();

// Files every coin write of the running game under its source in `ledger`, while it lives.
class CoinBook {
  public:
    explicit CoinBook(SimulationLedger& ledger);
    ~CoinBook();
    CoinBook(const CoinBook&) = delete;
    CoinBook& operator=(const CoinBook&) = delete;

  private:
    size_t Hour();
    void Written();
    // A claim pays before it counts its level: the gain before the level rose was its reward.
    void Settle();
    void Bought();
    void OfflineTaken();

    SimulationLedger& ledger_;
    double last_;
    double lastGain_ = 0, lastSpend_ = 0;
    std::optional<size_t> gainHour_; // the hour of the last gain
    int32_t claimedSeen_;
    uint64_t coinWrite_ = 0, bought_ = 0, offline_ = 0;
};
