/*
 * Plays the game through its window with mouse events and checks the result in captured pixels, in
 * the live game data and in the saved record. One test seeds a pair of cats and merges it, another
 * plays from a new game up to a shop purchase by repeating Step, and the last resizes the window
 * and looks for black edges. Seeded data has to be in GameData before Start, which builds the
 * scene from it.
 */
#include <algorithm>
#include <set>

#include "GameWindow.h"
#include "board/Cat.h"
#include "board/Map.h"
#include "board/Space.h"
#include "foundation/PlayerPrefs.h"
#include "foundation/RecordCodec.h"
#include "foundation/SafeFile.h"
#include "progression/ShopManager.h"
#include "shell/UI.h"
#include "state/GameData.h"

namespace SdlTests {
namespace {

glm::vec2 WorldOf(const Cat& cat) {
    return glm::vec2(cat.transform().position());
}

class GameWindowTest : public GameWindow {};

TEST_F(GameWindowTest, SeededCatsMergeByMouseOnTheDrawnBoardAndTheSaveShowsIt) {
    GameData::instance().catDatas = {{0, 2, true, false}, {1, 2, true, false}};
    Start();
    Frames(10);

    Engine::Sdl::SurfacePtr board = Capture("board.png");
    ASSERT_TRUE(board);
    std::set<Uint32> colours;
    // Samples a sparse grid, since a count of distinct pixel values is enough to tell a drawn
    // board from an empty one.
    for (int y = 0; y < board->h; y += 17)
        for (int x = 0; x < board->w; x += 13)
            colours.insert(PixelValue(board.get(), x, y));
    EXPECT_GT(colours.size(), 50u) << "a drawn game, not a blank window";
    // Between the first two spaces lies the board's rug.
    glm::vec2 between = (WorldOf(*CatOn(0)) + WorldOf(*CatOn(1))) * 0.5f;
    // The cats' positions include catOffset; taking it off lowers the point from their height to
    // the board between the spaces.
    between.y -= GameConfig::instance()->valueConfig.catOffset;
    SDL_Color rug = PixelAt(board.get(), WorldToReference(between));
    EXPECT_TRUE(ColorNear(rug, {250, 232, 205, 255}));

    DragWorld(WorldOf(*CatOn(0)), DropPoint(1));
    Frames(5);
    ASSERT_NE(CatOn(1), nullptr);
    // Two cats of catId 2 become one of catId 3 in the space dropped on, and the space dragged
    // from is left empty.
    EXPECT_EQ(CatOn(1)->data.catId, 3);
    EXPECT_EQ(CatOn(0), nullptr);
    Capture("merged.png");

    // Quit comes before the read, so the record is the one the game leaves behind when it ends.
    app->Quit();
    auto bytes = Wenlo::ReadWholeFile(folders->record("GameData"));
    ASSERT_TRUE(bytes);
    auto text = Wenlo::DecodeRecordFile(*bytes);
    ASSERT_TRUE(text.json) << text.reason;
    auto saved = nlohmann::ordered_json::parse(*text.json);
    EXPECT_EQ(saved["catDatas"],
              nlohmann::ordered_json::parse(
                  R"([{"mapId":1,"catId":3,"isUnboxed":true,"isSupriseBox":false}])"));
}

// Plays a new game with the mouse alone: taps, opens boxes, merges pairs, closes pop-ups.
class PlayedByMouse : public GameWindow {
  protected:
    // Does one player action, the most pressing first: close a pop-up, open a box, merge a pair,
    // and tap only when none of these is possible. The result is false when the control to click
    // is not found or not active.
    bool Step() {
        UI& ui = *UI::instance;
        if (ui.newCatUI->activeSelf()) return Click("NewCatOkButton");
        if (ui.newSpaceUI->activeSelf()) {
            if (!levelUpShown) Capture("level-up.png");
            levelUpShown = true;
            return Click("NewSpaceOkButton");
        }
        Map& map = *Map::instance;
        // Index of the last kind of cat. With 10 kinds it is 9, and two cats of catId 9 are left
        // alone because no next kind exists.
        int top = static_cast<int>(GameConfig::instance()->catData.cats.size()) - 1;
        // The smaller of the two counts keeps CatOn from asking for a space past the end, where
        // at() would throw.
        int unlocked =
            std::min<int>(GameData::instance().unlockedSpace, static_cast<int>(map.spaces.size()));
        for (int i = 0; i < unlocked; ++i)
            if (Cat* cat = CatOn(i); cat && !cat->Unboxed()) {
                ClickAt(WorldToReference(WorldOf(*cat)));
                return true;
            }
        // Starting b after a tries each pair once; the cat in the lower space is dragged onto the
        // one in the higher.
        for (int a = 0; a < unlocked; ++a)
            for (int b = a + 1; b < unlocked; ++b) {
                Cat *x = CatOn(a), *y = CatOn(b);
                if (x && y && x->data.catId == y->data.catId && x->data.catId < top) {
                    DragWorld(WorldOf(*x), DropPoint(b));
                    // Waits for the cat moves to end, so that the next Step reads a board at rest.
                    Settle();
                    return true;
                }
            }
        return Click("TapButton");
    }

