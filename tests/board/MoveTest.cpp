/*
 * Presses, drags and releases cats on a running board and checks how long a move lasts, where it
 * ends, how draw order and highlights change, and when a press is refused. A release starts moves
 * that the map counts in runningCatMoves; the tests step frames until the count is zero, or call
 * Settle, before they look at the resting state. While a move runs, auto play is on or the pointer
 * is over a control, a press only writes a log line.
 */
#include <gtest/gtest.h>

#include "board/Cat.h"
#include "board/Map.h"
#include "board/Space.h"
#include "state/GameData.h"
#include "support/GameHarness.h"

namespace {

using List = std::vector<CatRecord>;
// Must match the game's log line word for word, since the tests count refused presses by it.
constexpr const char* kBlocked = "Raycast is blocking, ignore player input";

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The seconds are the clamped distance divided by the speed.
struct DurationCase {
    const char* name;
    glm::vec2 offset; // from the cat's own space where it is released, away from all others
    float seconds;
};

class MoveDuration : public ::testing::TestWithParam<DurationCase> {};

// minDist 0.5, maxDist 3, swapSpeed 5: moves last between 0.1 and 0.6 seconds.
TEST_P(MoveDuration, IsTheClampedDistanceOverTheSpeedPlusAtMostOneFrame) {
    TestSupport::GameHarness game;
    auto& cats = GameConfig::instance()->catData;
    cats.minDist = 0.5f;
    cats.maxDist = 3.0f;
    cats.swapSpeed = 5.0f;
    game.Seed({{0, 2, true, false}});
    game.Start();
    // Released away from all other spaces, the cat flies home, so exactly one move runs.
    game.DragTo(0, game.SpacePoint(0) + GetParam().offset);
    ASSERT_EQ(game.map().runningCatMoves, 1);
    int frames = 1; // the release frame
    // The limit of 200 frames is over three seconds, far more than the longest move, so a move
    // that never ends fails the upper bound and does not hang the test.
    for (; game.map().runningCatMoves > 0 && frames < 200; ++frames)
        game.driver().Frames(1);
    const float frame = 1.0f / 60.0f;
    const float elapsed = static_cast<float>(frames) * frame;
    EXPECT_GE(elapsed, GetParam().seconds - 1e-4f);
    EXPECT_LE(elapsed, GetParam().seconds + frame + 1e-4f);
    EXPECT_EQ(GameData::instance().catDatas, (List{{0, 2, true, false}}));
}

// At speed 5, a distance of 0.1 is raised to 0.5 and takes 0.1 s, 2 takes 0.4 s as it is, and 10
// is cut to 3 and takes 0.6 s.
INSTANTIATE_TEST_SUITE_P(Board, MoveDuration,
                         ::testing::Values(DurationCase{"ShortIsClampedUp", {0.0f, -0.1f}, 0.1f},
                                           DurationCase{"Unclamped", {-2.0f, 0.0f}, 0.4f},
                                           DurationCase{"LongIsClampedDown", {0.0f, -10.0f}, 0.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Move, CarriesTheCatToItsRestingPointAndRestoresItsDrawOrder) {
    TestSupport::GameHarness game;
    game.Seed({{0, 2, true, false}});
    game.Start();
    Cat* cat = game.catOn(0);
    const int order = cat->spriteRenderer->sortingOrder;
    game.Drag(0, 3);
    // One above the resting order while in flight; a cat held by the pointer is two above.
    EXPECT_EQ(cat->spriteRenderer->sortingOrder, order + 1);
    game.Settle();
    EXPECT_EQ(cat->spriteRenderer->sortingOrder, order);
    const Space& space = game.space(3);
    const glm::vec3 at = cat->transform().position();
    // The offset is configured in the cat's local units, so for a world position it has to be
    // multiplied by the cat's world scale.
    const float offset =
        GameConfig::instance()->valueConfig.catOffset * cat->transform().lossyScale().y;
    EXPECT_NEAR(at.x, space.transform().position().x, 1e-5f);
    EXPECT_NEAR(at.y, space.transform().position().y + offset, 1e-5f);
    // Compared exactly, and without the scale: on arrival the cat is set on its resting point in
    // the same local coordinates that the map objects use.
    EXPECT_EQ(cat->transform().localPosition(),
              glm::vec3(space.mapObject.position.x,
                        space.mapObject.position.y + GameConfig::instance()->valueConfig.catOffset,
                        0.0f));
}

TEST(Press, PicksTheCatUpAndHighlightsSpacesOfTheSameKind) {
    TestSupport::GameHarness game;
    game.Seed(
        {{0, 2, true, false}, {1, 2, true, false}, {2, 2, false, false}, {3, 5, true, false}});
    game.Start();
    Cat* cat = game.catOn(0);
    const int order = cat->spriteRenderer->sortingOrder;
    game.driver().PressWorld(glm::vec2(cat->transform().position()));
    EXPECT_TRUE(cat->isDrag);
    EXPECT_EQ(cat->spriteRenderer->sortingOrder, order + 2);
    const auto& looks = GameConfig::instance()->renderData.spaceRenders;
    // Each space has its own set of pictures, found through the spaceId of its map object, so the
    // expected picture is looked up per space.
    auto picture = [&](int id) { return game.space(id).spriteRenderer().sprite; };
    auto look = [&](int id) {
        return looks[static_cast<size_t>(game.space(id).mapObject.spaceId)];
    };
    // Only another space with an open cat of the same kind is highlighted: not the pressed cat's
    // own space, nor a box, nor a different kind.
    EXPECT_EQ(picture(1), look(1).hint);
    EXPECT_EQ(picture(0), look(0).normal);
    EXPECT_EQ(picture(2), look(2).normal); // a box of the kind
    EXPECT_EQ(picture(3), look(3).normal);

    game.driver().MoveWorld({-4.0f, -7.0f});
    EXPECT_NEAR(cat->transform().position().x, -4.0f, 1e-4f);
    EXPECT_NEAR(cat->transform().position().y, -7.0f, 1e-4f);
    game.driver().ReleaseWorld({-4.0f, -7.0f});
    EXPECT_FALSE(cat->isDrag);
    // The highlight goes out with the release itself, while the cat is still on its way home.
    EXPECT_EQ(picture(1), look(1).normal);
}

// At rest a cat takes no step of its own: each pick-up must bring the following back.
TEST(Press, ACatPickedUpAgainFollowsThePointerAgain) {
    TestSupport::GameHarness game;
    game.Seed({{0, 2, true, false}});
    game.Start();
    Cat* cat = game.catOn(0);
    const glm::vec3 seat = cat->transform().position();
    // The second round is the one that matters: the first pick-up follows the pointer even if
    // coming to rest were to end the following for good.
    for (glm::vec2 to : {glm::vec2{-4.0f, -7.0f}, glm::vec2{3.0f, -6.0f}}) {
        game.driver().PressWorld(glm::vec2(seat));
        game.driver().MoveWorld(to);
        EXPECT_NEAR(cat->transform().position().x, to.x, 1e-4f);
        EXPECT_NEAR(cat->transform().position().y, to.y, 1e-4f);
        game.driver().ReleaseWorld(to);
        game.Settle();
        // Lets the cat stand at rest for two frames before it is pressed again.
        game.driver().Frames(2);
        ASSERT_EQ(game.catOn(0), cat);
        EXPECT_NEAR(cat->transform().position().x, seat.x, 1e-4f) << "back on its space";
    }
}

// Cat 0 makes the move, cat 3 could be picked up and cat 4 is a box that could be opened. Start is
// called by each test and not from SetUp, so that a test can change the game's state first.
class Blocked : public ::testing::Test {
  protected:
    void Start() {
        game.Seed(seeded);
        game.Start();
    }
    void Press(int id) {
        game.driver().PressWorld(glm::vec2(game.catOn(id)->transform().position()));
    }
    // Nothing picked up, opened or recorded.
    void ExpectUntouched() {
        EXPECT_TRUE(game.driver().Logged(kBlocked));
        EXPECT_FALSE(game.catOn(3)->isDrag);
        EXPECT_FALSE(game.catOn(4)->Unboxed());
        // This also holds while cat 0 flies home, because a cat that returns to its own space
        // keeps its entry in the saved list.
        EXPECT_EQ(GameData::instance().catDatas, seeded);
    }

    TestSupport::GameHarness game;
    List seeded{{0, 2, true, false}, {3, 2, true, false}, {4, 1, false, false}};
};

TEST_F(Blocked, WhileAMoveRunsPressesAreRefusedAndTheirReleasesDoNothing) {
    Start();
    // Far from every space, so the cat turns back and its move is still running when the presses
    // come.
    game.DragTo(0, {-4.0f, -8.0f});
    ASSERT_TRUE(game.map().catMoveRunning());
    Press(3);
    Press(4);
    ExpectUntouched();
    game.Settle();
    // Taken after the move has ended, so any later sound could only come from releasing the
    // refused presses.
    const size_t sounds = game.driver().backend().sounds.size();
    game.driver().MoveWorld({4.0f, -8.0f});
    game.driver().ReleaseWorld({4.0f, -8.0f});
    EXPECT_EQ(game.map().runningCatMoves, 0);
    EXPECT_EQ(game.driver().backend().sounds.size(), sounds);
    ExpectUntouched();
    EXPECT_EQ(game.catOn(0)->data, CatRecord(0, 2, true, false));
}

TEST_F(Blocked, WhileAutoPlayIsOnPressesAreRefused) {
    // Set before Start, so the board is in auto play from its first frame.
    GameData::instance().enableAutoPlay = true;
    Start();
    Press(3);
    game.driver().ReleaseWorld({4.0f, -8.0f});
    Press(4);
    ExpectUntouched();
    EXPECT_EQ(game.map().runningCatMoves, 0);
    // One line for each refused press; the release in between adds none.
    EXPECT_EQ(game.driver().CountLogged(kBlocked), 2);
}

TEST_F(Blocked, APressOverAScreenControlIsRefused) {
    Start();
    std::optional<glm::vec2> control = game.ControlPoint("TapButton");
    ASSERT_TRUE(control);
    game.driver().MoveScreen(*control);
    // Called directly, since Press would first move the pointer to the cat and so off the button.
    game.catOn(3)->OnMouseDown();
    game.catOn(4)->OnMouseDown();
    ExpectUntouched();
    EXPECT_EQ(game.driver().CountLogged(kBlocked), 2);
}

} // namespace
