/*
 * Checks the JSON reader of GameConfig by changing the shipped asset in one place and looking at
 * the result. One table pairs a JSON pointer and a value with the member that must receive it; a
 * second pairs a broken value with the exact error text. Both go through ConfigTest::With and
 * ConfigTest::Parse, which work on copies, so cases cannot affect one another. The last test goes
 * through GameConfig::instance() instead, to see how a parse error surfaces when the asset is
 * loaded from disk.
 */
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "config/ConfigJson.h"
#include "platform/Log.h"
#include "platform/Statics.h"
#include "support/TempDir.h"

namespace {

using ConfigTest::Json;

// One value to plant and the member it must reach. The pointer uses the key as the asset spells
// it, which can differ from the member: totalMinus is read into totalMinutes, and archivementData
// into achievementData. A new config field needs a row here, as nothing else in this test would
// notice that it is not read.
struct FieldCase {
    std::string pointer;
    // Fractions are halves and quarters, which a 32-bit float holds exactly, so they can be
    // compared without a tolerance; 0.1 would come back as a slightly different double. The 1e15
    // and 2e15 used for coin and cost do not fit a float exactly, so those cases also show that
    // the members keep double precision.
    Json value;
    // Turns the member back into JSON, which lets numbers, strings, flags and lists share one
    // comparison.
    std::function<Json(const GameConfig&)> field;
};

// Every value is distinct from its neighbours, so a field read into the wrong member shows.
const FieldCase fieldCases[] = {
    {"/bG/fadeSpeed", 101.5, [](auto& c) { return c.bG.fadeSpeed; }},
    {"/bG/repeatFrequency", 102.5, [](auto& c) { return c.bG.repeatFrequency; }},
    {"/bG/bgs/1", "probe", [](auto& c) { return c.bG.bgs[1]; }},
    {"/captureData/rateUrl", "probe", [](auto& c) { return c.captureData.rateUrl; }},
    {"/captureData/shareLink", "probe", [](auto& c) { return c.captureData.shareLink; }},
    {"/captureData/hashTag", "probe", [](auto& c) { return c.captureData.hashTag; }},
    {"/offlineReward/claimRate", 103, [](auto& c) { return c.offlineReward.claimRate; }},
    {"/doubleSpeedData/totalMinus", 104, [](auto& c) { return c.doubleSpeedData.totalMinutes; }},
    {"/decorationData/decorations/2", "probe",
     [](auto& c) { return c.decorationData.decorations[2]; }},
    {"/settingData/enableMusic", "probe", [](auto& c) { return c.settingData.enableMusic; }},
    {"/settingData/disableMusic", "probe", [](auto& c) { return c.settingData.disableMusic; }},
    {"/settingData/enableSound", "probe", [](auto& c) { return c.settingData.enableSound; }},
    {"/settingData/disableSound", "probe", [](auto& c) { return c.settingData.disableSound; }},
    {"/settingData/enableNotification", "probe",
     [](auto& c) { return c.settingData.enableNotification; }},
    {"/settingData/disableNotification", "probe",
     [](auto& c) { return c.settingData.disableNotification; }},
    {"/catCollection/itemPerPage", 105, [](auto& c) { return c.catCollection.itemPerPage; }},
    {"/autoData/mergeUpdateRate", 106.5, [](auto& c) { return c.autoData.mergeUpdateRate; }},
    {"/autoData/mergeSpeed", 107.5, [](auto& c) { return c.autoData.mergeSpeed; }},
    {"/autoData/unboxUpdateRate", 108.5, [](auto& c) { return c.autoData.unboxUpdateRate; }},
    {"/autoData/workUpdateRate", 109.5, [](auto& c) { return c.autoData.workUpdateRate; }},
    {"/autoData/closePopupUpdateRate", 110.5,
     [](auto& c) { return c.autoData.closePopupUpdateRate; }},
    {"/levelData/levels/3/experienceRequire", 111,
     [](auto& c) { return c.levelData.levels[3].experienceRequire; }},
    {"/mapData/mapObjects/4/spaceId", 112, [](auto& c) { return c.mapData.mapObjects[4].spaceId; }},
    {"/mapData/mapObjects/4/position",
     {113.5, 114.5},
     [](auto& c) {
         // A vector has no direct JSON form here, so it is rebuilt as [x, y]. The two numbers
         // differ, so swapped axes would fail.
         auto p = c.mapData.mapObjects[4].position;
         return Json{p.x, p.y};
     }},
    {"/mapData/mapObjects/4/decorations",
     {3, 1},
     [](auto& c) {
         // Starts as an explicit array because a default Json is null, and a list that was read as
         // empty should show up as [] in the failure text. The order 3, 1 is not sorted, so a
         // reader that reordered the entries would fail.
         Json out = Json::array();
         for (auto d : c.mapData.mapObjects[4].decorations)
             out.push_back(static_cast<int>(d));
         return out;
     }},
    {"/catData/swapSpeed", 115.5, [](auto& c) { return c.catData.swapSpeed; }},
    {"/catData/minDist", 116.5, [](auto& c) { return c.catData.minDist; }},
    {"/catData/maxDist", 117.5, [](auto& c) { return c.catData.maxDist; }},
    {"/catData/cats/2/render", "probe", [](auto& c) { return c.catData.cats[2].render; }},
    {"/catData/cats/2/experience", 118, [](auto& c) { return c.catData.cats[2].experience; }},
    {"/catData/cats/2/coin", 1e15, [](auto& c) { return c.catData.cats[2].coin; }},
    {"/catData/cats/2/cost", 2e15, [](auto& c) { return c.catData.cats[2].cost; }},
    {"/catData/cats/2/name", "probe", [](auto& c) { return c.catData.cats[2].name; }},
    {"/catData/cats/2/catRequire", 119, [](auto& c) { return c.catData.cats[2].catRequire; }},
    {"/valueConfig/adsShowAt", 120, [](auto& c) { return c.valueConfig.adsShowAt; }},
    {"/valueConfig/enableGizmos", true, [](auto& c) { return c.valueConfig.enableGizmos; }},
    {"/valueConfig/rateCatChance", 121, [](auto& c) { return c.valueConfig.rateCatChance; }},
    {"/valueConfig/catOffset", 122.5, [](auto& c) { return c.valueConfig.catOffset; }},
    {"/valueConfig/swapRadius", 123.5, [](auto& c) { return c.valueConfig.swapRadius; }},
    {"/valueConfig/coinProduceTime", 124.5, [](auto& c) { return c.valueConfig.coinProduceTime; }},
    {"/valueConfig/catProduceTime", 125.5, [](auto& c) { return c.valueConfig.catProduceTime; }},
    {"/valueConfig/progressCatPerClick", 126.5,
     [](auto& c) { return c.valueConfig.progressCatPerClick; }},
    {"/valueConfig/experienceMaxLevelFill", 127.5,
     [](auto& c) { return c.valueConfig.experienceMaxLevelFill; }},
    {"/valueConfig/mapScaleSpeed", 128.5, [](auto& c) { return c.valueConfig.mapScaleSpeed; }},
    {"/valueConfig/mapMoveSpeed", 129.5, [](auto& c) { return c.valueConfig.mapMoveSpeed; }},
    {"/valueConfig/spaceDropOffset", 130.5, [](auto& c) { return c.valueConfig.spaceDropOffset; }},
    {"/valueConfig/shopCostFactor", 131.5, [](auto& c) { return c.valueConfig.shopCostFactor; }},
    {"/valueConfig/coinProducerDelay", 132.5,
     [](auto& c) { return c.valueConfig.coinProducerDelay; }},
    {"/valueConfig/coinMovingDuration", 133.5,
     [](auto& c) { return c.valueConfig.coinMovingDuration; }},
    {"/valueConfig/coinFadeQueue", 134.5, [](auto& c) { return c.valueConfig.coinFadeQueue; }},
    {"/valueConfig/coinFadeSpeed", 135.5, [](auto& c) { return c.valueConfig.coinFadeSpeed; }},
    {"/valueConfig/catEvolveScaleDuration", 136.5,
     [](auto& c) { return c.valueConfig.catEvolveScaleDuration; }},
    {"/valueConfig/catEvolveEase",
     {{"keys", {{{"time", 0}, {"value", 137.5}, {"inTangent", 0.5}, {"outTangent", 2}}}}},
     [](auto& c) {
         // The curve goes back through to_json and is compared whole, so the time, the value and
         // both tangents are covered by one case. An ordered_json object also compares its members
         // in order, so to_json has to write them in the order used above.
         Json curve;
         to_json(curve, c.valueConfig.catEvolveEase);
         return curve;
     }},
    {"/valueConfig/matchColor",
     {0.25, 0.5, 0.75, 1.0},
     [](auto& c) {
         // Four different channel values make any swap of channels visible.
         auto m = c.valueConfig.matchColor;
         return Json{m.r, m.g, m.b, m.a};
     }},
    {"/stringConfig/pattern", "probe", [](auto& c) { return c.stringConfig.pattern; }},
    {"/stringConfig/experience", "probe", [](auto& c) { return c.stringConfig.experience; }},
    {"/stringConfig/experienceMaxLevelLabel", "probe",
     [](auto& c) { return c.stringConfig.experienceMaxLevelLabel; }},
    {"/stringConfig/catLockedName", "probe", [](auto& c) { return c.stringConfig.catLockedName; }},
    {"/stringConfig/spinningCatName", "probe",
     [](auto& c) { return c.stringConfig.spinningCatName; }},
    {"/stringConfig/coinPerSeconds", "probe",
     [](auto& c) { return c.stringConfig.coinPerSeconds; }},
    {"/stringConfig/fullCat", "probe", [](auto& c) { return c.stringConfig.fullCat; }},
    {"/mapFilter/filters/1/filter", 138, [](auto& c) { return c.mapFilter.filters[1].filter; }},
    {"/mapFilter/filters/1/spaceScale", 139.5,
     [](auto& c) { return c.mapFilter.filters[1].spaceScale; }},
    {"/mapFilter/filters/1/coinMovingDistance", 140.5,
     [](auto& c) { return c.mapFilter.filters[1].coinMovingDistance; }},
    {"/mapFilter/filters/1/coinMovingOffset", 141.5,
     [](auto& c) { return c.mapFilter.filters[1].coinMovingOffset; }},
    {"/mapFilter/filters/1/x", 142.5, [](auto& c) { return c.mapFilter.filters[1].x; }},
    {"/mapFilter/filters/1/y", 143.5, [](auto& c) { return c.mapFilter.filters[1].y; }},
    {"/mapFilter/filters/1/size",
     {144.5, 145.5},
     [](auto& c) {
         auto s = c.mapFilter.filters[1].size;
         return Json{s.x, s.y};
     }},
    {"/renderData/spaceRenders/1/normal", "probe",
     [](auto& c) { return c.renderData.spaceRenders[1].normal; }},
    {"/renderData/spaceRenders/1/hint", "probe",
     [](auto& c) { return c.renderData.spaceRenders[1].hint; }},
    {"/archivementData/clearAVLabel", "probe",
     [](auto& c) { return c.achievementData.clearAchievementLabel; }},
    {"/archivementData/buyCat/name", "probe",
     [](auto& c) { return c.achievementData.buyCat.name; }},
    {"/archivementData/tapBox/description", "probe",
     [](auto& c) { return c.achievementData.tapBox.description; }},
    {"/archivementData/openBox/icon", "probe",
     [](auto& c) { return c.achievementData.openBox.icon; }},
    {"/archivementData/reachLevel/lockIcon", "probe",
     [](auto& c) { return c.achievementData.reachLevel.lockIcon; }},
    {"/archivementData/reachCat/archivements/1/requirement", 146,
     [](auto& c) { return c.achievementData.reachCat.achievements[1].requirement; }},
    {"/archivementData/fuseCat/archivements/1/reward", 147,
     [](auto& c) { return c.achievementData.fuseCat.achievements[1].reward; }},
};

// For each row, the value is written into a copy of the shipped JSON, the copy is parsed, and the
// member is compared with what was written. A mistyped pointer fails too: With would add a new
// entry beside the real one, and the member would not receive the value. Since one field changes
// per row, the text rows can share "probe".
TEST(GameConfigJson, ReadsEveryFieldUnderItsOwnName) {
    const Json shipped = ConfigTest::ShippedJson();
    for (const FieldCase& c : fieldCases) {
        SCOPED_TRACE(c.pointer);
        GameConfig config = ConfigTest::Parse(ConfigTest::With(shipped, c.pointer, c.value));
        // JSON numbers compare by value across integer and float types, so a 0 in the table equals
        // a 0.0 read from a float member.
        EXPECT_EQ(c.field(config), c.value);
    }
}

// One broken spot and the full error text expected for it. The text writes the place as a path, so
// the pointer /catData/cats/3/coin appears as catData.cats[3].coin.
struct ErrorCase {
    std::string pointer;
    std::optional<Json> value; // none removes the field
    std::string message;
};

// The rows cover a missing field and the wrong JSON type for each kind of value. Nothing is
// converted silently: 1.5 is not cut to 1, and the number 1 is not taken for true. 3000000000 and
// -3000000000 fit the JSON integer but lie outside -2147483648..2147483647, one past each end. A
// fixed-size list is reported as a whole, so a bad size[1] names size and not the element.
const ErrorCase errorCases[] = {
    {"/valueConfig/swapRadius", std::nullopt, "valueConfig.swapRadius: missing"},
    {"/catData/cats/3/coin", "lots", "catData.cats[3].coin: expected a number"},
    {"/archivementData/fuseCat", std::nullopt, "archivementData.fuseCat: missing"},
    {"/archivementData/tapBox", Json::array(), "archivementData.tapBox: expected an object"},
    {"/levelData/levels/2/experienceRequire", 1.5,
     "levelData.levels[2].experienceRequire: expected an integer"},
    {"/offlineReward/claimRate", 3000000000LL,
     "offlineReward.claimRate: expected a 32-bit integer"},
    {"/offlineReward/claimRate", -3000000000LL,
     "offlineReward.claimRate: expected a 32-bit integer"},
    {"/valueConfig/enableGizmos", 1, "valueConfig.enableGizmos: expected true or false"},
    {"/catData/cats/0/name", 7, "catData.cats[0].name: expected a string"},
    {"/bG/bgs", "bg/bg_0", "bG.bgs: expected a list"},
    {"/mapData/mapObjects/2/position", Json::array({1}),
     "mapData.mapObjects[2].position: expected [x, y]"},
    {"/mapData/mapObjects/2/decorations/0", "left",
     "mapData.mapObjects[2].decorations[0]: expected an integer"},
    {"/valueConfig/matchColor", Json::array({1, 0, 0}),
     "valueConfig.matchColor: expected [r, g, b, a]"},
    {"/mapFilter/filters/0/size/1", "big", "mapFilter.filters[0].size: expected [x, y]"},
    // No float holds it; the conversion alone would be undefined.
    {"/valueConfig/catProduceTime", 1e40,
     "valueConfig.catProduceTime: expected a 32-bit float, not 1e+40"},
};

TEST(GameConfigJson, NamesThePathOfAMissingOrMistypedField) {
    const Json shipped = ConfigTest::ShippedJson();
    for (const ErrorCase& c : errorCases) {
        SCOPED_TRACE(c.pointer);
        Json json = ConfigTest::With(shipped, c.pointer, c.value);
        // The try block sits inside the loop, so one row's error does not end the run. An
        // exception of another type is not caught here and fails the test.
        try {
            ConfigTest::Parse(json);
            // ADD_FAILURE records the failure and carries on, so the remaining rows are still
            // checked.
            ADD_FAILURE() << "no error";
        } catch (const ConfigJson::Error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// A curve is reported under its own path, without the key inside it: removing the time of keys[1]
// must still name valueConfig.catEvolveEase.
TEST(GameConfigJson, ABrokenCurveNamesItsPath) {
    Json json = ConfigTest::With(ConfigTest::ShippedJson(),
                                 "/valueConfig/catEvolveEase/keys/1/time", std::nullopt);
    try {
        ConfigTest::Parse(json);
        ADD_FAILURE() << "no error";
    } catch (const ConfigJson::Error& e) {
        // rfind with position 0 can match at the very start only, so a result of 0 means that the
        // message begins with this text. Whatever follows the prefix is left open, and is printed
        // on failure.
        EXPECT_EQ(std::string(e.what()).rfind("valueConfig.catEvolveEase: expected a curve", 0), 0u)
            << e.what();
    }
}

// Follows a damaged file through the real load path: the parse error must not escape from
// instance(), which returns null and leaves the error's text in the log behind the asset's name.
TEST(GameConfigJson, ADamagedAssetIsLoggedAndNotLoaded) {
    TestSupport::TempDir dir;
    Json json = ConfigTest::With(ConfigTest::ShippedJson(), "/catData/cats/3/coin", "lots");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before anything tries to load it.
    std::ofstream(dir.path() / "GameConfig.json") << json.dump();
    Engine::Resources::SetRoot(dir.path());
    // Resetting before the first instance() call makes it load from the new root instead of
    // returning a config kept from an earlier test. The root set just above has to outlive the
    // reset.
    Engine::Statics::ResetAll();

    EXPECT_EQ(GameConfig::instance(), nullptr);
    // Calling back() on an empty list is undefined, so the test must stop here if nothing was
    // logged.
    ASSERT_FALSE(Engine::Debug::Entries().empty());
    // The last entry is compared, so the damage report must be the final thing logged by the load.
    EXPECT_EQ(Engine::Debug::Entries().back().text,
              "Asset \"GameConfig\" is damaged: catData.cats[3].coin: expected a number");
    // Leaves no state from the damaged load for the tests that follow.
    Engine::Statics::ResetAll();
}

} // namespace
