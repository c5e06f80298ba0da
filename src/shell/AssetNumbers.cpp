/*
 * Checks the numbers in an asset's JSON against a table of allowed ranges. EachNumber walks the
 * JSON and hands each number to a visitor with two paths: one with real indexes for messages, one
 * with bare brackets for the lookup. AssetRanges picks out the rows of one asset and finds the
 * range for a path. CheckAssetNumbers reports values outside their range, while
 * NumbersWithoutRange reports numbers the table does not cover, so the two together show both bad
 * values and gaps in the table.
 */
#include "shell/AssetNumbers.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "foundation/String.h"

namespace {

using Json = nlohmann::ordered_json;

// Upper limit for whole numbers such as experienceRequire, which Levels::Requirement returns as an
// int32_t.
constexpr double kInt32 = 2147483647;
// Coins: far beyond any kind's income or price, far below where doubles lose whole coins.
constexpr double kCoins = 1e15;
// World units: the board spans a few; the camera never shows more than some tens.
constexpr double kWorld = 100;

// Each row gives an asset, a path, and the lowest and highest value allowed, both included: a
// fillRate of 0 or 1 passes, 1.5 does not. Empty brackets stand for every index of an array. When
// several rows match a path the earliest wins, so their order matters. A renamed field needs its
// row renamed too, or its number is no longer checked.
const std::vector<NumberRange> kRanges = {
    {"AdMob", "bannerTopSize", 0, 4},
    {"AdMob", "bannerBottomSize", 0, 4},
    {"Device", "autosaveSeconds", 0, 86400},
    {"Device", "logType", 0, 3},
    {"Device", "saveEvent", 0, 1},
    {"Pool", "initData[].poolAmount", 0, 1000},
    {"SampleAds", "loadDelay", 0, 600},
    {"SampleAds", "fillRate", 0, 1},
    {"SampleAds", "videoSeconds", 0, 600},
    {"SampleAds", "seed", 0, 4294967295.0},
    {"SampleAds", "minSecondsBetweenInterstitials", 0, 86400},
    {"GameConfig", "bG.fadeSpeed", 0.01, 100},
    {"GameConfig", "bG.repeatFrequency", 1, 86400},
    {"GameConfig", "offlineReward.claimRate", 0, 100},
    {"GameConfig", "doubleSpeedData.totalMinus", 1, 1440},
    {"GameConfig", "catCollection.itemPerPage", 1, 100},
    {"GameConfig", "autoData.mergeUpdateRate", 0, 2},
    {"GameConfig", "autoData.mergeSpeed", 0.1, 50},
    {"GameConfig", "autoData.unboxUpdateRate", 0, 2},
    {"GameConfig", "autoData.workUpdateRate", 0.1, 2},
    {"GameConfig", "autoData.closePopupUpdateRate", 0, 2},
    {"GameConfig", "levelData.levels[].experienceRequire", 0, kInt32},
    {"GameConfig", "mapData.mapObjects[].spaceId", 0, 1000},
    {"GameConfig", "mapData.mapObjects[].position[]", -kWorld, kWorld},
    {"GameConfig", "mapData.mapObjects[].decorations[]", 0, 1000},
    {"GameConfig", "catData.swapSpeed", 0.01, 1000},
    {"GameConfig", "catData.minDist", 0.01, kWorld},
    {"GameConfig", "catData.maxDist", 0.01, kWorld},
    {"GameConfig", "catData.cats[].experience", 0, kInt32},
    {"GameConfig", "catData.cats[].coin", 0, kCoins},
    {"GameConfig", "catData.cats[].cost", 0, kCoins},
    {"GameConfig", "catData.cats[].catRequire", 0, 1000},
    {"GameConfig", "valueConfig.adsShowAt", 0, 1000000},
    {"GameConfig", "valueConfig.rateCatChance", 0, 100},
    {"GameConfig", "valueConfig.catOffset", 0, 2},
    {"GameConfig", "valueConfig.swapRadius", 0, 2},
    {"GameConfig", "valueConfig.coinProduceTime", 0, 30},
    {"GameConfig", "valueConfig.catProduceTime", 0, 30},
    {"GameConfig", "valueConfig.progressCatPerClick", 0, 30},
    {"GameConfig", "valueConfig.experienceMaxLevelFill", 0, 1},
    {"GameConfig", "valueConfig.mapScaleSpeed", 0.01, 15},
    {"GameConfig", "valueConfig.mapMoveSpeed", 0.01, 15},
    {"GameConfig", "valueConfig.spaceDropOffset", -2, 2},
    {"GameConfig", "valueConfig.shopCostFactor", 0, 10},
    {"GameConfig", "valueConfig.coinProducerDelay", 0, 10},
    {"GameConfig", "valueConfig.coinMovingDuration", 0.01, 60},
    {"GameConfig", "valueConfig.coinFadeQueue", 0, 10},
    {"GameConfig", "valueConfig.coinFadeSpeed", 0.01, 100},
    {"GameConfig", "valueConfig.catEvolveScaleDuration", 0.01, 10},
    {"GameConfig", "valueConfig.catEvolveEase.keys[].time", 0, 10},
    {"GameConfig", "valueConfig.catEvolveEase.keys[].value", -10, 10},
    {"GameConfig", "valueConfig.catEvolveEase.keys[].inTangent", -1000, 1000},
    {"GameConfig", "valueConfig.catEvolveEase.keys[].outTangent", -1000, 1000},
    {"GameConfig", "valueConfig.matchColor[]", 0, 1},
    {"GameConfig", "mapFilter.filters[].filter", 0, 1000},
    {"GameConfig", "mapFilter.filters[].spaceScale", 0.01, 10},
    {"GameConfig", "mapFilter.filters[].coinMovingDistance", 0, 1000},
    {"GameConfig", "mapFilter.filters[].coinMovingOffset", -10, 10},
    {"GameConfig", "mapFilter.filters[].x", -kWorld, kWorld},
    {"GameConfig", "mapFilter.filters[].y", -kWorld, kWorld},
    {"GameConfig", "mapFilter.filters[].size[]", 0.01, kWorld},
    {"GameConfig", "archivementData.*.archivements[].requirement", 1, kInt32},
    {"GameConfig", "archivementData.*.archivements[].reward", 0, kCoins},
};

// The table's paths may name any one field with "*".
bool PathMatches(std::string_view pattern, std::string_view path) {
    // Only the first star is a wildcard; a second one would be compared as an ordinary character.
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos) return pattern == path;
    const std::string_view head = pattern.substr(0, star), tail = pattern.substr(star + 1);
    // The + 1 demands at least one character for the star and keeps head and tail from
    // overlapping. With the pattern "a.*.b", the path "a.b" starts with "a." and ends with ".b",
    // but its 3 characters are fewer than the 5 needed. Without this test the length taken below
    // would wrap around.
    if (!path.starts_with(head) || !path.ends_with(tail) ||
        path.size() < head.size() + tail.size() + 1)
        return false;
    const std::string_view field =
        path.substr(head.size(), path.size() - head.size() - tail.size());
    // The star may cover one field name but no deeper path: for "a.*.b" the path "a.x.b" matches,
    // while "a.x.y.b" and "a.x[].b" do not.
    return field.find_first_of(".[") == std::string_view::npos;
}

