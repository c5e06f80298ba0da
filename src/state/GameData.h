#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/File.h"
#include "platform/Event.h"
#include "state/CatRecord.h"

// Coins, progress, settings and the cats on the board.
class GameData : public Wenlo::Serializable<GameData> {
  public:
    static constexpr std::string_view typeName = "GameData";

    bool enableNotification = true;
    bool enableAutoPlay = false;
    int32_t unlockedSpace = 6;
    int32_t unlockedCat = 0;
    int32_t experience = 0;
    int32_t level = 0;
    bool enableMusic = true;
    bool enableSound = true;
    // Called after every write of coin, also when the value did not change.
    static inline Engine::Event<void()> onCoinChange;
    std::vector<CatRecord> catDatas;

    double coin() const { return _coin; }
    void SetCoin(double value);

    // The sum of every board entry's kind income, boxes included.
    double CoinPerSeconds() const;
    bool maxLevel() const;

    // Brings what a file held into the configured lists (a content update may shorten them):
    // a cat of a kind that does not exist becomes the highest kind (a negative one kind 0),
    // unlockedCat and unlockedSpace are clamped, cats on spaces outside the board are left out,
    // and so is a cat on a space an earlier one takes. Each change is added to changes (of many
    // of one kind, the first three and how many more).
    void FitToConfiguration(std::vector<std::string>& changes);

  private:
    friend void to_json(nlohmann::ordered_json&, const GameData&);
    friend void from_json(const nlohmann::ordered_json&, GameData&);

    double _coin = 0;
};

void to_json(nlohmann::ordered_json& json, const GameData& data);
void from_json(const nlohmann::ordered_json& json, GameData& data);
