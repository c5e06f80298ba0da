/*
 * Runs ValidateGameConfig over the shipped asset and over copies with one or two values changed,
 * and compares the list of messages it returns. The shipped asset has to give an empty list,
 * because the other tests rest on that: a message seen after a change must come from the change.
 * Broken values, permitted limits and the numeric ranges are covered separately, the ranges from a
 * table that tries both ends and the nearest float beyond them.
 */
#include <cmath>
#include <limits>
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

// One change to the shipped asset and the complete message it must produce. Some messages quote
// other shipped values, such as maxDist = 4 or the 2 entries of spaceRenders, so editing the asset
// can require an edit here.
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
    {"/valueConfig/coinMovingDuration", -1, "valueConfig.coinMovingDuration = -1 must be above 0"},
    {"/valueConfig/mapScaleSpeed", 0, "valueConfig.mapScaleSpeed = 0 is outside 0.01..15"},
    {"/valueConfig/mapMoveSpeed", 0, "valueConfig.mapMoveSpeed = 0 is outside 0.01..15"},
    {"/catData/swapSpeed", 0, "catData.swapSpeed = 0 must be above 0"},
    {"/catData/minDist", 0, "catData.minDist = 0 must be above 0"},
    {"/catData/minDist", 4.5, "catData.minDist = 4.5 is above catData.maxDist = 4"},
    {"/autoData/mergeSpeed", 0, "autoData.mergeSpeed = 0 is outside 0.1..50"},
    // What would hang, starve or pay the player for buying.
    {"/levelData/levels", Json::array(), "levelData.levels is empty"},
    {"/mapData/mapObjects",
     Json::array({{{"spaceId", 0}, {"position", {0, 0}}, {"decorations", Json::array()}}}),
     "mapData.mapObjects has 1 entries, but a new game unlocks 6 spaces"},
    {"/mapFilter/filters/0/size", Json::array({0, 1}),
     "mapFilter.filters[0].size = (0, 1) scales the board to nothing"},
    {"/catData/cats/2/cost", -1,
     "catData.cats[2].cost = -1 is below 0: buying the kind would pay the player"},
    {"/valueConfig/shopCostFactor", -0.5,
     "valueConfig.shopCostFactor = -0.5 is below 0: each purchase would lower the price until "
     "buying pays the player"},
    {"/valueConfig/progressCatPerClick", -1,
     "valueConfig.progressCatPerClick = -1 is outside 0..30"},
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

// Parsing comes first, so a value of the wrong JSON type throws from Parse and does not become a
// message. Broken values in these tests must therefore have the right type and be wrong in meaning
// only. BoardTemplate decides which decoration names exist, which is why "decoration_rug" is
// refused.
std::vector<std::string> Validate(const Json& json) {
    return ValidateGameConfig(ConfigTest::Parse(json), ConfigTest::BoardTemplate);
}

TEST(GameConfigValidation, TheShippedAssetPasses) {
    EXPECT_THAT(Validate(ConfigTest::ShippedJson()), testing::IsEmpty());
}

// ElementsAre with a single message requires a list of exactly one, so a case also fails when its
// change sets off a second complaint. An empty catData.cats, for instance, must be reported as
// empty and must not also be reported as having too few kinds.
TEST(GameConfigValidation, EachBrokenPreconditionGivesItsMessage) {
    const Json shipped = ConfigTest::ShippedJson();
    for (const BadAsset& bad : badAssets) {
        SCOPED_TRACE(bad.pointer);
        EXPECT_THAT(Validate(ConfigTest::With(shipped, bad.pointer, bad.value)),
                    ElementsAre(bad.message));
    }
}

// A board full of different kinds locks the game for good when there are fewer spaces than kinds.
TEST(GameConfigValidation, OneSpaceFewerThanKindsIsRefused) {
    Json json = ConfigTest::ShippedJson();
    // The count is taken from the asset, so the test keeps working when kinds are added.
    const size_t kinds = json["catData"]["cats"].size();
    // A reference into json, so the erase below changes the document that is validated.
    Json& spaces = json["mapData"]["mapObjects"];
    // Makes sure that the erase starts inside the list and removes at least one space; an iterator
    // past the end would be undefined.
    ASSERT_GE(spaces.size(), kinds);
    // Keeps the first kinds - 1 spaces. With 10 kinds, for example, the erase starts at index 9
    // and leaves 9 spaces, one short.
    spaces.erase(spaces.begin() + static_cast<std::ptrdiff_t>(kinds - 1), spaces.end());
    // The single expected message also relies on kinds - 1 being no lower than 6, because a list
    // too short for a new game is reported with a different message.
    EXPECT_THAT(Validate(json),
                ElementsAre("mapData.mapObjects has " + std::to_string(kinds - 1) +
                            " entries, fewer than the " + std::to_string(kinds) +
                            " kinds of catData.cats: a board full of different kinds could "
                            "never merge"));
}