// Calls visit with each number's shown path ("cats[3].coin") and table path ("cats[].coin").
// Both paths grow and shrink in place on the way through: made anew for every field, they cost
// more than the rest of the start's checks.
template <class Visit>
void EachNumber(const Json& json, std::string& shown, std::string& pattern, const Visit& visit) {
    // These sizes are what the strings are cut back to after each child, so both paths leave this
    // call as they entered it. A new branch that appends must do the same, or later siblings get
    // wrong paths.
    const size_t shownSize = shown.size(), patternSize = pattern.size();
    if (json.is_object()) {
        for (const auto& [key, value] : json.items()) {
            // The path is still empty at the root, so top-level names get no leading dot.
            if (shownSize > 0) {
                shown += '.';
                pattern += '.';
            }
            shown += key;
            pattern += key;
            EachNumber(value, shown, pattern, visit);
            shown.resize(shownSize);
            pattern.resize(patternSize);
        }
    } else if (json.is_array()) {
        // Elements share one table path, so the brackets are added once, while the shown path
        // needs a new index each time: mapObjects[2].position[0] is looked up as
        // mapObjects[].position[].
        pattern += "[]";
        for (size_t i = 0; i < json.size(); ++i) {
            shown += '[';
            shown += std::to_string(i);
            shown += ']';
            EachNumber(json[i], shown, pattern, visit);
            shown.resize(shownSize);
        }
        pattern.resize(patternSize);
    } else if (json.is_number()) {
        // Strings, booleans and nulls reach no branch and are not visited. The visitor gets the
        // working strings themselves, which change as the walk goes on, so it must copy a path it
        // wants to keep.
        visit(std::as_const(shown), std::as_const(pattern), json);
    }
}

