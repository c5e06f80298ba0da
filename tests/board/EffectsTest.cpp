/*
 * Plays whole games through the test harness and checks two rewards on the board: the collector
 * effect, which flies to a target and then pays a cat's experience in slices, and the coin text,
 * which rises and fades above a cat that has just paid. The experience tests difference the
 * player's experience frame by frame and squeeze the gains into runs, so the pace of a payment can
 * be compared with a table. The coin tests find the active texts in the pool and compare place and
 * alpha with values worked out from the layout. GameConfig and GameData are global, so each test
 * builds its harness before it changes them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "board/CoinHandler.h"
#include "board/CollectorEffect.h"
#include "board/FloatingCoin.h"
#include "board/Map.h"
#include "board/Space.h"
#include "features/DoubleSpeed.h"
#include "foundation/Pool.h"
#include "foundation/String.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "shell/UI.h"
#include "state/GameData.h"
#include "support/GameHarness.h"

namespace {

// The experience gained in each frame, until `frames` frames have passed.
std::vector<int> Gains(TestSupport::GameHarness& game, int frames) {
    std::vector<int> gains;
    for (int i = 0; i < frames; ++i) {
        // The gain is a plain difference, so a level-up inside the frame, which takes experience
        // away, would spoil it; tests that use this play at the top level.
        int before = GameData::instance().experience;
        game.driver().Frames(1);
        gains.push_back(GameData::instance().experience - before);
    }
    return gains;
}

// Consecutive runs of equal nonzero gains: {gain, frames}.
std::vector<std::pair<int, int>> Steps(const std::vector<int>& gains) {
    std::vector<std::pair<int, int>> steps;
    for (int gain : gains) {
        // A frame without gain is dropped and does not end a run: gains 0, 16, 16, 0, 16 give the
        // single step {16, 3}.
        if (gain == 0) continue;
        if (!steps.empty() && steps.back().first == gain)
            ++steps.back().second;
        else
            steps.emplace_back(gain, 1);
    }
    return steps;
}

// At the top level nothing levels up, so every step shows in the experience.
void AtTopLevel() {
    // Levels count from zero, so the number of levels is one past the last index and no further
    // level is left to complete.
    GameData::instance().level =
        static_cast<int32_t>(GameConfig::instance()->levelData.levels.size());
}

// The harness is a member, so it exists before SetUp runs. The level is set before Start, so the
// game begins at the top level.
class Experience : public ::testing::Test {
  protected:
    void SetUp() override {
        AtTopLevel();
        game.Start();
    }
    // Takes an effect from the pool and sends it on a fixed path. The reference stays usable after
    // the effect has gone back, since the pool keeps the object and only switches it off; tests
    // rely on this to look at it afterwards.
    CollectorEffect& Fly(int32_t catId, int32_t fillFrameRate = 60) {
        auto* effect =
            Wenlo::Pool::GetPool<CollectorEffect>(Wenlo::PoolList::CollectorEffect, true);
        // Written before Show, so the rate is in place when the flight and the payment after it
        // begin.
        effect->fillFrameRate = fillFrameRate;
        effect->Show({0.0f, -2.0f, 0.0f}, {3.0f, 8.0f, 0.0f}, catId);
        return *effect;
    }
    TestSupport::GameHarness game;
};

// One payment: the experience of the cat, the rate that divides it into slices, and the runs of
// gains expected from it. An empty list means that nothing is ever paid.
struct StepCase {
    int32_t experience;
    int32_t fillFrameRate;
    std::vector<std::pair<int, int>> steps;
};

class ExperienceSteps : public Experience, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ExperienceSteps, PaidOneSlicePerFrameRoundedUpToWholeSlices) {
    // The fixture has already started the game, so this changes a running game; it must come
    // before Fly, which sends the effect off for this cat.
    GameConfig::instance()->catData.cats[7].experience = GetParam().experience;
    Fly(7, GetParam().fillFrameRate);
    // 1200 frames are 20 seconds, enough for the flight and for the longest payment in the table,
    // 100 frames.
    EXPECT_EQ(Steps(Gains(game, 1200)), GetParam().steps);
}

// The slice is the experience divided by the rate, rounded down but at least 1, and the number of
// slices is rounded up. So 1000 at 60 gives slices of 16 and 63 of them, 1008 in all; 121 at 60
// gives 61 slices of 2, which is 122. 45 at 120 would round down to 0 and is paid as 45 slices of
// 1. Zero and negative experience pay nothing.
INSTANTIATE_TEST_SUITE_P(Board, ExperienceSteps,
                         ::testing::Values(StepCase{100, 60, {{1, 100}}},
                                           StepCase{1000, 60, {{16, 63}}},
                                           StepCase{45, 30, {{1, 45}}}, StepCase{45, 45, {{1, 45}}},
                                           StepCase{45, 120, {{1, 45}}},
                                           StepCase{121, 60, {{2, 61}}}, StepCase{0, 60, {}},
                                           StepCase{-5, 60, {}}));

TEST_F(Experience, FliesForItsDurationThenPays) {
    CollectorEffect& effect = Fly(0);
    const glm::vec3 start{0.0f, -2.0f, 0.0f}, target{3.0f, 8.0f, 0.0f};
    const float frame = 1.0f / 60.0f;
    int frames = 0;
    bool halfway = false;
    // The first gain marks the arrival. The limit of 600 frames ends the loop if no payment comes,
    // and the upper bound on the elapsed time then reports it.
    while (GameData::instance().experience == 0 && frames < 600) {
        game.driver().Frames(1);
        ++frames;
        // Checked once, in the first frame at or past half the duration.
        if (!halfway && static_cast<float>(frames) * frame >= effect.duration * 0.5f) {
            halfway = true;
            glm::vec3 at = effect.transform().position();
            // The path climbs 10 units, from -2 to 8, so its middle is 5 above the start; one unit
            // either way leaves room for the frame's length.
            EXPECT_GT(at.y, start.y + 4.0f);
            EXPECT_LT(at.y, start.y + 6.0f);
            // Equal shares of the way in x and y mean that the effect is on the straight line
            // between start and target.
            EXPECT_NEAR((at.x - start.x) / (target.x - start.x),
                        (at.y - start.y) / (target.y - start.y), 1e-4f);
        }
    }
    const float elapsed = static_cast<float>(frames) * frame;
    // Time is only seen in whole frames, so the payment may show up to one frame after the
    // duration; the small margin absorbs float rounding.
    EXPECT_GE(elapsed, effect.duration - 1e-4f);
    EXPECT_LE(elapsed, effect.duration + frame + 1e-4f);
    EXPECT_NEAR(effect.transform().position().x, target.x, 1e-5f);
    EXPECT_NEAR(effect.transform().position().y, target.y, 1e-5f);
}

TEST_F(Experience, GoesBackToThePoolWhenItsParticlesHaveFaded) {
    game.driver().Seconds(1.0f); // past the start's offline check, a sequence of its own
    // The count before the flight is the baseline: once the effect is back in the pool, no
    // sequence of its own may be left running.
    const size_t sequences = game.driver().scene().coroutines().running();
    CollectorEffect& effect = Fly(0);
    game.driver().Seconds(effect.duration + 0.1f);
    // The payment has begun by now, but the object must stay active until its particles are gone;
    // a second later it is off.
    EXPECT_TRUE(effect.gameObject().activeSelf());
    game.driver().Seconds(1.0f);
    EXPECT_FALSE(effect.gameObject().activeSelf());
    EXPECT_EQ(game.driver().scene().coroutines().running(), sequences);
}

TEST_F(Experience, KeepsPayingWhenItsOwnObjectIsSwitchedOffEarly) {
    game.driver().Seconds(1.0f); // past the start's offline check, a sequence of its own
    const size_t sequences = game.driver().scene().coroutines().running();
    CollectorEffect& effect = Fly(9);
    game.driver().Frames(3);
    // Three frames in, the effect is still on its way and has paid nothing. The full amount must
    // arrive all the same, so flight and payment cannot depend on this object being active.
    effect.gameObject().SetActive(false);
    game.driver().Seconds(4.0f);
    EXPECT_EQ(GameData::instance().experience, GameConfig::instance()->catData.cats[9].experience);
    EXPECT_FALSE(effect.gameObject().activeSelf());
    EXPECT_EQ(game.driver().scene().coroutines().running(), sequences);
}

// Each merge pays 100 in slices of 1. A frame with a gain of 2 therefore holds a slice from both
// payments, and more than 50 such frames show that they overlap and that neither waits for the
// other. The total of 200 shows that no slice is lost.
TEST(ExperienceMerges, TwoInQuickSuccessionInterleaveTheirPayments) {
    TestSupport::GameHarness game;
    AtTopLevel();
    GameData::instance().unlockedCat = 12; // no new-kind pop-up over the board
    game.Seed({{0, 9, true, false}, {1, 9, true, false}, {2, 9, true, false}, {3, 9, true, false}});
    game.Start();
    game.Drag(0, 1);
    game.Drag(2, 3);
    std::vector<int> gains = Gains(game, 400);
    EXPECT_EQ(*std::max_element(gains.begin(), gains.end()), 2);
    EXPECT_GT(std::count(gains.begin(), gains.end(), 2), 50);
    EXPECT_EQ(GameData::instance().experience, 200);
}

TEST(ExperienceLevel, APaymentThatCompletesALevelLevelsUpInThatFrame) {
    TestSupport::GameHarness game;
    GameData::instance().experience = 10; // of 15
    game.Seed({{0, 3, true, false}, {1, 3, true, false}});
    game.Start();
    game.Drag(0, 1);
    std::vector<std::pair<int, int>> seen; // (level, experience) after each change
    for (int i = 0; i < 200; ++i) {
        game.driver().Frames(1);
        std::pair<int, int> now{GameData::instance().level, GameData::instance().experience};
        // Only changes are kept, so the flight and the pauses add no entries; the first one is
        // compared with the starting pair {0, 10}.
        if (seen.empty() ? now != std::pair{0, 10} : now != seen.back()) seen.push_back(now);
    }
    // Seven points are paid one by one. The fifth brings 10 to 15, which completes the level, so
    // that frame already reads {1, 0} and {0, 15} is never seen. The last two points count towards
    // the new level.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{
                        {0, 11}, {0, 12}, {0, 13}, {0, 14}, {1, 0}, {1, 1}, {1, 2}}));
    // A new game has six spaces; the level adds the seventh, whose index is 6.
    EXPECT_EQ(GameData::instance().unlockedSpace, 7);
    EXPECT_TRUE(game.space(6).gameObject().activeSelf());
}

// The parameter is the number of unlocked spaces, which selects the layout, so the same rise is
// checked at two board scales.
class Coin : public ::testing::TestWithParam<int32_t> {};

std::vector<FloatingCoin*> ActiveCoins() {
    Wenlo::Pool& pool = *Wenlo::Pool::instance();
    std::vector<FloatingCoin*> coins;
    // The holder maps the pool's name to its place in the list. Empty slots and copies waiting in
    // the pool are passed over, so only texts now on show are returned.
    for (const auto& copy : pool.poolList[static_cast<size_t>(pool.poolHolder.at("Coin"))])
        if (copy && copy->activeSelf()) coins.push_back(copy->GetComponent<FloatingCoin>());
    return coins;
}

// Eighth-second frames over a one-second rise: t goes up by exactly 1/8 per step.
TEST_P(Coin, RisesFromBesideTheSpaceFadesInTheLastQuarterAndVanishes) {
    // An eighth is exact in binary, so the steps add up without rounding error and the rise
    // reaches 1 in exactly eight of them.
    TestSupport::GameHarness game(0.125f);
    GameConfig::instance()->valueConfig.coinMovingDuration = 1.0f;
    GameData::instance().unlockedSpace = GetParam();
    game.Seed({{0, 5, true, false}});
    game.Start();
    // Applies the layout at once and returns it, so no scaling is still under way when positions
    // are compared below.
    const GameConfig::Filter layout = game.map().RefreshMapSize(true);
    // Stops right after the frame in which the cat pays; the step numbers below count from there.
    while (GameData::instance().coin() == 0)
        game.driver().Frames(1);
    ASSERT_EQ(ActiveCoins().size(), 1u);
    FloatingCoin& coin = *ActiveCoins()[0];
    // The texts are children of this layer, so expected positions have to be converted from world
    // space into its local space.
    Engine::Transform& layer = CoinHandler::instance->transform();
    EXPECT_EQ(coin.transform().parent(), &layer);
    EXPECT_EQ(coin.displayer->text(), "52,0") << "kind 5 pays 52";
    EXPECT_EQ(coin.transform().localScale(), glm::vec3(layout.size, 0.0f));

    // Above the cat's head, centred on its space, at the board's scale.
    const glm::vec3 above =
        game.space(0).transform().position() + glm::vec3(0.0f, 1.2f * layout.size.y, 0.0f);
    const glm::vec3 start = layer.InverseTransformPoint(above);
    // The payment frame ran the first two steps (t = 0.25); six more reach the top.
    const std::map<int, float> alpha{{0, 1.0f}, {1, 1.0f},    {2, 1.0f},  {3, 1.0f},
                                     {4, 1.0f}, {5, 0.6875f}, {6, 0.375f}};
    // The text stays opaque up to t = 0.75, at step 4, and then loses 0.3125 per step: 0.6875 at t
    // = 0.875 and 0.375 at t = 1. It does not fade to zero; it is still partly visible at the top
    // and is switched off a frame later.
    for (int step = 0; step <= 6; ++step) {
        float t = std::min(0.25f + 0.125f * static_cast<float>(step), 1.0f);
        glm::vec3 local = coin.transform().localPosition();
        EXPECT_NEAR(local.x, start.x, 1e-3f) << step;
        EXPECT_NEAR(local.y, start.y + layout.coinMovingDistance * t, 1e-3f) << step;
        EXPECT_NEAR(coin.displayer->color.a, alpha.at(step), 1e-5f) << step;
        EXPECT_NEAR(coin.render->color.a, alpha.at(step), 1e-5f) << step;
        // The red channel has to fall along with the alpha, not the alpha alone.
        EXPECT_NEAR(coin.render->color.r, alpha.at(step), 1e-5f) << step;
        EXPECT_TRUE(coin.gameObject().activeSelf()) << step;
        // Leaves before another frame runs, so that the frame in which the text vanishes is
        // checked on its own after the loop.
        if (step == 6) break;
        game.driver().Frames(1);
    }
    game.driver().Frames(1);
    EXPECT_FALSE(coin.gameObject().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Board, Coin, ::testing::Values(6, 13));

// Under double speed a cat pays every half cycle, faster than its amount rises: the newer
// amount takes the older one's place, and the older one's rise does not go on in the pool.
TEST(CoinUnderDoubleSpeed, OneCatNeverShowsTwoAmountsAtOnce) {
    TestSupport::GameHarness game;
    game.Seed({{0, 5, true, false}, {1, 5, true, false}});
    game.Start();
    DoubleSpeed::Data::instance().StartDoubleSpeed();
    // Guards the limit below: without any payment no text would appear and the test would prove
    // nothing.
    const double before = GameData::instance().coin();
    size_t most = 0;
    for (int frame = 0; frame < 600; ++frame) {
        game.driver().Frames(1);
        most = std::max(most, ActiveCoins().size());
        // A text still active must also be visible, so none may linger fully faded.
        for (FloatingCoin* coin : ActiveCoins())
            EXPECT_GT(coin->displayer->color.a, 0.0f) << "frame " << frame;
    }
    EXPECT_GT(GameData::instance().coin(), before);
    EXPECT_LE(most, 2u) << "one amount per cat";
}

// The text that an amount takes the place of goes back to the pool and is shown again at once
// for the new amount: it rises from the start at the usual pace (two steps in the payment's
// frame, one in each frame after), not faster for having risen before.
TEST(CoinUnderDoubleSpeed, ATextShownAgainAtOnceRisesAtTheUsualPace) {
    TestSupport::GameHarness game(0.125f);
    GameConfig::instance()->valueConfig.coinMovingDuration = 1.0f;
    game.Seed({{0, 5, true, false}});
    game.Start();
    const GameConfig::Filter layout = game.map().RefreshMapSize(true);
    DoubleSpeed::Data::instance().StartDoubleSpeed();
    while (ActiveCoins().empty())
        game.driver().Frames(1);
    Engine::Transform& layer = CoinHandler::instance->transform();
    const float start = layer
                            .InverseTransformPoint(game.space(0).transform().position() +
                                                   glm::vec3(0.0f, 1.2f * layout.size.y, 0.0f))
                            .y;
    // Paid every half second, four frames, while a rise takes eight.
    std::vector<float> rises;
    for (int frame = 0; frame < 12; ++frame) {
        // Exactly one text in every frame: the old one is gone in the same frame in which its
        // successor appears.
        ASSERT_EQ(ActiveCoins().size(), 1u) << "frame " << frame;
        const float y = ActiveCoins()[0]->transform().localPosition().y;
        // The height is turned into a share of the whole rise and rounded to thousandths, so that
        // the list can be compared exactly in spite of float error.
        rises.push_back(std::round((y - start) / layout.coinMovingDistance * 1000.0f) / 1000.0f);
        game.driver().Frames(1);
    }
    // Each payment starts again at 0.25, the two steps of its own frame, and is replaced after
    // 0.625, before the rise is complete.
    EXPECT_EQ(rises, (std::vector<float>{0.25f, 0.375f, 0.5f, 0.625f, 0.25f, 0.375f, 0.5f, 0.625f,
                                         0.25f, 0.375f, 0.5f, 0.625f}));
}

// On every layout, as the board grows denser, a coin text rises from above its cat's head and
// ends its rise below the face of the cat in the row above.
TEST(CoinLayout, EveryLayoutKeepsTheRiseBetweenItsCatAndTheRowAbove) {
    for (int32_t unlocked : {6, 7, 10, 13, 17, 21, TestSupport::GameHarness::Spaces()}) {
        TestSupport::GameHarness game;
        GameData::instance().unlockedSpace = unlocked;
        game.Start();
        const GameConfig::Filter layout = game.map().RefreshMapSize(true);
        Engine::Transform& layer = CoinHandler::instance->transform();
        auto onLayer = [&](int mapId) {
            return layer.InverseTransformPoint(game.space(mapId).transform().position());
        };
        // Half the text's height, scaled by the layout as the text is. Taken from the text's
        // position it gives the lower edge, added to it the upper one.
        const float halfHeight = 0.5f * 52.0f * layout.size.y;
        const float start = layer
                                .InverseTransformPoint(game.space(0).transform().position() +
                                                       glm::vec3(0.0f, 1.2f * layout.size.y, 0.0f))
                                .y;
        int pairs = 0;
        for (int32_t below = 0; below < unlocked; ++below)
            for (int32_t above = 0; above < unlocked; ++above) {
                const glm::vec3 own = onLayer(below), up = onLayer(above);
                // Same column within one unit, and higher up.
                const bool rowAbove = std::abs(own.x - up.x) < 1.0f && up.y > own.y;
                // Spaces 0 and 2 are one row apart in the same column, so their distance, with a
                // unit to spare, rejects spaces two or more rows up.
                if (!rowAbove || up.y - own.y > onLayer(0).y - onLayer(2).y + 1.0f) continue;
                ++pairs;
                // The start lies equally far above each cat, so the offset measured on space 0
                // serves for all of them.
                const float offset = start - onLayer(0).y;
                EXPECT_GT(offset - halfHeight, 0.0f) << unlocked << ": starts over its own cat";
                EXPECT_LT(own.y + offset + layout.coinMovingDistance + halfHeight, up.y)
                    << unlocked << " spaces: the text from space " << below
                    << " ends over the face of the cat on space " << above;
            }
        // If the filter above let no pair through, the checks in the loop would pass without
        // having run.
        EXPECT_GT(pairs, 0) << unlocked;
    }
}

} // namespace
