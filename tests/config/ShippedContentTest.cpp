/*
 * Checks the shipped game data for balance and layout, beyond what validation asks for. The
 * fixture loads the real asset afresh for each test and drops it afterwards. The layout tests
 * repeat the board's placement arithmetic for each number of unlocked spaces from a new game to
 * the full board, using the scene sizes below. The others compare neighbouring kinds, prices,
 * levels and achievement steps.
 */
#include <algorithm>
#include <string>

#include <glm/common.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "config/GameConfigValidation.h"
#include "platform/Statics.h"

namespace {

// Scene geometry the layouts are made for, in world units (camera 10.8 x 19.2 at the origin).
constexpr float spaceWidth = 2.0f, spaceHeight = 1.5f; // a space's picture, local units
constexpr float catSize = 1.7f;                        // a cat's picture, local units
// The area that spaces and cats must stay inside, in world units.
constexpr float boardLeft = -5, boardRight = 5, boardBottom = -5, boardTop = 6.5f;
constexpr float rugCentreY = 0.5f, rugHalfHeight = 6; // the board base before its scale
// Start of the layout loops, and the number of spaces that need no level-up.
constexpr int newGameSpaces = 6;

class ShippedContent : public testing::Test {
  protected:
    void SetUp() override {
        Engine::Statics::ResetAll();
        Engine::Resources::SetRoot(PURRMERGE_SOURCE_ASSETS);
        config = GameConfig::instance();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use config
        // without a null check.
        ASSERT_NE(config, nullptr);
    }
    // Ends the life of the config that the pointer refers to; the next test fetches its own in
    // SetUp.
    void TearDown() override { Engine::Statics::ResetAll(); }

    // The layout the board picks for `unlocked` spaces.
    const GameConfig::Filter& LayoutFor(int unlocked) const {
        // Picks the highest threshold that does not exceed `unlocked`. With thresholds 6, 9 and
        // 12, a board of 10 spaces gets the layout for 9. If two thresholds are equal, the earlier
        // one stays.
        const GameConfig::Filter* chosen = nullptr;
        for (const auto& f : config->mapFilter.filters)
            if (f.filter <= unlocked && (!chosen || chosen->filter < f.filter)) chosen = &f;
        // Needs a layout with a threshold at or below `unlocked`. Callers start at 6, and
        // validation demands a threshold from 1 to 6.
        return *chosen;
    }

    int SpaceCount() const { return static_cast<int>(config->mapData.mapObjects.size()); }