template <class Visit> void EachNumber(const Json& json, const Visit& visit) {
    std::string shown, pattern;
    EachNumber(json, shown, pattern, visit);
}

// The table's ranges of one asset by their paths: an exact path in one look, a path with "*"
// by matching; the first range of the table that matches, as a walk of the table would find.
class AssetRanges {
  public:
    // Stores row numbers rather than ranges, so that Of can tell which of two matches comes first
    // in the table.
    explicit AssetRanges(std::string_view asset) {
        for (size_t i = 0; i < kRanges.size(); ++i) {
            if (kRanges[i].asset != asset) continue;
            if (kRanges[i].path.find('*') == std::string_view::npos)
                exact_.emplace(kRanges[i].path, i);
            else
                starred_.push_back(i);
        }
    }

    const NumberRange* Of(std::string_view pattern) const {
        // The table's size stands for no match, being one past the last valid row.
        size_t first = kRanges.size();
        if (auto found = exact_.find(pattern); found != exact_.end()) first = found->second;
        for (size_t i : starred_) {
            // Row numbers in starred_ ascend, so nothing after this point can beat the exact
            // match. With an exact match at row 5 and starred rows 3 and 9, row 3 is tried and row
            // 9 ends the loop.
            if (i >= first) break;
            if (PathMatches(kRanges[i].path, pattern)) {
                first = i;
                break;
            }
        }
        // The pointer leads into the static table, so it stays valid after this object is gone.
        return first < kRanges.size() ? &kRanges[first] : nullptr;
    }

  private:
    std::unordered_map<std::string_view, size_t> exact_; // the first of each path
    std::vector<size_t> starred_;                        // in table order
};

} // namespace

const std::vector<NumberRange>& AssetNumberRanges() {
    return kRanges;
}

std::vector<std::string> CheckAssetNumbers(std::string_view asset, const Json& json) {
    std::vector<std::string> problems;
    const AssetRanges ranges(asset);
    EachNumber(json, [&](const std::string& shown, const std::string& pattern, const Json& value) {
        const NumberRange* range = ranges.Of(pattern);
        // A number with no range is passed over here; NumbersWithoutRange is the one that lists
        // it.
        if (!range) return;
        const double number = value.get<double>();
        // Both ends are allowed. A value that is not finite falls through and is reported.
        if (std::isfinite(number) && number >= range->low && number <= range->high) return;
        // Uses the shown path, so the message names the very element, such as cats[3] rather than
        // cats[].
        problems.push_back(std::string(asset) + "." + shown + " = " + value.dump() +
                           " is outside " + Wenlo::String::text(range->low) + ".." +
                           Wenlo::String::text(range->high));
    });
    return problems;
}

std::vector<std::string> NumbersWithoutRange(std::string_view asset, const Json& json) {
    std::vector<std::string> missing;
    const AssetRanges ranges(asset);
    EachNumber(json, [&](const std::string& shown, const std::string& pattern, const Json&) {
        // Entries are listed by element, not by table path, so an uncovered array of three numbers
        // adds three.
        if (!ranges.Of(pattern)) missing.push_back(std::string(asset) + "." + shown);
    });
    return missing;
}
