/*
 * Walks a loaded GameConfig and collects a message for each broken rule instead of stopping at the
 * first. ValidateGameConfig creates one Checker, hands it by reference to the section functions
 * and returns what it gathered, so messages come out in the order of the checks. The Checker
 * methods test a single value and word its message, while the Check functions handle rules that
 * span lists or sections, such as indices from mapData into renderData. The config itself is only
 * read.
 */
#include "config/GameConfigValidation.h"

#include "foundation/String.h"

namespace {

using Wenlo::String;

// Spaces unlocked in a new game; a layout must apply from then on.
constexpr int32_t newGameSpaces = 6;

// A failed test appends to messages and returns normally, so later checks run whatever the earlier
// ones found. Callers pass the field path, which opens the message.
class Checker {
  public:
    std::vector<std::string> messages;

    void NotEmpty(std::string_view path, size_t size) {
        if (size == 0) Add(std::string(path) + " is empty");
    }

    // Used as an index into a list of `size` entries.
    void Index(const std::string& path, int32_t value, std::string_view list, size_t size) {
        // With 3 entries, 2 passes and 3 is reported; an empty list rejects every value. The sign
        // is tested first, so the cast to size_t only sees values it keeps unchanged.
        if (value >= 0 && static_cast<size_t>(value) < size) return;
        Add(String::format("{0} = {1} is outside {2} ({3} entries)", path, value, list, size));
    }

    // Divided by, or a speed that must move things forward.
    void Positive(std::string_view path, float value) {
        // The negated comparison also reports NaN, for which every ordering test is false; writing
        // it as value <= 0 would let NaN through.
        if (!(value > 0)) Add(String::format("{0} = {1} must be above 0", path, value));
    }

    void AtLeast(const std::string& path, int32_t value, int32_t low) {
        if (value < low) Add(String::format("{0} = {1} must be at least {2}", path, value, low));
    }

    void Percent(std::string_view path, int32_t value) {
        if (value < 0 || value > 100)
            Add(String::format("{0} = {1} is outside 0..100", path, value));
    }

    // The slider range that the game is balanced for, both ends allowed.
    void Range(std::string_view path, float value, float low, float high) {
        // NaN fails both comparisons and is therefore reported, as in Positive.
        if (!(value >= low && value <= high))
            Add(String::format("{0} = {1} is outside {2}..{3}", path, value, low, high));
    }

    // Zero passes. The why text ends the message and tells what a negative value would do in play.
    void NotNegative(std::string_view path, double value, std::string_view why) {
        if (value < 0) Add(String::format("{0} = {1} is below 0: {2}", path, value, why));
    }

    void Add(std::string message) { messages.push_back(std::move(message)); }
};

// Builds the path of one entry, counted from 0: "levelData.levels" and 2 give
// "levelData.levels[2]", to which callers append the field name.
std::string Item(std::string_view list, size_t index) {
    return String::format("{0}[{1}]", list, index);
}

void CheckCats(Checker& check, const GameConfig::CatData& catData) {
    check.NotEmpty("catData.cats", catData.cats.size());
    // NotEmpty catches only a list of zero entries, so a single entry needs its own message.
    if (catData.cats.size() == 1)
        check.Add("catData.cats has 1 entry; surprise boxes open into kind 1 or above, so at "
                  "least 2 are needed");
    for (size_t i = 0; i < catData.cats.size(); ++i)
        check.NotNegative(Item("catData.cats", i) + ".cost", catData.cats[i].cost,
                          "buying the kind would pay the player");
    check.Positive("catData.swapSpeed", catData.swapSpeed);
    check.Positive("catData.minDist", catData.minDist);
    // Equal distances pass. maxDist needs no check of its own: once minDist is above 0 and not
    // above maxDist, maxDist is above 0 as well.
    if (catData.minDist > catData.maxDist)
        check.Add(String::format("catData.minDist = {0} is above catData.maxDist = {1}",
                                 catData.minDist, catData.maxDist));
}

// Checks the board against the sections it depends on: enough spaces for a new game and for the
// cat kinds, indices that land inside their lists, and a layout that applies from the start.
void CheckMap(Checker& check, const GameConfig& config) {
    const auto& objects = config.mapData.mapObjects;
    check.NotEmpty("mapData.mapObjects", objects.size());
    // An empty list was already reported by NotEmpty and is skipped here. At most one of the two
    // messages is added: 5 entries give the first, 8 entries with 10 cat kinds give the second,
    // and 10 entries with 10 kinds give neither.
    if (!objects.empty() && objects.size() < newGameSpaces)
        check.Add(
            String::format("mapData.mapObjects has {0} entries, but a new game unlocks {1} spaces",
                           objects.size(), newGameSpaces));
    else if (objects.size() >= newGameSpaces && objects.size() < config.catData.cats.size())
        // A full board of different kinds then holds no pair to merge, and nothing ever frees it.
        check.Add(String::format("mapData.mapObjects has {0} entries, fewer than the {1} kinds of "
                                 "catData.cats: a board full of different kinds could never merge",
                                 objects.size(), config.catData.cats.size()));
    // Neither target list is tested for being empty; if one is, each index into it is reported
    // instead.
    size_t looks = config.renderData.spaceRenders.size();
    size_t decorations = config.decorationData.decorations.size();
    for (size_t i = 0; i < objects.size(); ++i) {
        std::string path = Item("mapData.mapObjects", i);
        check.Index(path + ".spaceId", objects[i].spaceId, "renderData.spaceRenders", looks);
        // The path nests, so a bad first decoration of the second object is named
        // "mapData.mapObjects[1].decorations[0]".
        for (size_t d = 0; d < objects[i].decorations.size(); ++d)
            check.Index(Item(path + ".decorations", d),
                        static_cast<int32_t>(objects[i].decorations[d]),
                        "decorationData.decorations", decorations);
    }
    // One layout in range is enough: thresholds 4 and 9 together pass, while 0 and 7 do not. An
    // empty filters list leaves this false and so gets the message after the loop.
    bool usable = false;
    const auto& filters = config.mapFilter.filters;
    for (size_t i = 0; i < filters.size(); ++i) {
        usable = usable || (filters[i].filter >= 1 && filters[i].filter <= newGameSpaces);
        const glm::vec2 size = filters[i].size;
        // Zero on either axis is enough for a message, even on a layout whose threshold a new game
        // does not reach.
        if (size.x == 0 || size.y == 0)
            check.Add(String::format("{0}.size = ({1}, {2}) scales the board to nothing",
                                     Item("mapFilter.filters", i), size.x, size.y));
    }
    if (!usable)
        check.Add(String::format("mapFilter.filters has no layout with a filter threshold from 1 "
                                 "to {0}, so a new game's board would be scaled to nothing",
                                 newGameSpaces));
}

// The caller supplies the lookup, so this code needs no knowledge of where templates live.
// templateExists must hold a callable, since an empty std::function throws when it is called for
// the first decoration.
void CheckTemplates(Checker& check, const GameConfig::DecorationData& data,
                    const std::function<bool(std::string_view)>& templateExists) {
    for (size_t i = 0; i < data.decorations.size(); ++i)
        if (!templateExists(data.decorations[i]))
            check.Add(String::format("{0} = \"{1}\" names no template",
                                     Item("decorationData.decorations", i), data.decorations[i]));
}

void CheckAchievement(Checker& check, std::string_view name,
                      const GameConfig::AchievementData::AchievementBase& entry) {
    std::string path = "archivementData." + std::string(name) + ".archivements";
    check.NotEmpty(path, entry.achievements.size());
    // AchievementBase::LoadQuest divides progress by the requirement to fill the bar, so a
    // requirement of 0 must not get through.
    for (size_t i = 0; i < entry.achievements.size(); ++i)
        check.AtLeast(Item(path, i) + ".requirement", entry.achievements[i].requirement, 1);
}

void CheckAchievements(Checker& check, const GameConfig::AchievementData& data) {
    // Entries pairs the field name that goes into the path with a pointer to that achievement's
    // configuration; each pointer must be set, as it is dereferenced here.
    for (const auto& [field, entry] : data.Entries())
        CheckAchievement(check, field, *entry);
}

} // namespace

