#include "config/GameConfigValidation.h"

#include "foundation/String.h"

namespace {

using Wenlo::String;

// Spaces unlocked in a new game; a layout must apply from then on.
constexpr int32_t newGameSpaces = 6;

class Checker {
  public:
    std::vector<std::string> messages;

    void NotEmpty(std::string_view path, size_t size) {
        if (size == 0) Add(std::string(path) + " is empty");
    }

    // Used as an index into a list of `size` entries.
    void Index(const std::string& path, int32_t value, std::string_view list, size_t size) {
        if (value >= 0 && static_cast<size_t>(value) < size) return;
        Add(String::format("{0} = {1} is outside {2} ({3} entries)", path, value, list, size));
    }

    // Divided by, or a speed that must move things forward.
    void Positive(std::string_view path, float value) {
        if (!(value > 0)) Add(String::format("{0} = {1} must be above 0", path, value));
    }

    void AtLeast(const std::string& path, int32_t value, int32_t low) {
        if (value < low) Add(String::format("{0} = {1} must be at least {2}", path, value, low));
    }

    void Percent(std::string_view path, int32_t value) {
        if (value < 0 || value > 100)
            Add(String::format("{0} = {1} is outside 0..100", path, value));
    }

    void Add(std::string message) { messages.push_back(std::move(message)); }
};

std::string Item(std::string_view list, size_t index) {
    return String::format("{0}[{1}]", list, index);
}

void CheckCats(Checker& check, const GameConfig::CatData& catData) {
    check.NotEmpty("catData.cats", catData.cats.size());
    if (catData.cats.size() == 1)
        check.Add("catData.cats has 1 entry; surprise boxes open into kind 1 or above, so at "
                  "least 2 are needed");
    check.Positive("catData.swapSpeed", catData.swapSpeed);
    check.Positive("catData.minDist", catData.minDist);
    if (catData.minDist > catData.maxDist)
        check.Add(String::format("catData.minDist = {0} is above catData.maxDist = {1}",
                                 catData.minDist, catData.maxDist));
}

void CheckMap(Checker& check, const GameConfig& config) {
    const auto& objects = config.mapData.mapObjects;
    check.NotEmpty("mapData.mapObjects", objects.size());
    size_t looks = config.renderData.spaceRenders.size();
    size_t decorations = config.decorationData.decorations.size();
    for (size_t i = 0; i < objects.size(); ++i) {
        std::string path = Item("mapData.mapObjects", i);
        check.Index(path + ".spaceId", objects[i].spaceId, "renderData.spaceRenders", looks);
        for (size_t d = 0; d < objects[i].decorations.size(); ++d)
            check.Index(Item(path + ".decorations", d),
                        static_cast<int32_t>(objects[i].decorations[d]),
                        "decorationData.decorations", decorations);
    }
    bool usable = false;
    for (const auto& filter : config.mapFilter.filters)
        usable = usable || (filter.filter >= 1 && filter.filter <= newGameSpaces);
    if (!usable)
        check.Add(String::format("mapFilter.filters has no layout with a filter threshold from 1 "
                                 "to {0}, so a new game's board would be scaled to nothing",
                                 newGameSpaces));
}

void CheckTemplates(Checker& check, const GameConfig::DecorationData& data,
                    const std::function<bool(std::string_view)>& templateExists) {
    for (size_t i = 0; i < data.decorations.size(); ++i)
        if (!templateExists(data.decorations[i]))
            check.Add(String::format("{0} = \"{1}\" names no template",
                                     Item("decorationData.decorations", i), data.decorations[i]));
}

void CheckAchievement(Checker& check, std::string_view name,
                      const GameConfig::ArchivementData::AVBase& entry) {
    std::string path = "archivementData." + std::string(name) + ".archivements";
    check.NotEmpty(path, entry.archivements.size());
    for (size_t i = 0; i < entry.archivements.size(); ++i)
        check.AtLeast(Item(path, i) + ".requirement", entry.archivements[i].requirement, 1);
}

void CheckAchievements(Checker& check, const GameConfig::ArchivementData& data) {
    CheckAchievement(check, "buyCat", data.buyCat);
    CheckAchievement(check, "tapBox", data.tapBox);
    CheckAchievement(check, "openBox", data.openBox);
    CheckAchievement(check, "reachLevel", data.reachLevel);
    CheckAchievement(check, "reachCat", data.reachCat);
    CheckAchievement(check, "fuseCat", data.fuseCat);
}

} // namespace

std::vector<std::string>
ValidateGameConfig(const GameConfig& config,
                   const std::function<bool(std::string_view)>& templateExists) {
    Checker check;
    check.NotEmpty("bG.bgs", config.bG.bgs.size());
    check.Positive("bG.fadeSpeed", config.bG.fadeSpeed);
    check.Percent("offlineReward.claimRate", config.offlineReward.claimRate);
    check.AtLeast("doubleSpeedData.totalMinus", config.doubleSpeedData.totalMinus, 1);
    CheckTemplates(check, config.decorationData, templateExists);
    check.AtLeast("catCollection.itemPerPage", config.catCollection.itemPerPage, 1);
    check.Positive("autoData.mergeSpeed", config.autoData.mergeSpeed);
    const auto& levels = config.levelData.levels;
    for (size_t i = 0; i < levels.size(); ++i)
        check.AtLeast(Item("levelData.levels", i) + ".experienceRequire",
                      levels[i].experienceRequire, 0);
    CheckMap(check, config);
    CheckCats(check, config.catData);
    const auto& values = config.valueConfig;
    check.Percent("valueConfig.rateCatChance", values.rateCatChance);
    check.Positive("valueConfig.catProduceTime", values.catProduceTime);
    check.Positive("valueConfig.mapScaleSpeed", values.mapScaleSpeed);
    check.Positive("valueConfig.mapMoveSpeed", values.mapMoveSpeed);
    check.Positive("valueConfig.coinMovingDuration", values.coinMovingDuration);
    CheckAchievements(check, config.archivementData);
    return check.messages;
}