// Puts several fields exactly on their limit at once: 100 is the top of 0..100 for claimRate, 0
// the bottom for rateCatChance, and 0 the lowest experienceRequire. An empty result shows that
// these comparisons include the limit.
TEST(GameConfigValidation, TheBoundsThemselvesAreAllowed) {
    Json json = ConfigTest::ShippedJson();
    json = ConfigTest::With(json, "/offlineReward/claimRate", 100);
    json = ConfigTest::With(json, "/valueConfig/rateCatChance", 0);
    json = ConfigTest::With(json, "/levelData/levels/0/experienceRequire", 0);
    // Equal to the shipped maxDist of 4; the rule refuses a minDist above maxDist, not one that
    // matches it.
    json = ConfigTest::With(json, "/catData/minDist", 4);
    // A single layout with threshold 1, the lowest value that still serves a new game's board.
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

// The ranges the designers' editor offers; both ends are allowed, one float step past either
// end is not.
struct RangedField {
    // The same field in two notations: pointer is where With writes, path is how the message names
    // it.
    const char* pointer;
    const char* path;
    float low, high;
    // The limits as the message prints them. This text is separate from low and high, so a changed
    // limit has to be edited in both places.
    const char* range;
};

const RangedField rangedFields[] = {
    {"/autoData/mergeUpdateRate", "autoData.mergeUpdateRate", 0, 2, "0..2"},
    {"/autoData/mergeSpeed", "autoData.mergeSpeed", 0.1f, 50, "0.1..50"},
    {"/autoData/unboxUpdateRate", "autoData.unboxUpdateRate", 0, 2, "0..2"},
    {"/autoData/workUpdateRate", "autoData.workUpdateRate", 0.1f, 2, "0.1..2"},
    {"/autoData/closePopupUpdateRate", "autoData.closePopupUpdateRate", 0, 2, "0..2"},
    {"/valueConfig/catOffset", "valueConfig.catOffset", 0, 2, "0..2"},
    {"/valueConfig/swapRadius", "valueConfig.swapRadius", 0, 2, "0..2"},
    {"/valueConfig/coinProduceTime", "valueConfig.coinProduceTime", 0, 30, "0..30"},
    {"/valueConfig/catProduceTime", "valueConfig.catProduceTime", 0, 30, "0..30"},
    {"/valueConfig/progressCatPerClick", "valueConfig.progressCatPerClick", 0, 30, "0..30"},
    {"/valueConfig/experienceMaxLevelFill", "valueConfig.experienceMaxLevelFill", 0, 1, "0..1"},
    {"/valueConfig/mapScaleSpeed", "valueConfig.mapScaleSpeed", 0.01f, 15, "0.01..15"},
    {"/valueConfig/mapMoveSpeed", "valueConfig.mapMoveSpeed", 0.01f, 15, "0.01..15"},
    {"/valueConfig/spaceDropOffset", "valueConfig.spaceDropOffset", -2, 2, "-2..2"},
};

// Tries four values per field: the two ends, which must give no message, and the neighbouring
// float outside each end, which must give exactly one.
TEST(GameConfigValidation, EditorRangesHoldBothEndsAndNothingPast) {
    const Json shipped = ConfigTest::ShippedJson();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    for (const RangedField& field : rangedFields) {
        SCOPED_TRACE(field.path);
        // The float is widened to a double in the JSON and narrowed again by the parser, which
        // returns the same float. So 0.1f, stored as about 0.1000000015, still lands exactly on
        // the lower limit.
        for (float end : {field.low, field.high})
            EXPECT_THAT(Validate(ConfigTest::With(shipped, field.pointer, end)),
                        testing::IsEmpty());
        // nextafter moves by the smallest step a float can make, with infinity giving just the
        // direction. Above 2 that is about 2.0000002, and below 0 it is about -1.4e-45, so even
        // the tiniest negative number must be refused. The message is matched by its start and
        // end, because the printed form of such a value is not fixed here.
        for (float past :
             {std::nextafter(field.low, -infinity), std::nextafter(field.high, infinity)})
            EXPECT_THAT(Validate(ConfigTest::With(shipped, field.pointer, past)),
                        ElementsAre(testing::AllOf(
                            testing::StartsWith(std::string(field.path) + " = "),
                            testing::EndsWith(std::string(" is outside ") + field.range))));
    }
}

// Two unrelated faults must both be listed, so validation may not stop at the first. ElementsAre
// compares in order, which also fixes that bG is reported before catCollection.
TEST(GameConfigValidation, ReportsEveryProblemAtOnce) {
    Json json = ConfigTest::ShippedJson();
    json = ConfigTest::With(json, "/bG/bgs", Json::array());
    json = ConfigTest::With(json, "/catCollection/itemPerPage", 0);
    EXPECT_THAT(Validate(json),
                ElementsAre("bG.bgs is empty", "catCollection.itemPerPage = 0 must be at least 1"));
}

} // namespace
