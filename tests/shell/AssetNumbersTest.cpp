#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "shell/AssetNumbers.h"

namespace {

using Json = nlohmann::ordered_json;

std::set<std::string> RangedAssets() {
    std::set<std::string> assets;
    for (const NumberRange& range : AssetNumberRanges())
        assets.insert(std::string(range.asset));
    return assets;
}

Json Shipped(const std::string& asset) {
    std::ifstream in(std::string(PURRMERGE_SOURCE_ASSETS) + "/" + asset + ".json");
    return Json::parse(in);
}

// Every number leaf of json, as a JSON pointer.
void EachLeaf(const Json& json, const Json::json_pointer& at,
              std::vector<Json::json_pointer>& leaves) {
    if (json.is_object())
        for (const auto& [key, value] : json.items())
            EachLeaf(value, at / key, leaves);
    else if (json.is_array())
        for (size_t i = 0; i < json.size(); ++i)
            EachLeaf(json[i], at / i, leaves);
    else if (json.is_number())
        leaves.push_back(at);
}

TEST(AssetNumbers, EveryNumberOfTheShippedAssetsHasARangeAndIsWithinIt) {
    for (const std::string& asset : {"AdMob", "Audio", "CipherSettings", "Device", "GameConfig",
                                     "Monetization", "Pool", "SampleAds", "VideoAds"}) {
        SCOPED_TRACE(asset);
        const Json json = Shipped(asset);
        EXPECT_EQ(NumbersWithoutRange(asset, json), std::vector<std::string>{});
        EXPECT_EQ(CheckAssetNumbers(asset, json), std::vector<std::string>{});
    }
}

// Each number of each shipped asset set, one at a time, to values that no tuning means: each
// is refused with one line naming the field. (A price or reward below 0 is refused too: see
// the start-up tests.)
TEST(AssetNumbers, EveryNumberSetFarOutsideItsRangeIsRefusedWithItsField) {
    int tried = 0, refused = 0;
    for (const std::string& asset : RangedAssets()) {
        const Json shipped = Shipped(asset);
        std::vector<Json::json_pointer> leaves;
        EachLeaf(shipped, Json::json_pointer(), leaves);
        for (const Json::json_pointer& leaf : leaves) {
            for (double value : {-1e308, 1e308, 1e16}) {
                Json changed = shipped;
                changed[leaf] = value;
                std::vector<std::string> lines = CheckAssetNumbers(asset, changed);
                ++tried;
                if (lines.size() == 1 && lines[0].find(" is outside ") != std::string::npos)
                    ++refused;
                else
                    ADD_FAILURE() << asset << leaf.to_string() << " = " << value << " taken";
            }
        }
    }
    EXPECT_GT(tried, 1000);
    EXPECT_EQ(refused, tried);
}

} // namespace
