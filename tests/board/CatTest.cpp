/*
 * Tests what becomes of a cat on the board when its box is opened, when it merges, evolves or is
 * disposed of. Each test seeds cat records, starts the game and acts on it, by pointer or by a
 * direct call, and then compares the Cat object with the record kept for it in GameData, since the
 * two must agree. Effects are looked up among the pool's active copies, and sounds are counted by
 * the driver.
 */
#include <gtest/gtest.h>

#include "board/Cat.h"
#include "board/Map.h"
#include "board/Space.h"
#include "features/Spinner.h"
#include "foundation/Array.h"
#include "foundation/Pool.h"
#include "platform/Scene.h"
#include "shell/UI.h"
#include "state/AchievementData.h"
#include "state/GameData.h"
#include "support/GameHarness.h"

namespace {

using List = std::vector<CatRecord>;

// A missing popup and an inactive one both count as not shown.
bool NewCatPopupShown(TestSupport::GameHarness& game) {
    Engine::GameObject* popup = game.driver().scene().Find("NewCatPopup");
    return popup && popup->activeSelf();
}

// The kind's name leads through poolHolder to an index in poolList. Inactive copies stay in that
// list between uses, so they are passed over, as are empty entries; an effect counts only while it
// is active.
std::vector<Engine::GameObject*> ActiveCopies(const char* kind) {
    Wenlo::Pool& pool = *Wenlo::Pool::instance();
    std::vector<Engine::GameObject*> active;
    for (const auto& copy : pool.poolList[static_cast<size_t>(pool.poolHolder.at(kind))])
        if (copy && copy->activeSelf()) active.push_back(copy.get());
    return active;
}

// A pooled effect placed at the cat, as large as the cat is in the world.
void ExpectEffectAt(const char* kind, const Engine::Transform& cat) {
    std::vector<Engine::GameObject*> effects = ActiveCopies(kind);
    // Guards effects[0] below. An ASSERT leaves only this helper, so the calling test goes on
    // after a failure here.
    ASSERT_EQ(effects.size(), 1u) << kind;
    const Engine::Transform& effect = effects[0]->transform();
    EXPECT_EQ(effect.position(), cat.position()) << kind;
    EXPECT_EQ(effect.localScale(), cat.lossyScale()) << kind;
}

// One closed box and the way it is opened. The record {2, 3, false, false} is a plain box on space
// 2 with kind 3 inside; the third field tells an opened cat, the fourth a surprise box.
struct OpenCase {
    const char* name;
    CatRecord box;
    bool byPress; // else ForceUnbox, as auto play opens boxes
};

class Open : public ::testing::TestWithParam<OpenCase> {};

TEST_P(Open, ShowsTheKindInsideAndCountsOneOpenedBox) {
    TestSupport::GameHarness game;
    const CatRecord box = GetParam().box;
    game.Seed({box});
    game.Start();
    Cat* cat = game.catOn(box.mapId);
    EXPECT_EQ(cat->box->activeSelf(), !box.isSurpriseBox);
    EXPECT_EQ(cat->surpriseBox->activeSelf(), box.isSurpriseBox);
    EXPECT_FALSE(cat->cat->activeSelf());
    // Only the press is sent, without a release, so the box must open on the press itself.
    if (GetParam().byPress)
        game.driver().PressWorld(glm::vec2(cat->transform().position()));
    else
        cat->ForceUnbox();
    // Opening keeps the space and the kind, sets the opened mark and clears the surprise mark: {1,
    // 2, false, true} becomes {1, 2, true, false}.
    const CatRecord opened(box.mapId, box.catId, true, false);
    // The pointer is still down after a press, yet the press that opened the box must not also
    // start a drag of the cat.
    EXPECT_FALSE(cat->isDrag);
    EXPECT_EQ(cat->data, opened);
    EXPECT_FALSE(cat->box->activeSelf());
    EXPECT_FALSE(cat->surpriseBox->activeSelf());
    EXPECT_TRUE(cat->cat->activeSelf());
    EXPECT_EQ(cat->spriteRenderer->sprite,
              GameConfig::instance()->catData.cats[static_cast<size_t>(box.catId)].render);
    EXPECT_EQ(GameData::instance().catDatas, List{opened});
    EXPECT_EQ(AchievementData::instance().openBoxProgress(), 1);
    EXPECT_EQ(game.driver().CountSound("openbox"), 1);
    ExpectEffectAt("Box", cat->transform());
}

// The surprise box appears only as a forced case, because a press hands it to the spinner instead;
// the next test covers that.
INSTANTIATE_TEST_SUITE_P(Board, Open,
                         ::testing::Values(OpenCase{"PressedBox", {2, 3, false, false}, true},
                                           OpenCase{"ForcedBox", {2, 3, false, false}, false},
                                           OpenCase{
                                               "ForcedSurpriseBox", {1, 2, false, true}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Cat, PressingASurpriseBoxHandsItToTheSpinner) {
    TestSupport::GameHarness game;
    game.Seed({{1, 2, false, true}});
    game.Start();
    Cat* box = game.catOn(1);
    game.driver().PressWorld(glm::vec2(box->transform().position()));
    EXPECT_FALSE(box->isDrag);
    EXPECT_EQ(game.catOn(1), box);
    ASSERT_TRUE(Spinner::instance->isSpinning());
    // The spinner refers to the very box that was pressed, which keeps its space and its closed
    // record while the spin runs.
    EXPECT_EQ(Spinner::instance->surpriseCat.get(), box);
    EXPECT_FALSE(box->Unboxed()) << "the spin decides first";
    EXPECT_EQ(GameData::instance().catDatas, (List{{1, 2, false, true}}));
}

TEST(Cat, FirstMergeIntoANewKindShowsThePopupOnce) {
    TestSupport::GameHarness game;
    // With kind 4 as the highest unlocked, the first merge into kind 5 is new and the second is
    // not; the four cats seeded below make these two merges.
    GameData::instance().unlockedCat = 4;
    game.Seed({{0, 4, true, false}, {1, 4, true, false}, {2, 4, true, false}, {3, 4, true, false}});
    game.Start();
    game.Drag(0, 1);
    EXPECT_EQ(game.catOn(1)->data, CatRecord(1, 5, true, false));
    EXPECT_EQ(game.catOn(1)->spriteRenderer->sprite,
              GameConfig::instance()->catData.cats[5].render);
    EXPECT_EQ(GameData::instance().unlockedCat, 5);
    EXPECT_TRUE(NewCatPopupShown(game));
    EXPECT_EQ(game.driver().CountSound("newthing"), 1);
    EXPECT_EQ(AchievementData::instance().fuseCatProgress(), 1);
    // The popup has to be closed here, or the check after the second merge could not tell a popup
    // left open from one opened again.
    ASSERT_TRUE(game.Click("NewCatOkButton"));
    EXPECT_FALSE(NewCatPopupShown(game));

    game.Drag(2, 3);
    EXPECT_EQ(game.catOn(3)->data, CatRecord(3, 5, true, false));
    EXPECT_FALSE(NewCatPopupShown(game));
    // The count runs over the whole test, so 1 here means that the second merge added none.
    EXPECT_EQ(game.driver().CountSound("newthing"), 1);
    EXPECT_EQ(GameData::instance().unlockedCat, 5);
    EXPECT_EQ(AchievementData::instance().fuseCatProgress(), 2);
}

TEST(Cat, AMergePaysTheExperienceOfTheKindBeforeIt) {
    TestSupport::GameHarness game;
    game.Seed({{0, 4, true, false}, {1, 4, true, false}});
    game.Start();
    Engine::Transform& staying = game.catOn(1)->transform();
    // Taken before the merge, because an evolving cat starts again from scale 0, while the effect
    // is expected at the cat's full size.
    const glm::vec3 scale = staying.lossyScale();
    game.Drag(0, 1);
    std::vector<Engine::GameObject*> merges = ActiveCopies("Merge");
    ASSERT_EQ(merges.size(), 1u);
    EXPECT_EQ(merges[0]->transform().position(), staying.position());
    EXPECT_EQ(merges[0]->transform().localScale(), scale);
    std::vector<Engine::GameObject*> flights = ActiveCopies("CollectorEffect");
    ASSERT_EQ(flights.size(), 1u);
    game.driver().Frames(40); // the flight lasts 0.6 s
    // The flight must end at the collector point of the UI, turned into world coordinates. Only x
    // and y come from that point; z is checked to be 0.
    const glm::vec2 star = Wenlo::Array::WorldPosition(*game.ui().expCollectorPoint);
    EXPECT_NEAR(flights[0]->transform().position().x, star.x, 1e-4f);
    EXPECT_NEAR(flights[0]->transform().position().y, star.y, 1e-4f);
    EXPECT_EQ(flights[0]->transform().position().z, 0.0f);
    game.driver().Seconds(2.0f);
    // Kind 5's experience would complete level 0 (15) and unlock a space.
    EXPECT_EQ(GameData::instance().experience, GameConfig::instance()->catData.cats[4].experience);
    EXPECT_EQ(GameData::instance().level, 0);
}

TEST(Cat, DisposeEmptiesTheSpaceAndItsEntry) {
    TestSupport::GameHarness game;
    game.Seed({{0, 1, true, false}, {4, 2, true, false}});
    game.Start();
    // A Ref turns false once its object is destroyed, so it can still be asked after Dispose,
    // where a plain pointer would dangle.
    Engine::Ref<Cat> cat(*game.catOn(4));
    cat->Dispose();
    // The space and the record list must be cleared by the time Dispose returns; the object itself
    // is given one more frame to go.
    EXPECT_EQ(game.catOn(4), nullptr);
    EXPECT_EQ(GameData::instance().catDatas, (List{{0, 1, true, false}}));
    game.driver().Frames(1);
    EXPECT_FALSE(cat);
    EXPECT_FALSE(game.driver().Logged("RemoveCat Exception!"));
}

TEST(Cat, EvolvedCatGrowsInAlongTheConfiguredCurve) {
    TestSupport::GameHarness game(0.05f);
    auto& values = GameConfig::instance()->valueConfig;
    // Ten frames of 0.05 s fill this duration, so frame n is compared with the curve at n / 10:
    // after three frames the scale must be the curve's value at 0.3.
    values.catEvolveScaleDuration = 0.5f;
    game.Seed({{0, 1, true, false}});
    game.Start();
    Cat* cat = game.catOn(0);
    cat->Evolve();
    EXPECT_EQ(cat->transform().localScale(), glm::vec3(0.0f));
    for (int frame = 1; frame <= 10; ++frame) {
        game.driver().Frames(1);
        float expected = values.catEvolveEase.Evaluate(static_cast<float>(frame) / 10.0f);
        EXPECT_NEAR(cat->transform().localScale().x, expected, 1e-4f) << frame;
        EXPECT_NEAR(cat->transform().localScale().z, expected, 1e-4f) << frame;
    }
    // Makes sure that the loop above, at frame 7, really checked a value over 1; a scale capped at
    // 1 would have failed there.
    EXPECT_GT(values.catEvolveEase.Evaluate(0.7f), 1.0f); // the shipped curve overshoots
    EXPECT_EQ(cat->transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(cat->data, CatRecord(0, 2, true, false));
    EXPECT_EQ(GameData::instance().catDatas, (List{{0, 2, true, false}}));
}

} // namespace
