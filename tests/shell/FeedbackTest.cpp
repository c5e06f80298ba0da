/*
 * Checks the short animations and messages that answer a player's action: the squash and ripple of
 * a tap, the fall of a new box, the flash of a bought box's space and the toast after sharing. The
 * tests trigger the action, step frames, and look at the scene both during the effect and after
 * it. An effect must end with the exact resting values, and the landing and flash components must
 * also switch themselves off.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/Cat.h"
#include "board/Landing.h"
#include "board/Map.h"
#include "board/Space.h"
#include "platform/Scene.h"
#include "progression/BoxProduction.h"
#include "progression/CatItem.h"
#include "progression/Levels.h"
#include "progression/ShopManager.h"
#include "shell/TapFeedback.h"
#include "shell/Toast.h"
#include "shell/UI.h"
#include "state/GameData.h"
#include "support/GameHarness.h"

namespace {

// The game is not started here because some tests must first seed a save or set the coins.
class FeedbackTest : public ::testing::Test {
  protected:
    Engine::GameObject& Object(std::string_view name) { return *game.driver().scene().Find(name); }
    TestSupport::GameHarness game;
};

TEST_F(FeedbackTest, ATapSquashesTheControlAndRipplesOverItThenSettles) {
    game.Start();
    Engine::Transform& tap = Object("TapButton").transform();
    Engine::GameObject& ripple = Object("TapRipple");
    ASSERT_TRUE(game.Click("TapButton"));
    EXPECT_GT(tap.localScale().x, 1.05f);
    EXPECT_LT(tap.localScale().y, 0.95f);
    EXPECT_TRUE(ripple.activeInHierarchy());
    EXPECT_GT(ripple.GetComponent<Engine::Image>()->color.a, 0.3f);
    game.driver().Seconds(0.5f);
    // Compared exactly: a scale left merely close to 1 would fail.
    EXPECT_EQ(tap.localScale(), glm::vec3(1.0f));
    EXPECT_FALSE(ripple.activeInHierarchy());
}

// A new box falls in and settles on its space; cats that were already there do not.
TEST_F(FeedbackTest, ANewBoxDropsInAndSettlesWhileSavedCatsStayPut) {
    // The saved cat takes space 0, so the dropped box is expected on space 1.
    game.Seed({{0, 2, true, false}});
    game.Start();
    EXPECT_FALSE(game.catOn(0)->GetComponent<BoxLanding>()->playing());
    game.production().DropBox();
    Cat& box = *game.catOn(1);
    // The fall and squash show in the box's first child, so that is the transform to watch.
    Engine::Transform& picture = *box.transform().children()[0];
    EXPECT_GT(picture.localPosition().y, 1.0f);
    float lowest = picture.localPosition().y;
    bool squashed = false;
    // The squash is over by the end of these 40 frames, about two thirds of a second, so it has to
    // be caught on the way.
    for (int frame = 0; frame < 40; ++frame) {
        game.driver().Frames(1);
        lowest = std::min(lowest, picture.localPosition().y);
        squashed = squashed || picture.localScale().x > 1.1f;
    }
    EXPECT_TRUE(squashed);
    EXPECT_FALSE(box.GetComponent<BoxLanding>()->playing());
    EXPECT_EQ(picture.localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(picture.localScale(), glm::vec3(1.0f));
    EXPECT_FALSE(box.GetComponent<BoxLanding>()->enabled()) << "a settled box keeps a frame step";
}

// A purchase is made with the shop over the board: the space lights up once the shop is
// closed, where the player can see it.
TEST_F(FeedbackTest, TheBoughtBoxsSpaceFlashesOnceTheShopIsClosed) {
    // Set before the start so that the purchase below can be paid for.
    GameData::instance().SetCoin(1e6);
    game.Start();
    game.shop().OpenShop();
    game.driver().Frames(1);
    game.shop().catItems.at(0)->Buy();
    // The reference is bound to the space itself, so a later change of lastDropped would not
    // change which space is watched.
    Space& space = *game.map().lastDropped;
    SpaceFlash& flash = *space.GetComponent<SpaceFlash>();
    std::string normal = space.spriteRenderer().sprite;
    // Half a second with the shop still open: the flash must hold back, not run out unseen.
    game.driver().Frames(30);
    EXPECT_TRUE(flash.waiting());
    EXPECT_EQ(space.spriteRenderer().sprite, normal);
    game.shop().CloseShop();
    game.driver().Frames(2);
    EXPECT_TRUE(flash.flashing());
    EXPECT_NE(space.spriteRenderer().sprite, normal);
    game.driver().Seconds(1.0f);
    EXPECT_FALSE(flash.flashing());
    EXPECT_EQ(space.spriteRenderer().sprite, normal);
    EXPECT_EQ(space.spriteRenderer().color, Engine::Colors::white);
    EXPECT_FALSE(flash.enabled()) << "an unlit space keeps a frame step";
}

TEST_F(FeedbackTest, SharingTellsWhereThePictureWent) {
    game.Start();
    game.ui().CaptureSS(true);
    // The share comes one second after the shot, so the toast is up just after that.
    game.driver().Seconds(1.1f);
    ASSERT_TRUE(Toast::instance->showing());
    EXPECT_EQ(Toast::instance->message->text(),
              "Saved to " + (game.folders().data() / "screenshot.png").string());
    game.driver().Seconds(3.0f);
    EXPECT_FALSE(Toast::instance->showing());
}

// A page's path means nothing to the player: the picture is in their downloads.
TEST_F(FeedbackTest, SharingADownloadNamesOnlyTheFile) {
    game.Start();
    // Set before the shot, so the message that follows names a download and leaves out the folder.
    game.driver().backend().capturesDownloaded = true;
    game.ui().CaptureSS(true);
    game.driver().Seconds(1.1f);
    ASSERT_TRUE(Toast::instance->showing());
    EXPECT_EQ(Toast::instance->message->text(), "Downloaded screenshot.png");
}

} // namespace