    bool levelUpShown = false;

    // Closing one pop-up can leave another open, so it looks again after each click. Ten rounds at
    // most keep it from looping on a pop-up that stays.
    void ClosePopups() {
        for (int i = 0; i < 10; ++i) {
            UI& ui = *UI::instance;
            if (ui.newCatUI->activeSelf())
                Click("NewCatOkButton");
            else if (ui.newSpaceUI->activeSelf())
                Click("NewSpaceOkButton");
            else
                return;
        }
    }
};

TEST_F(PlayedByMouse, ANewGameReachesAFewLevelsAndBuysFromTheShop) {
    Start();
    // The limit turns a game that stops making progress into a failure of the level check below
    // instead of an endless loop.
    for (int i = 0; i < 3000 && GameData::instance().level < 2; ++i)
        ASSERT_TRUE(Step());
    ASSERT_GE(GameData::instance().level, 2) << "shows level 3";
    EXPECT_GE(GameData::instance().unlockedSpace, 8);
    ClosePopups();
    Frames(30);
    Capture("main-screen.png");

    ASSERT_TRUE(Click("ShopButton"));
    Frames(2);
    Capture("shop.png");
    const double price = ShopManager::instance->catItems[0]->cat.GetCost(0);
    // Makes no clicks: coins have to come in while frames run, for 2000 frames at most.
    for (int i = 0; i < 2000 && GameData::instance().coin() < price; ++i)
        Frames(1);
    ASSERT_TRUE(Click("CloseShopButton"));
    ClosePopups();
    ASSERT_TRUE(Click("ShopButton"));
    Frames(2);
    int before = static_cast<int>(GameData::instance().catDatas.size());
    // The purchase puts a cat on the board, so a full board makes it impossible and the test is
    // skipped, not failed.
    if (Map::instance->IsFullCat()) GTEST_SKIP() << "the board filled up before the purchase";
    ASSERT_TRUE(Click("CatItem[0]/Buy"));
    // The purchase has to show in two places: as 1 under the preference key "0" and as one more
    // entry in catDatas.
    EXPECT_EQ(Wenlo::PlayerPrefs::GetInt("0", 0), 1);
    EXPECT_EQ(static_cast<int>(GameData::instance().catDatas.size()), before + 1);
}

} // namespace
} // namespace SdlTests

namespace SdlTests {
namespace {

// The game fills every shape of window to its edges: no black band above, below or beside.
TEST_F(GameWindowTest, AWideAndATallWindowAreFilledToTheirEdges) {
    Start();
    Frames(10);
    const struct {
        int width, height;
        const char* shot;
    } shapes[] = {{1280, 800, "window-1280x800.png"}, {387, 921, "window-tall.png"}};
    for (const auto& shape : shapes) {
        SDL_SetWindowSize(backend->window(), shape.width, shape.height);
        // The display server answers in its own time, which frames on a fixed step do not wait
        // for.
        for (int i = 0; i < 500; ++i) {
            int width = 0, height = 0;
            SDL_GetWindowSize(backend->window(), &width, &height);
            // Goes on as soon as the new size is reported. Otherwise it gives up after 500 rounds,
            // at least 5 seconds of delay, and the width check below fails.
            if (width == shape.width && height == shape.height) break;
            Frames(1);
            SDL_Delay(10);
        }
        Frames(30);
        Engine::Sdl::SurfacePtr capture = Capture(shape.shot);
        ASSERT_TRUE(capture);
        ASSERT_EQ(capture->w, shape.width);
        // Nine points: corners, middles of the edges and the centre. For a width of 387 the
        // columns are 0, 193 and 386, the last pixel.
        for (int x : {0, capture->w / 2, capture->w - 1})
            for (int y : {0, capture->h / 2, capture->h - 1}) {
                Uint8 r = 0, g = 0, b = 0;
                SDL_GetRGB(PixelValue(capture.get(), x, y), capture->format, &r, &g, &b);
                EXPECT_GT(r + g + b, 60) << shape.shot << ": black at " << x << "," << y;
            }
    }
}

} // namespace
} // namespace SdlTests
