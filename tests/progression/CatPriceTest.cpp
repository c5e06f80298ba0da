/*
 * Checks the shop price of a cat kind: its base cost, raised by a share of that base for each
 * purchase, with the purchase counts stored in PlayerPrefs.
 */
#include <gtest/gtest.h>

#include "config/GameConfig.h"
#include "foundation/PlayerPrefs.h"
#include "support/AssetEdit.h"
#include "support/GameHarness.h"

namespace {

struct PriceCase {
    double base;
    float factor;
    int32_t bought;
    double price;
};

// The price is base * (1 + factor * bought), so it grows in equal steps: 100 at 0.5 after four
// purchases is 300. An exact 2.5 becomes 3, where rounding to even would give 2.
TEST(CatPrice, GrowsByTheFactorOfTheBasePerPurchaseRoundedHalfAway) {
    const PriceCase cases[] = {
        {100, 0.5f, 0, 100}, // the first purchase pays the base price
        {100, 0.5f, 1, 150}, // the second
        {100, 0.5f, 4, 300}, // the fifth
        {1, 0.5f, 3, 3},     // exactly 2.5
        {1, 0.5f, 2, 2},     // exactly 2
        {20, 0.3f, 5, 50},   // the shipped factor
    };
    for (const PriceCase& c : cases) {
        TestSupport::GameHarness game;
        TestSupport::EditAsset(game.folders(), "GameConfig", [&](nlohmann::ordered_json& json) {
            json["valueConfig"]["shopCostFactor"] = c.factor;
        });
        // A copy, so the case's base price leaves the config alone. The count is read from the key
        // "2", matching the index given to GetCost.
        GameConfig::Cat kind = GameConfig::instance()->catData.cats[2];
        kind.cost = c.base;
        Wenlo::PlayerPrefs::SetInt("2", c.bought);
        EXPECT_EQ(kind.GetCost(2), c.price) << c.base << " " << c.factor << " " << c.bought;
    }
}

TEST(CatPrice, PurchaseCountsAreKeptPerKindUnderTheKindIndex) {
    TestSupport::GameHarness game;
    TestSupport::EditAsset(game.folders(), "GameConfig", [](nlohmann::ordered_json& json) {
        json["valueConfig"]["shopCostFactor"] = 0.5;
        json["catData"]["cats"][0]["cost"] = 100;
        json["catData"]["cats"][1]["cost"] = 100;
    });
    const auto& cats = GameConfig::instance()->catData.cats;
    EXPECT_FALSE(Wenlo::PlayerPrefs::HasKey("0"));
    // Two purchases make 100 * (1 + 0.5 * 2) = 200, one makes 150.
    cats[0].IncreaseCost(0);
    cats[0].IncreaseCost(0);
    cats[1].IncreaseCost(1);
    EXPECT_EQ(Wenlo::PlayerPrefs::GetInt("0", 0), 2);
    EXPECT_EQ(Wenlo::PlayerPrefs::GetInt("1", 0), 1);
    EXPECT_EQ(cats[0].GetCost(0), 200);
    EXPECT_EQ(cats[1].GetCost(1), 150);
    // The index picks the count; the record only brings its base price.
    EXPECT_EQ(cats[1].GetCost(0), 200);
}

} // namespace
