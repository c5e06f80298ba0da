#include <algorithm>

#include "GameWindow.h"

#include "board/Map.h"
#include "board/Space.h"
#include "foundation/PlayerPrefs.h"
#include "progression/BoxProduction.h"
#include "shell/FirstRunHint.h"
#include "shell/UI.h"
#include "state/GameData.h"

namespace SdlTests {
namespace {

class FeelWindowTest : public GameWindow {
  protected:
    // Pixels that differ between two captures inside a square of the reference screen.
    static int Changed(SDL_Surface* a, SDL_Surface* b, glm::vec2 centre, float half) {
        int changed = 0;
        for (float y = centre.y - half; y < centre.y + half; y += 4)
            for (float x = centre.x - half; x < centre.x + half; x += 4) {
                SDL_Color p = PixelAt(a, {x, y}), q = PixelAt(b, {x, y});
                bool same = p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
                changed += same ? 0 : 1;
            }
        return changed;
    }
};

// A new game: the hint points at the tap control, a tap visibly answers over the control,
// and the box that drops lands with a squash.
TEST_F(FeelWindowTest, ANewGameShowsTheHintTheTapAndTheLanding) {
    Start();
    Frames(40);
    glm::vec2 tap;
    ASSERT_TRUE(ControlCentre("TapButton", tap));
    Engine::Sdl::SurfacePtr hint = Capture("first-run-hint.png");
    Engine::Sdl::SurfacePtr before = Capture("before-tap.png");
    ASSERT_TRUE(Click("TapButton"));
    Frames(3);
    Engine::Sdl::SurfacePtr tapped = Capture("tap.png");
    ASSERT_TRUE(before && tapped);
    EXPECT_GT(Changed(before.get(), tapped.get(), tap, 120), 200) << "a tap that cannot be seen";

    BoxProduction::instance->DropBox();
    Frames(14);
    Capture("box-landing.png");
}

// The first minute of a new game: the hand points at the tap control, at the box that
// landed once the player tapped, between the two cats once both are open, and is gone after
// the merge. Each step is captured for the screenshots.
TEST_F(FeelWindowTest, TheFirstMinuteHandFollowsThePlayer) {
    Start();
    Frames(40);
    auto hint = [this] { return app->scene().Find("FirstRunHint")->GetComponent<FirstRunHint>(); };
    ASSERT_TRUE(hint());
    EXPECT_EQ(hint()->step(), FirstRunHint::Step::Tap);
    Capture("first-minute-1-tap.png");
    ASSERT_TRUE(Click("TapButton"));
    ASSERT_TRUE(FramesUntil([] { return CatOn(0) != nullptr; }));
    Frames(40);
    EXPECT_EQ(hint()->step(), FirstRunHint::Step::OpenBox);
    Capture("first-minute-2-open-the-box.png");
    ClickAt(WorldToReference(glm::vec2(CatOn(0)->transform().position())));
    ASSERT_TRUE(FramesUntil([] { return CatOn(1) != nullptr; }));
    Frames(30);
    ClickAt(WorldToReference(glm::vec2(CatOn(1)->transform().position())));
    Frames(60);
    EXPECT_EQ(hint()->step(), FirstRunHint::Step::Merge);
    Capture("first-minute-3-merge-the-pair.png");
    DragWorld(glm::vec2(CatOn(1)->transform().position()), DropPoint(0));
    Frames(40);
    EXPECT_EQ(hint()->step(), FirstRunHint::Step::Done);
    Capture("first-minute-4-merged.png");
}

// Six boxes fill a new board before the first tap: a tap can do nothing now, so the hand
// points at a box to open, and the bar says the board is full.
TEST_F(FeelWindowTest, OnAFullNewBoardTheHandPointsAtABox) {
    for (int32_t space = 0; space < 6; ++space)
        GameData::instance().catDatas.push_back({space, 0, false, false});
    Start();
    Frames(60);
    const FirstRunHint* hint = app->scene().Find("FirstRunHint")->GetComponent<FirstRunHint>();
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->step(), FirstRunHint::Step::Tap) << "no tap yet";
    const std::optional<glm::vec2> at = hint->pointedAt();
    ASSERT_TRUE(at);
    const glm::vec2 box = WorldToReference(glm::vec2(CatOn(0)->transform().position()));
    glm::vec2 tap;
    ASSERT_TRUE(ControlCentre("TapButton", tap));
    EXPECT_LT(glm::distance(*at, box), glm::distance(*at, tap)) << "at a box, not the tap control";
    Capture("first-minute-full-board.png");
}

TEST_F(FeelWindowTest, TwoPopupsStackAndALateBoardKeepsItsCoinTexts) {
    GameData& game = GameData::instance();
    game.unlockedSpace = 21;
    game.level = 15;
    game.unlockedCat = 12;
    for (int32_t space = 0; space < 21; ++space)
        game.catDatas.push_back({space, 3 + space % 9, true, false});
    Wenlo::PlayerPrefs::SetInt(FirstRunHint::preferenceKey, 3);
    Start();
    Frames(150);
    Capture("coin-labels.png");

    UI::instance->ShowNewCatUI();
    Frames(20);
    // A new kind this late brings an interstitial over everything; a player closes it.
    Click("AdInterstitialClose");
    Frames(2);
    UI::instance->ShowNewSpace(GameData::instance().unlockedSpace);
    Frames(20);
    Capture("stacked-popups.png");
    ASSERT_TRUE(Click("NewSpaceOkButton"));
    ASSERT_TRUE(Click("NewCatOkButton"));

    // The open menu leaves every space of the board in sight.
    ASSERT_TRUE(Click("MenuButton"));
    Frames(30);
    Capture("menu.png");
    float lowest = 1920;
    for (const auto& space : Map::instance->spaces)
        if (space->gameObject().activeInHierarchy())
            lowest = std::min(lowest, WorldToReference(glm::vec2(space->transform().position())).y);
    glm::vec2 settings;
    ASSERT_TRUE(ControlCentre("SettingsButton", settings));
    EXPECT_LT(settings.y + 140, lowest) << "the menu reaches over the board";
}

} // namespace
} // namespace SdlTests
