/*
 * Plays the extra features in a real window: the surprise box spinner, auto play, achievements and
 * the collection book. Saved data is set before Start, the features are reached by presses on the
 * screen, and the outcome is read from the game's state. Captures are taken along the way, and
 * some are compared or sampled by pixel, to prove that something is really drawn and moving.
 */
#include <algorithm>
#include <array>

#include "GameWindow.h"
#include "board/Cat.h"
#include "board/Map.h"
#include "board/Space.h"
#include "features/AchievementManager.h"
#include "features/AutoPlay.h"
#include "features/CatCollection.h"
#include "features/Spinner.h"
#include "platform/Camera.h"
#include "platform/RectTransform.h"
#include "state/AchievementData.h"
#include "state/GameData.h"

namespace SdlTests {
namespace {

// The reference point at the centre of a screen element.
glm::vec2 CentreOf(const Engine::RectTransform& rect) {
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre wherever the
    // element's pivot is.
    std::array<glm::vec3, 4> corners;
    rect.GetWorldCorners(corners);
    return glm::vec2(Engine::Camera::main()->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f));
}

// How many of the sampled pixels differ between two captures of the same size.
int Changed(SDL_Surface* a, SDL_Surface* b) {
    // Looks at every seventh pixel in both directions, about one in 49, so 200 differing samples
    // stand for roughly 9800 pixels. The second picture is read at the first one's coordinates and
    // must not be smaller.
    int changed = 0;
    for (int y = 0; y < a->h; y += 7)
        for (int x = 0; x < a->w; x += 7) {
            changed += PixelValue(a, x, y) != PixelValue(b, x, y) ? 1 : 0;
        }
    return changed;
}

class ExtrasWindowTest : public GameWindow {
  protected:
    // The frames in between give the menu time to open before the control in it is pressed. A
    // failed ASSERT here ends this helper, not the calling test.
    void OpenFromMenu(const char* control) {
        ASSERT_TRUE(Click("MenuButton"));
        Frames(25);
        ASSERT_TRUE(Click(control));
        Frames(3);
    }
};

TEST_F(ExtrasWindowTest, ASurpriseBoxSpinsOnScreenAndLandsACat) {
    GameData::instance().unlockedCat = 8;
    GameData::instance().catDatas = {{0, 0, false, true}, {1, 5, true, false}};
    Start();
    Frames(10);
    ClickAt(WorldToReference(glm::vec2(CatOn(0)->transform().position())));
    Spinner& spinner = *Spinner::instance;
    ASSERT_TRUE(spinner.isSpinning());
    // Early in the second-long spin even when a loaded machine draws slowly.
    Frames(3);
    Engine::Sdl::SurfacePtr early = Capture("spinner.png");
    Frames(10);
    Engine::Sdl::SurfacePtr later = Capture("spinner-later.png");
    ASSERT_TRUE(early && later);
    EXPECT_GT(Changed(early.get(), later.get()), 200) << "the wheel turns and the reel flicks";

    // Bounded, so a spin that does not stop fails the next check instead of looping forever.
    for (int i = 0; i < 300 && spinner.isSpinning(); ++i)
        Frames(1);
    ASSERT_FALSE(spinner.isSpinning());
    Frames(5);
    Capture("spinner-result.png");
    const CatRecord landed = CatOn(0)->data;
    EXPECT_TRUE(landed.isUnboxed);
    EXPECT_FALSE(landed.isSurpriseBox);
    EXPECT_GE(landed.catId, 1);
    // With kind 8 reached, the cat that lands must be at least kind 1 and below kind 8.
    EXPECT_LE(landed.catId, 7);
    ASSERT_TRUE(Click("SpinnerKeepButton"));
    EXPECT_FALSE(spinner.surpriseBoxUI->activeSelf());
}

TEST_F(ExtrasWindowTest, AutoPlayMergesOnItsOwnForAMinute) {
    // Two closed boxes of kind 0 and two cats of kind 1 give auto play pairs to merge from the
    // beginning.
    GameData::instance().catDatas = {
        {0, 0, false, false}, {1, 0, false, false}, {2, 1, true, false}, {3, 1, true, false}};
    GameData::instance().unlockedCat = 1;
    Start();
    OpenFromMenu("AutoPlayButton");
    ASSERT_TRUE(GameData::instance().enableAutoPlay);
    ASSERT_TRUE(Click("MenuButton"));
    backend->DrawOneFrameIn(15);
    FramesFor(20.0);
    // Waits for a drag to be under way, so that the capture shows one in progress.
    EXPECT_TRUE(FramesUntil([] { return AutoPlay::instance->isPlaying; }, 600))
        << "no drag under way some time after the first 20 s";
    Capture("auto-play.png");
    FramesFor(40.0);
    EXPECT_GE(AchievementData::instance().fuseCatProgress(), 8);
    // The four starting cats are worth three of kind 1, while a kind 3 takes four. Reaching it
    // shows that later arrivals were merged as well.
    EXPECT_GE(GameData::instance().unlockedCat, 3);
}

TEST_F(ExtrasWindowTest, TheAchievementsAndTheCollectionOpenAndPage) {
    GameData::instance().unlockedCat = 9;
    GameData::instance().level = 4;
    AchievementData::instance().reachCatLevel = 1;
    Start();
    AchievementData::instance().SetOpenBoxProgress(7);
    AchievementData::instance().SetTapBoxProgress(25);
    OpenFromMenu("AchievementsButton");
    EXPECT_TRUE(AchievementManager::instance->achievementHandler->activeSelf());
    Capture("achievements.png");
    // The parent's name is part of the path, to pick the claim button of this one achievement.
    ASSERT_TRUE(Click("AVTapBox/ClaimButton"));
    EXPECT_EQ(AchievementData::instance().tapBoxLevel, 1);
    ASSERT_TRUE(Click("CloseAchievementsButton"));

    ASSERT_TRUE(Click("CollectionButton"));
    Frames(3);
    CatCollection& book = *CatCollection::instance;
    ASSERT_TRUE(book.collectionUI->activeSelf());
    Capture("collection-first-page.png");
    ASSERT_TRUE(Click("CollectionNextButton"));
    Frames(3);
    // Pages count from 0, so this is the second one. With six kinds to a page, item 0 shows kind 6
    // and item 5 kind 11.
    EXPECT_EQ(book.currentPage, 1);
    Engine::Sdl::SurfacePtr page = Capture("collection.png");
    ASSERT_TRUE(page);
    // Kinds 6 to 11: 10 and 11 are beyond kind 9 and drawn as silhouettes.
    SDL_Color reached = PixelAt(
        page.get(), CentreOf(*book.collectionItems[0]->render->transform().rectTransform()));
    SDL_Color silhouette = PixelAt(
        page.get(), CentreOf(*book.collectionItems[5]->render->transform().rectTransform()));
    // The three channels add up to at most 765: below 60 is nearly black, as a silhouette must be,
    // and above 150 is clearly a drawn cat.
    EXPECT_LT(silhouette.r + silhouette.g + silhouette.b, 60)
        << int(silhouette.r) << "," << int(silhouette.g) << "," << int(silhouette.b);
    EXPECT_GT(reached.r + reached.g + reached.b, 150)
        << int(reached.r) << "," << int(reached.g) << "," << int(reached.b);
    ASSERT_TRUE(Click("CloseCollectionButton"));
    EXPECT_FALSE(book.collectionUI->activeSelf());
}

} // namespace
} // namespace SdlTests
