#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "config/GameConfigValidation.h"

namespace {

using ConfigTest::Json;
using testing::ElementsAre;

struct BadAsset {
    std::string pointer;
    std::optional<Json> value; // none removes the entry
    std::string message;
};

// Each case breaks one thing of the shipped asset.
const BadAsset badAssets[] = {
    {"/catData/cats", Json::array(), "catData.cats is empty"},
    {"/catData/cats",
     Json::array({{{"render", "cats/cat_00"},
                   {"experience", 1},
                   {"coin", 1},
                   {"cost", 1},
                   {"name", "Solo"},
                   {"catRequire", 0}}}),
     "catData.cats has 1 entry; surprise boxes open into kind 1 or above, so at least 2 are "
     "needed"},
    {"/bG/bgs", Json::array(), "bG.bgs is empty"},
    {"/mapData/mapObjects", Json::array(), "mapData.mapObjects is empty"},
    {"/mapFilter/filters/0/filter", 0,
     "mapFilter.filters has no layout with a filter threshold from 1 to 6, so a new game's board "
     "would be scaled to nothing"},
    {"/mapData/mapObjects/4/spaceId", 7,
     "mapData.mapObjects[4].spaceId = 7 is outside renderData.spaceRenders (2 entries)"},
    {"/mapData/mapObjects/4/spaceId", -1,
     "mapData.mapObjects[4].spaceId = -1 is outside renderData.spaceRenders (2 entries)"},
    {"/mapData/mapObjects/2/decorations", Json::array({1, 4}),
     "mapData.mapObjects[2].decorations[1] = 4 is outside decorationData.decorations (4 entries)"},
    {"/decorationData/decorations/3", "decoration_rug",
     "decorationData.decorations[3] = \"decoration_rug\" names no template"},
    {"/valueConfig/catProduceTime", 0, "valueConfig.catProduceTime = 0 must be above 0"},
    {"/valueConfig/coinMovingDuration", -1, "valueConfig.coinMovingDuration = -1 must be above 0"},
    {"/valueConfig/mapScaleSpeed", 0, "valueConfig.mapScaleSpeed = 0 must be above 0"},
    {"/valueConfig/mapMoveSpeed", 0, "valueConfig.mapMoveSpeed = 0 must be above 0"},
    {"/catData/swapSpeed", 0, "catData.swapSpeed = 0 must be above 0"},
    {"/catData/minDist", 0, "catData.minDist = 0 must be above 0"},
    {"/catData/minDist", 4.5, "catData.minDist = 4.5 is above catData.maxDist = 4"},
    {"/autoData/mergeSpeed", 0, "autoData.mergeSpeed = 0 must be above 0"},
    {"/bG/fadeSpeed", 0, "bG.fadeSpeed = 0 must be above 0"},
    {"/doubleSpeedData/totalMinus", 0, "doubleSpeedData.totalMinus = 0 must be at least 1"},
    {"/levelData/levels/3/experienceRequire", -5,
     "levelData.levels[3].experienceRequire = -5 must be at least 0"},
    {"/catCollection/itemPerPage", 0, "catCollection.itemPerPage = 0 must be at least 1"},
    {"/offlineReward/claimRate", 101, "offlineReward.claimRate = 101 is outside 0..100"},
    {"/offlineReward/claimRate", -1, "offlineReward.claimRate = -1 is outside 0..100"},
    {"/valueConfig/rateCatChance", 120, "valueConfig.rateCatChance = 120 is outside 0..100"},
    {"/archivementData/openBox/archivements", Json::array(),
     "archivementData.openBox.archivements is empty"},
    {"/archivementData/reachCat/archivements/2/requirement", 0,
     "archivementData.reachCat.archivements[2].requirement = 0 must be at least 1"},
};

std::vector<std::string> Validate(const Json& json) {
    return ValidateGameConfig(ConfigTest::Parse(json), ConfigTest::BoardTemplate);
}

TEST(GameConfigValidation, TheShippedAssetPasses) {
    EXPECT_THAT(Validate(ConfigTest::ShippedJson()), testing::IsEmpty());
}

TEST(GameConfigValidation, EachBrokenPreconditionGivesItsMessage) {
    const Json shipped = ConfigTest::ShippedJson();
    for (const BadAsset& bad : badAssets) {
        SCOPED_TRACE(bad.pointer);
        EXPECT_THAT(Validate(ConfigTest::With(shipped, bad.pointer, bad.value)),
                    ElementsAre(bad.message));
    }
}

TEST(GameConfigValidation, TheBoundsThemselvesAreAllowed) {
    Json json = ConfigTest::ShippedJson();
    json = ConfigTest::With(json, "/offlineReward/claimRate", 100);
    json = ConfigTest::With(json, "/valueConfig/rateCatChance", 0);
    json = ConfigTest::With(json, "/levelData/levels/0/experienceRequire", 0);
    json = ConfigTest::With(json, "/catData/minDist", 4);
    json = ConfigTest::With(json, "/mapFilter/filters",
                            Json::array({{{"filter", 1},
                                          {"spaceScale", 1},
                                          {"coinMovingDistance", 1},
                                          {"coinMovingOffset", 0},
                                          {"x", 0},
                                          {"y", 0},
                                          {"size", {1, 1}}}}));
    EXPECT_THAT(Validate(json), testing::IsEmpty());
}

TEST(GameConfigValidation, ReportsEveryProblemAtOnce) {
    Json json = ConfigTest::ShippedJson();
    json = ConfigTest::With(json, "/bG/bgs", Json::array());
    json = ConfigTest::With(json, "/catCollection/itemPerPage", 0);
    EXPECT_THAT(Validate(json),
                ElementsAre("bG.bgs is empty", "catCollection.itemPerPage = 0 must be at least 1"));
}

} // namespace
