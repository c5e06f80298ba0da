/*
 * Plays the game through a harness and checks which step the first-run hint is in and where on the
 * screen its hand points. Records seeded before Start() put boxes and cats on chosen spaces; the
 * tests then click, press or drag, let frames pass, and read step() and pointedAt(). Tests that go
 * through several boards or saved states build a new harness for each case, because the hint takes
 * its first step from what is stored when the game starts.
 */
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
    // Looks the component up on each call and dereferences it at once, so the scene must already
    // hold the object: call it after game.Start().
    FirstRunHint& hint() {
        return *game.driver().scene().Find("FirstRunHint")->GetComponent<FirstRunHint>();
    }
    // Gives the hand 20 frames to reach its target, then allows it to be less than 2 units off. A
    // failed ASSERT leaves only this helper, which protects the dereference below it; the calling
    // test runs on.
    void ExpectPointsAt(glm::vec2 screen, const char* what) {
        game.driver().Frames(20);
        std::optional<glm::vec2> at = hint().pointedAt();
        ASSERT_TRUE(at.has_value()) << what;
        EXPECT_LT(glm::distance(*at, screen), 2.0f) << what;
    }
    // The space must hold a cat. Its depth is dropped before the conversion to screen coordinates.
    glm::vec2 Screen(int mapId) {
        return game.driver().WorldToScreen(glm::vec2(game.catOn(mapId)->transform().position()));
    }

    TestSupport::GameHarness game;
};

// The hand leads through tap, open and merge; every press it points at still lands.
TEST_F(FirstRunHintTest, LeadsFromTheTapToTheBoxToTheFirstMerge) {
    // Space 0 holds a closed box, spaces 1 and 2 open cats of the same kind, so a merge is ready
    // as soon as the box step is over.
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
        // A frame without a hand becomes a point far off the path, so the distance check below
        // fails instead of passing unseen.
        glm::vec2 at = hint().pointedAt().value_or(glm::vec2(-1000));
        // Share of the way covered, by projecting the hand onto the line between the cats. From
        // (0, 0) to (100, 0), a hand at (40, 1) gives 0.4; the nearest point is (40, 0), and a
        // distance of 1 passes.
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
    // The fallback of -1 tells a step that was never saved from the stored 3.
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
        // For -1 the key is left unwritten, since a missing key is the case under test. Both this
        // and the level must be set before Start().
        if (c.savedStep >= 0) Wenlo::PlayerPrefs::SetInt(FirstRunHint::preferenceKey, c.savedStep);
        GameData::instance().level = c.level;
        run.Start();
        run.driver().Frames(30);
        auto& shown = *run.driver().scene().Find("FirstRunHint")->GetComponent<FirstRunHint>();
        EXPECT_EQ(shown.step(), c.step) << c.why;
        // The hand must show in every unfinished step and be gone in Done.
        EXPECT_EQ(shown.pointedAt().has_value(), c.step != Step::Done) << c.why;
    }
}

// A full board of these cats, as many as the new game's reachable spaces.
std::vector<CatRecord> FullBoard(bool unboxed) {
    std::vector<CatRecord> cats;
    // All cats are of kind 2, so when they are unboxed any two of them can merge.
    for (int32_t id = 0; id < GameData::instance().unlockedSpace; ++id)
        cats.push_back({id, 2, unboxed, false});
    return cats;
}

TEST_F(FirstRunHintTest, SkipsAStepThePlayerHasAlreadyDone) {
    struct Case {
        const char* why;
        bool merge; // else only open the box
        Step step;
    };
    const Case cases[] = {
        {"a box opened before any tap goes on at the merge", false, Step::Merge},
        {"a merge before any tap ends the hint", true, Step::Done},
    };
    for (const Case& c : cases) {
        TestSupport::GameHarness run;
        run.Seed({{0, 0, false, false}, {1, 3, true, false}, {2, 3, true, false}});
        run.Start();
        auto& shown = *run.driver().scene().Find("FirstRunHint")->GetComponent<FirstRunHint>();
        ASSERT_EQ(shown.step(), Step::Tap);
        if (c.merge) {
            // The box on space 0 is still closed here: the merge alone takes the hint from Tap to
            // Done.
            run.Drag(1, 2);
            run.Settle();
        } else {
            run.driver().PressWorld(run.SpacePoint(0));
            run.driver().ReleaseWorld(run.SpacePoint(0));
        }
        run.driver().Frames(2);
        EXPECT_EQ(shown.step(), c.step) << c.why;
    }
}

TEST_F(FirstRunHintTest, OnAFullBoardPointsAtWhatCanBeDoneInsteadOfTheTapControl) {
    struct Case {
        const char* why;
        bool unboxed;
    };
    const Case cases[] = {
        {"boxes on a full board: the hand points at the first box", false},
        {"cats on a full board: the hand leads from a cat onto its equal", true},
    };
    for (const Case& c : cases) {
        TestSupport::GameHarness run;
        run.Seed(FullBoard(c.unboxed));
        run.Start();
        run.driver().Frames(20);
        auto& shown = *run.driver().scene().Find("FirstRunHint")->GetComponent<FirstRunHint>();
        // The step stays Tap on a full board; only the place the hand points at changes.
        ASSERT_EQ(shown.step(), Step::Tap) << c.why;
        std::optional<glm::vec2> at = shown.pointedAt();
        ASSERT_TRUE(at.has_value()) << c.why;
        glm::vec2 first =
            run.driver().WorldToScreen(glm::vec2(run.catOn(0)->transform().position()));
        // One check serves both cases: space 0 holds the first box, or the cat from which the hand
        // sets out.
        EXPECT_LT(glm::distance(*at, first), 2.0f) << c.why;
        EXPECT_GT(glm::distance(*at, *run.ControlPoint("TapButton")), 50.0f) << c.why;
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
