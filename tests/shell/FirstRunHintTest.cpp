#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>

#include "board/Cat.h"
#include "foundation/PlayerPrefs.h"
#include "platform/Scene.h"
#include "shell/FirstRunHint.h"
#include "state/GameData.h"
#include "support/GameHarness.h"

namespace {

using Step = FirstRunHint::Step;

class FirstRunHintTest : public ::testing::Test {
  protected:
    FirstRunHint& hint() {
        return *game.driver().scene().Find("FirstRunHint")->GetComponent<FirstRunHint>();
    }
    void ExpectPointsAt(glm::vec2 screen, const char* what) {
        game.driver().Frames(20);
        std::optional<glm::vec2> at = hint().pointedAt();
        ASSERT_TRUE(at.has_value()) << what;
        EXPECT_LT(glm::distance(*at, screen), 2.0f) << what;
    }
    glm::vec2 Screen(int mapId) {
        return game.driver().WorldToScreen(glm::vec2(game.catOn(mapId)->transform().position()));
    }

    TestSupport::GameHarness game;
};

// The hand leads through tap, open and merge; every press it points at still lands.
TEST_F(FirstRunHintTest, LeadsFromTheTapToTheBoxToTheFirstMerge) {
    game.Seed({{0, 0, false, false}, {1, 3, true, false}, {2, 3, true, false}});
    game.Start();
    ASSERT_EQ(hint().step(), Step::Tap);
    ExpectPointsAt(*game.ControlPoint("TapButton"), "the tap control");

    ASSERT_TRUE(game.Click("TapButton"));
    game.driver().Frames(1);
    EXPECT_EQ(hint().step(), Step::OpenBox);
    ExpectPointsAt(Screen(0), "the box");

    game.driver().PressWorld(game.SpacePoint(0));
    game.driver().ReleaseWorld(game.SpacePoint(0));
    game.driver().Frames(1);
    ASSERT_TRUE(game.catOn(0)->Unboxed());
    EXPECT_EQ(hint().step(), Step::Merge);
    // It glides from one cat onto the other, as a drag would.
    game.driver().Frames(1);
    glm::vec2 from = Screen(1), to = Screen(2);
    bool reachedOther = false;
    for (int frame = 0; frame < 150; ++frame) {
        game.driver().Frames(1);
        glm::vec2 at = hint().pointedAt().value_or(glm::vec2(-1000));
        float along = glm::dot(at - from, to - from) / glm::dot(to - from, to - from);
        glm::vec2 nearest = from + (to - from) * std::clamp(along, 0.0f, 1.0f);
        ASSERT_LT(glm::distance(at, nearest), 2.0f) << "off the way between the cats";
        reachedOther = reachedOther || glm::distance(at, to) < 2.0f;
    }
    EXPECT_TRUE(reachedOther);

    game.Drag(1, 2);
    game.Settle();
    game.driver().Frames(1);
    EXPECT_EQ(hint().step(), Step::Done);
    game.driver().Frames(20);
    EXPECT_FALSE(hint().pointedAt());
    EXPECT_EQ(Wenlo::PlayerPrefs::GetInt(FirstRunHint::preferenceKey, -1), 3);
}

struct ReturnCase {
    int32_t savedStep; // -1: never saved
    int32_t level;
    Step step;
    const char* why;
};

TEST_F(FirstRunHintTest, GoesOnWhereItWasLeftAndNeverReturnsOnceDone) {
    const ReturnCase cases[] = {
        {-1, 0, Step::Tap, "a new game starts at the tap"},
        {1, 0, Step::OpenBox, "a game left after the tap goes on at the box"},
        {3, 0, Step::Done, "once done it never shows again"},
        {-1, 4, Step::Done, "a game played before the hint existed needs none"},
    };
    for (const ReturnCase& c : cases) {
        TestSupport::GameHarness run;
        run.Seed({{0, 0, false, false}});
        if (c.savedStep >= 0) Wenlo::PlayerPrefs::SetInt(FirstRunHint::preferenceKey, c.savedStep);
        GameData::instance().level = c.level;
        run.Start();
        run.driver().Frames(30);
        auto& shown = *run.driver().scene().Find("FirstRunHint")->GetComponent<FirstRunHint>();
        EXPECT_EQ(shown.step(), c.step) << c.why;
        EXPECT_EQ(shown.pointedAt().has_value(), c.step != Step::Done) << c.why;
    }
}

TEST_F(FirstRunHintTest, HidesUnderAnOpenPanel) {
    game.Start();
    game.driver().Frames(20);
    ASSERT_TRUE(hint().pointedAt());
    game.Click("ShopButton");
    game.driver().Frames(2);
    EXPECT_FALSE(hint().pointedAt());
}

} // namespace