    const GameConfig* config = nullptr;
};

TEST_F(ShippedContent, LoadsAndPassesValidation) {
    EXPECT_THAT(ValidateGameConfig(*config, ConfigTest::BoardTemplate), testing::IsEmpty());
}

TEST_F(ShippedContent, EveryLayoutKeepsSpacesAndCatsInsideTheBoardArea) {
    float catOffset = config->valueConfig.catOffset;
    for (int unlocked = newGameSpaces; unlocked <= SpaceCount(); ++unlocked) {
        const auto& f = LayoutFor(unlocked);
        for (int i = 0; i < unlocked; ++i) {
            SCOPED_TRACE(std::to_string(unlocked) + " unlocked, space " + std::to_string(i));
            glm::vec2 p = config->mapData.mapObjects[static_cast<size_t>(i)].position;
            // A layout scales the local position and then shifts it: with f.x = 1, a scale of 0.5
            // and p.x = 2, the space is centred on x = 2. Its half width shrinks by the same
            // scale, from 1 to 0.5.
            float x = f.x + f.size.x * p.x, y = f.y + f.size.y * p.y;
            EXPECT_GE(x - f.size.x * spaceWidth / 2, boardLeft);
            EXPECT_LE(x + f.size.x * spaceWidth / 2, boardRight);
            EXPECT_GE(y - f.size.y * spaceHeight / 2, boardBottom);
            // The top limit uses the cat, not the space: validation keeps catOffset at 0 or more,
            // so a cat reaches at least 0.85 above the centre, more than the 0.75 of the space.
            EXPECT_LE(y + f.size.y * (catOffset + catSize / 2), boardTop);
        }
    }
}

TEST_F(ShippedContent, TheRugCoversEverySpaceInUse) {
    for (int unlocked = newGameSpaces; unlocked <= SpaceCount(); ++unlocked) {
        const auto& f = LayoutFor(unlocked);
        // The rug grows from a fixed centre: at scale 0.5 it spans y from -2.5 to 3.5. Just the
        // vertical extent is checked.
        float half = rugHalfHeight * f.spaceScale;
        for (int i = 0; i < unlocked; ++i) {
            SCOPED_TRACE(std::to_string(unlocked) + " unlocked, space " + std::to_string(i));
            float y =
                f.y + f.size.y * config->mapData.mapObjects[static_cast<size_t>(i)].position.y;
            EXPECT_GE(y - f.size.y * spaceHeight / 2, rugCentreY - half);
            EXPECT_LE(y + f.size.y * spaceHeight / 2, rugCentreY + half);
        }
    }
}

TEST_F(ShippedContent, SpacesDoNotOverlap) {
    const auto& objects = config->mapData.mapObjects;
    for (size_t a = 0; a < objects.size(); ++a)
        for (size_t b = a + 1; b < objects.size(); ++b) {
            // Two equal rectangles are apart when their centres differ by a full width or a full
            // height. Centres (0, 0) and (2, 0.5) pass, as touching edges are allowed. Local units
            // are enough, since a layout scales positions and pictures alike.
            glm::vec2 d = glm::abs(objects[a].position - objects[b].position);
            EXPECT_TRUE(d.x >= spaceWidth || d.y >= spaceHeight) << a << " and " << b;
        }
}

TEST_F(ShippedContent, EveryKindIsWorthMoreThanTheOneBefore) {
    const auto& cats = config->catData.cats;
    EXPECT_EQ(cats.front().catRequire, 0);
    for (size_t k = 1; k < cats.size(); ++k) {
        SCOPED_TRACE(cats[k].name);
        EXPECT_GT(cats[k].coin, cats[k - 1].coin);
        EXPECT_GT(cats[k].cost, cats[k - 1].cost);
        EXPECT_GT(cats[k].experience, cats[k - 1].experience);
        // The shop never sells a kind the player has not reached.
        EXPECT_GT(cats[k].catRequire, static_cast<int32_t>(k));
        // Requirements may repeat between neighbours but must not fall.
        EXPECT_GE(cats[k].catRequire, cats[k - 1].catRequire);
    }
}

// Covers the listed cost, which must stay strictly below 1e12, and not a price raised by
// purchases.
TEST_F(ShippedContent, PricesStayInsideTheShortNumberFormat) {
    for (const auto& cat : config->catData.cats)
        EXPECT_LT(cat.cost, 1e12) << cat.name;
}

TEST_F(ShippedContent, EveryBoardSpaceCanBeUnlockedByLevels) {
    const auto& levels = config->levelData.levels;
    // Counts one level-up per extra space: a board of 20 would need 14.
    int levelUps = SpaceCount() - newGameSpaces;
    // Must stop the test on failure, because the iterator range below would otherwise run past the
    // end.
    ASSERT_GE(static_cast<int>(levels.size()), levelUps);
    // Stricter than validation, which accepts a requirement of 0.
    EXPECT_TRUE(std::all_of(levels.begin(), levels.begin() + levelUps,
                            [](const auto& level) { return level.experienceRequire > 0; }));
}

struct LadderCase {
    const char* name;
    const GameConfig::AchievementData::AchievementBase& entry;
    int32_t reachable; // the highest requirement the game can meet (0: no bound)
};

TEST_F(ShippedContent, AchievementLaddersRiseInFiveToEightReachableLevels) {
    const auto& av = config->achievementData;
    // Kinds count from 0, so the best one is the size minus one.
    const int32_t lastKind = static_cast<int32_t>(config->catData.cats.size()) - 1;
    const int32_t lastLevel = static_cast<int32_t>(config->levelData.levels.size());
    const LadderCase cases[] = {
        {"buyCat", av.buyCat, 0},
        {"fuseCat", av.fuseCat, 0},
        {"openBox", av.openBox, 0},
        {"tapBox", av.tapBox, 0},
        {"reachCat", av.reachCat, lastKind},      // compared with the best kind reached
        {"reachLevel", av.reachLevel, lastLevel}, // compared with the player's level
    };
    for (const LadderCase& c : cases) {
        const auto& levels = c.entry.achievements;
        EXPECT_GE(levels.size(), 5u) << c.name;
        EXPECT_LE(levels.size(), 8u) << c.name;
        for (size_t i = 1; i < levels.size(); ++i) {
            EXPECT_GT(levels[i].requirement, levels[i - 1].requirement) << c.name << " " << i;
            // Each step pays at least half as much again, so late claims stay worth it.
            EXPECT_GE(levels[i].reward, levels[i - 1].reward * 1.5) << c.name << " " << i;
        }
        // The size checks above do not stop the test, so an empty list can get here and back()
        // must be guarded. Testing the last step is enough, since requirements have to rise.
        if (c.reachable > 0 && !levels.empty()) {
            EXPECT_LE(levels.back().requirement, c.reachable) << c.name;
        }
    }
}

} // namespace