std::vector<std::string>
ValidateGameConfig(const GameConfig& config,
                   const std::function<bool(std::string_view)>& templateExists) {
    Checker check;
    check.NotEmpty("bG.bgs", config.bG.bgs.size());
    check.Positive("bG.fadeSpeed", config.bG.fadeSpeed);
    check.Percent("offlineReward.claimRate", config.offlineReward.claimRate);
    check.AtLeast("doubleSpeedData.totalMinus", config.doubleSpeedData.totalMinutes, 1);
    CheckTemplates(check, config.decorationData, templateExists);
    check.AtLeast("catCollection.itemPerPage", config.catCollection.itemPerPage, 1);
    const auto& automatic = config.autoData;
    // The three rates whose range starts at 0 may be 0; mergeSpeed and workUpdateRate start at
    // 0.1, so 0 is reported for them.
    check.Range("autoData.mergeUpdateRate", automatic.mergeUpdateRate, 0, 2);
    check.Range("autoData.mergeSpeed", automatic.mergeSpeed, 0.1f, 50);
    check.Range("autoData.unboxUpdateRate", automatic.unboxUpdateRate, 0, 2);
    check.Range("autoData.workUpdateRate", automatic.workUpdateRate, 0.1f, 2);
    check.Range("autoData.closePopupUpdateRate", automatic.closePopupUpdateRate, 0, 2);
    const auto& levels = config.levelData.levels;
    check.NotEmpty("levelData.levels", levels.size());
    // A level may require 0 experience; only negative values are reported.
    for (size_t i = 0; i < levels.size(); ++i)
        check.AtLeast(Item("levelData.levels", i) + ".experienceRequire",
                      levels[i].experienceRequire, 0);
    CheckMap(check, config);
    CheckCats(check, config.catData);
    const auto& values = config.valueConfig;
    check.Percent("valueConfig.rateCatChance", values.rateCatChance);
    check.Range("valueConfig.catOffset", values.catOffset, 0, 2);
    check.Range("valueConfig.swapRadius", values.swapRadius, 0, 2);
    check.Range("valueConfig.coinProduceTime", values.coinProduceTime, 0, 30);
    check.Range("valueConfig.catProduceTime", values.catProduceTime, 0, 30);
    check.Range("valueConfig.progressCatPerClick", values.progressCatPerClick, 0, 30);
    check.Range("valueConfig.experienceMaxLevelFill", values.experienceMaxLevelFill, 0, 1);
    check.Range("valueConfig.mapScaleSpeed", values.mapScaleSpeed, 0.01f, 15);
    check.Range("valueConfig.mapMoveSpeed", values.mapMoveSpeed, 0.01f, 15);
    // An offset may point either way, so this is the one range here that reaches below zero.
    check.Range("valueConfig.spaceDropOffset", values.spaceDropOffset, -2, 2);
    check.NotNegative("valueConfig.shopCostFactor", values.shopCostFactor,
                      "each purchase would lower the price until buying pays the player");
    check.Positive("valueConfig.coinMovingDuration", values.coinMovingDuration);
    CheckAchievements(check, config.achievementData);
    return check.messages;
}
