#include "state/GameData.h"

#include "foundation/JsonField.h"
#include "platform/Statics.h"

namespace {
const bool forgetListeners =
    (Engine::Statics::OnReset([] { GameData::onCoinChange.Clear(); }), true);
} // namespace

void GameData::SetCoin(double value) {
    _coin = value;
    if (!onCoinChange.empty()) onCoinChange.Invoke();
}

double GameData::CoinPerSeconds() const {
    const auto& cats = GameConfig::instance()->catData.cats;
    double sum = 0;
    for (const CatRecord& record : catDatas)
        sum += cats[static_cast<size_t>(record.catId)].coin;
    return sum;
}

bool GameData::maxLevel() const {
    return level >= static_cast<int32_t>(GameConfig::instance()->levelData.levels.size());
}

void to_json(nlohmann::ordered_json& json, const GameData& data) {
    json = {{"enableNotification", data.enableNotification},
            {"enableAutoPlay", data.enableAutoPlay},
            {"unlockedSpace", data.unlockedSpace},
            {"unlockedCat", data.unlockedCat},
            {"experience", data.experience},
            {"level", data.level},
            {"enableMusic", data.enableMusic},
            {"enableSound", data.enableSound},
            {"_coin", data._coin},
            {"catDatas", data.catDatas}};
}

void from_json(const nlohmann::ordered_json& json, GameData& data) {
    Wenlo::ReadField(json, "enableNotification", data.enableNotification);
    Wenlo::ReadField(json, "enableAutoPlay", data.enableAutoPlay);
    Wenlo::ReadField(json, "unlockedSpace", data.unlockedSpace);
    Wenlo::ReadField(json, "unlockedCat", data.unlockedCat);
    Wenlo::ReadField(json, "experience", data.experience);
    Wenlo::ReadField(json, "level", data.level);
    Wenlo::ReadField(json, "enableMusic", data.enableMusic);
    Wenlo::ReadField(json, "enableSound", data.enableSound);
    Wenlo::ReadField(json, "_coin", data._coin);
    Wenlo::ReadField(json, "catDatas", data.catDatas);
}
