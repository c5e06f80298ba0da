/*
 * Holds the player's saved state: coins, level, unlocks, settings and the cats on the board.
 * Loading fills the fields from JSON without checking their ranges; FitToConfiguration then brings
 * the indexes within what the configuration offers and reports each kind of change. Code that
 * indexes by catId, such as CoinPerSeconds, relies on that step having run.
 */
#include "state/GameData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/JsonField.h"
#include "platform/Log.h"
#include "platform/Statics.h"

namespace {
// OnReset is called for its effect; the comma and true only give the constant a value, so that the
// call runs at static initialization.
const bool forgetListeners =
    (Engine::Statics::OnReset([] { GameData::onCoinChange.Clear(); }), true);
const bool known = Wenlo::File::KnowsRecord<GameData>();
} // namespace

// The event is raised even when the value is unchanged, and UI::Start uses that for its first
// draw.
void GameData::SetCoin(double value) {
    _coin = value;
    if (!onCoinChange.empty()) onCoinChange.Invoke();
}

double GameData::CoinPerSeconds() const {
    const auto& cats = GameConfig::instance()->catData.cats;
    double sum = 0;
    for (const CatRecord& record : catDatas)
        sum += cats[static_cast<size_t>(record.catId)].coin;
    // The index is not checked, so each catId must already be one of the configured kinds. Boxed
    // and unboxed records count alike.
    return sum;
}

bool GameData::maxLevel() const {
    // With 20 levels configured this is true from level 20 on, where level is no longer a valid
    // index into levels.
    return level >= static_cast<int32_t>(GameConfig::instance()->levelData.levels.size());
}

namespace {
// JSON has no infinity or NaN: a coin count that overflowed is kept as the largest there is.
double SavedCoin(double coin) {
    // NaN has to be caught first, because clamp would hand it back unchanged. Infinity is handled
    // by the clamp and becomes the largest double.
    if (std::isnan(coin)) {
        Engine::Debug::LogError("GameData: the coin count is not a number; it is saved as 0");
        return 0;
    }
    return std::clamp(coin, std::numeric_limits<double>::lowest(),
                      std::numeric_limits<double>::max());
}

// The value a saved index must take to be one of count (count > 0).
int32_t Clamped(int32_t value, size_t count) {
    // With 12 kinds, 15 becomes 11 and -3 becomes 0. A count of 0 would put the upper bound below
    // the lower one, which clamp does not allow.
    return std::clamp(value, 0, static_cast<int32_t>(count) - 1);
}
} // namespace

void GameData::FitToConfiguration(std::vector<std::string>& changes) {
    const GameConfig* config = GameConfig::instance();
    // Without kinds there is no valid index to clamp to, so the data is left untouched.
    if (!config || config->catData.cats.empty()) return;
    const size_t kinds = config->catData.cats.size();
    const size_t spaces = config->mapData.mapObjects.size();
    auto change = [&](const std::string& field, int32_t from, int32_t to, const std::string& why) {
        changes.push_back("field \"" + field + "\" is " + std::to_string(from) + ", " + why +
                          "; it becomes " + std::to_string(to));
    };
    const std::string kindsText = "not one of the " + std::to_string(kinds) + " cat kinds";
    if (int32_t fitted = Clamped(unlockedCat, kinds); fitted != unlockedCat) {
        change("unlockedCat", unlockedCat, fitted, kindsText);
        unlockedCat = fitted;
    }
    // The upper bound is the number of spaces itself, not one less: all spaces may be unlocked.
    int32_t fittedSpaces = std::clamp(unlockedSpace, 0, static_cast<int32_t>(spaces));
    if (fittedSpaces != unlockedSpace) {
        change("unlockedSpace", unlockedSpace, fittedSpaces,
               "outside the board's " + std::to_string(spaces) + " spaces");
        unlockedSpace = fittedSpaces;
    }
    // A file of many bad cats says the first few of each kind of change, then how many more.
    constexpr int kTold = 3;
    // Whys comes last and so equals the number of reasons; it sizes count and more, and the texts
    // in more must follow this order.
    enum Why { OffTheBoard, SpaceTaken, KindChanged, Whys };
    int count[Whys] = {};
    auto tell = [&](Why why, std::string line) {
        // The count rises even when the line is not added. Five cats off the board give three
        // lines and then "and 2 more cats outside the board are left out".
        if (++count[why] <= kTold) changes.push_back(std::move(line));
    };
    std::vector<CatRecord> kept;
    kept.reserve(std::min(catDatas.size(), spaces));
    // The board seats the first entry of each space: a later one would be income from no cat.
    std::vector<int> seatedBy(spaces, -1);
    for (size_t i = 0; i < catDatas.size(); ++i) {
        CatRecord cat = catDatas[i];
        std::string name = "catDatas[" + std::to_string(i) + "]";
        if (cat.mapId < 0 || static_cast<size_t>(cat.mapId) >= spaces) {
            tell(OffTheBoard, "field \"" + name + ".mapId\" is " + std::to_string(cat.mapId) +
                                  ", outside the board's " + std::to_string(spaces) +
                                  " spaces; the cat is left out");
            continue;
        }
        // A reference, so setting it below marks the space as taken for later entries. It holds
        // the index in the saved list, which the message names.
        int& seated = seatedBy[static_cast<size_t>(cat.mapId)];
        if (seated >= 0) {
            tell(SpaceTaken, "field \"" + name + ".mapId\" is " + std::to_string(cat.mapId) +
                                 ", the space of catDatas[" + std::to_string(seated) +
                                 "]; the cat is left out");
            continue;
        }
        seated = static_cast<int>(i);
        if (int32_t fitted = Clamped(cat.catId, kinds); fitted != cat.catId) {
            // Only the message is limited to the first few; the kind is corrected for every such
            // cat.
            if (++count[KindChanged] <= kTold)
                change(name + ".catId", cat.catId, fitted, kindsText);
            cat.catId = fitted;
        }
        kept.push_back(cat);
    }
    const char* more[Whys] = {"cats outside the board are left out",
                              "cats on a space taken by an earlier one are left out",
                              "cats of kinds that do not exist are changed"};
    for (int why = 0; why < Whys; ++why)
        if (count[why] > kTold)
            changes.push_back("and " + std::to_string(count[why] - kTold) + " more " + more[why]);
    // Replaced only after the loop, which still reads the old list by index.
    catDatas = std::move(kept);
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
            {"_coin", SavedCoin(data._coin)},
            {"catDatas", data.catDatas}};
}

// Writes _coin directly and not through SetCoin, so loading does not raise onCoinChange.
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
    Wenlo::ReadList(json, "catDatas", data.catDatas);
}
