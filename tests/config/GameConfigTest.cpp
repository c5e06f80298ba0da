/*
 * Covers the small helpers on GameConfig's nested types: the Filter constructor, its text form,
 * and how a map object finds its picture through the shared config.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "config/GameConfig.h"
#include "platform/Statics.h"
#include "support/TempDir.h"

namespace {

using Filter = GameConfig::Filter;

TEST(GameConfigFilter, ConstructorLeavesTheOtherFloatsAtZero) {
    Filter f(7, 2, -3, {0.5f, 0.75f});
    EXPECT_EQ(f.filter, 7);
    EXPECT_EQ(f.x, 2.0f);
    EXPECT_EQ(f.y, -3.0f);
    EXPECT_EQ(f.size, glm::vec2(0.5f, 0.75f));
    EXPECT_EQ(f.spaceScale, 0.0f);
    EXPECT_EQ(f.coinMovingDistance, 0.0f);
    EXPECT_EQ(f.coinMovingOffset, 0.0f);
}

TEST(GameConfigFilter, TextForm) {
    // The text has no y: the 0 passed here does not show up.
    EXPECT_EQ(Filter(3, 1, 0, {1, 1}).ToString(),
              "filter: 3, cmd: 0, cmo: 0,  x: 1, size (1.00, 1.00)");
    Filter f;
    f.filter = 21;
    f.coinMovingDistance = 0.85f;
    f.coinMovingOffset = 0.35f;
    f.x = -1.564f;
    f.size = {0.957f, 1.1f};
    // Size is rounded to two decimals, so 0.957 becomes 0.96, while x keeps its third decimal.
    EXPECT_EQ(f.ToString(), "filter: 21, cmd: 0.85, cmo: 0.35,  x: -1.564, size (0.96, 1.10)");
}

TEST(GameConfigMapObject, RenderIsTheNormalPictureOfItsSpaceLook) {
    TestSupport::TempDir dir;
    auto json = ConfigTest::ShippedJson();
    json = ConfigTest::With(json, "/renderData/spaceRenders/1/normal", "board/space_moss");
    // Objects 0 and 1 get looks 1 and 0, so using the object's own index instead of its spaceId
    // would return the wrong picture.
    json = ConfigTest::With(json, "/mapData/mapObjects/0/spaceId", 1);
    json = ConfigTest::With(json, "/mapData/mapObjects/1/spaceId", 0);
    std::ofstream(dir.path() / "GameConfig.json") << json.dump();
    Engine::Statics::ResetAll();
    Engine::Resources::SetRoot(dir.path());

    // This reference points into the shared config, so it must not be used after the ResetAll
    // below.
    const auto& objects = GameConfig::instance()->mapData.mapObjects;
    EXPECT_EQ(objects[0].Render(), "board/space_moss");
    EXPECT_EQ(objects[1].Render(), "board/space_0");
    Engine::Statics::ResetAll();
}

} // namespace
