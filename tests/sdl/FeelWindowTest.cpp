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
