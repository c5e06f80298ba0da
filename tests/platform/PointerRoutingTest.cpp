/*
 * Drives a headless scene with a pointer and checks who receives the press, the release or the
 * click. World objects count presses through mouse callbacks and screen buttons count clicks
 * through handlers, so a test compares counts before and after a press at a chosen point. The
 * scene is built inside the driver's Start callback, and a frame runs before the first input.
 * Several tests press, change the scene and press the same point again, so that an answer kept
 * from the first press would give a wrong count. Screen points start at the bottom left of a 1080
 * x 1920 screen.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/HitArea.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/headless/HeadlessDriver.h"

namespace {

class Clickable : public Engine::Component {
  public:
    int downs = 0, ups = 0;
    void OnMouseDown() override { ++downs; }
    void OnMouseUp() override { ++ups; }
};

class PointerRoutingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        driver.Start([&] {
            auto& cameraObject = Engine::GameObject::Create("camera");
            cameraObject.transform().SetLocalPosition({0, 0, -10});
            camera = &cameraObject.AddComponent<Engine::Camera>();
            // Half the height of the view: 2 x 9.6 = 19.2 units over 1920 pixels makes 100 pixels
            // to a unit, which the screen and world points in these tests rely on.
            camera->orthographicSize = 9.6f;

            back = &MakeWorld("back", {0, 0}, 1);
            front = &MakeWorld("front", {0.3f, 0}, 5);

            auto& canvasObject = Engine::Canvas::Create("canvas", *camera).gameObject();
            auto& buttonObject = Engine::GameObject::Create("button", &canvasObject.transform());
            // 200 x 200 reference pixels in the top-left corner of the screen.
            buttonObject.AddComponent<Engine::RectTransform>().Set({0, 1}, {0, 1}, {0, 1}, {0, 0},
                                                                   {200, 200});
            buttonObject.AddComponent<Engine::Image>();
            button = &buttonObject.AddComponent<Engine::Button>();
            button->onClick.Add([this] { ++clicks; });
        });
        driver.Frames(1);
    }

    // Makes a root object with a sprite, a hit area and a press counter. The area refers to the
    // sprite for its order instead of holding a number, so the sprite's sortingOrder decides who
    // takes a press where areas overlap. The returned reference is good until the object is
    // destroyed.
    Clickable& MakeWorld(const char* name, glm::vec2 at, int order) {
        auto& object = Engine::GameObject::Create(name);
        object.transform().SetLocalPosition({at.x, at.y, 0});
        auto& sprite = object.AddComponent<Engine::SpriteRenderer>();
        sprite.sortingOrder = order;
        object.AddComponent<Engine::HitArea>().drawOrder = Engine::Ref(&sprite);
        return object.AddComponent<Clickable>();
    }

    Engine::HeadlessDriver driver;
    Engine::Camera* camera = nullptr;
    Clickable* back = nullptr;
    Clickable* front = nullptr;
    Engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(PointerRoutingTest, TopmostWorldObjectGetsThePressAndTheReleaseWherever) {
    // x = 0.1 lies on both: back is centred at 0 and front at 0.3. Front's order 5 beats back's 1,
    // so back must see nothing.
    driver.PressWorld({0.1f, 0});
    EXPECT_EQ(front->downs, 1);
    EXPECT_EQ(back->downs, 0);
    driver.ReleaseWorld({4, 4});
    EXPECT_EQ(front->ups, 1) << "release goes to the pressed object, not the one under it";
}

// Of hit areas of one order under the pointer, the one later in the tree takes the press:
// after its parent, after the trees of earlier siblings. The areas come, move and go.
TEST_F(PointerRoutingTest, OfEqualOrdersTheLaterInTheTreeTakesThePressAsAreasComeAndGo) {
    Clickable& twin = MakeWorld("twin", {0.1f, 0}, 5); // front's order, made after it
    const Engine::Ref<Clickable> held(&twin);          // reads empty once it is destroyed
    // Goes through the reference, since twin itself dangles after the Destroy below. An emptied
    // reference counts as 0, so no rise is found and the others are asked.
    auto twinDowns = [&] { return held ? held->downs : 0; };
    auto press = [&]() -> std::string {
        // Names the object whose count rose across one press and release, so counts left by
        // earlier presses don't matter. x = 0.2 lies on back at 0, twin at 0.1 and front at 0.3,
        // so all three compete.
        const int before[] = {back->downs, front->downs, twinDowns()};
        driver.PressWorld({0.2f, 0});
        driver.ReleaseWorld({0.2f, 0});
        if (twinDowns() > before[2]) return "twin";
        if (front->downs > before[1]) return "front";
        if (back->downs > before[0]) return "back";
        return "none";
    };
    EXPECT_EQ(press(), "twin");
    front->transform().SetAsLastSibling();
    EXPECT_EQ(press(), "front") << "raised after the twin";
    twin.transform().SetParent(&front->transform());
    EXPECT_EQ(press(), "twin") << "inside front, so after it";
    twin.gameObject().SetActive(false);
    EXPECT_EQ(press(), "front") << "the twin hidden";
    twin.gameObject().SetActive(true);
    // Only the component is switched off, not the object: front stays active in the tree, so twin
    // as its child can still be hit. Hiding front itself would take twin away too.
    front->GetComponent<Engine::HitArea>()->SetEnabled(false);
    EXPECT_EQ(press(), "twin") << "front's area switched off, its child's still takes presses";
    driver.scene().Destroy(twin.gameObject());
    driver.Frames(1);
    EXPECT_EQ(press(), "back") << "the twin destroyed, front's area off";
}

TEST_F(PointerRoutingTest, ScreenControlTakesThePressFirst) {
    glm::vec2 corner{50, 1870};
    // Put a world object right under the button.
    auto& under = MakeWorld("under", glm::vec2(camera->ScreenToWorldPoint({50, 1870, 0})), 9);
    driver.MoveScreen(corner);
    EXPECT_TRUE(driver.scene().pointer().IsOverScreenControl(driver.scene()));
    driver.PressScreen(corner);
    driver.ReleaseScreen(corner);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(under.downs, 0);
}

TEST_F(PointerRoutingTest, ButtonClicksOnlyWhenReleasedOverItAndInteractable) {
    // Pressed on the button but released at the screen's centre, far outside its 200 pixel square:
    // a click needs both ends on the button. The second round has both, so only interactable can
    // hold it back.
    driver.PressScreen({50, 1870});
    driver.ReleaseScreen({540, 960});
    EXPECT_EQ(clicks, 0);
    button->interactable = false;
    driver.PressScreen({50, 1870});
    driver.ReleaseScreen({50, 1870});
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerRoutingTest, ScreenElementsHaveWorldCornersInTheBoardsWorld) {
    std::array<glm::vec3, 4> corners;
    // Corner 1 is the top left and corner 3 the bottom right, so a side of 2 units gives -5.4 + 2
    // = -3.4 and 9.6 - 2 = 7.6.
    button->transform().rectTransform()->GetWorldCorners(corners);
    // The view is 10.8 x 19.2 units, so the top-left 200 px are 2 x 2 units from (-5.4, 9.6).
    EXPECT_NEAR(corners[1].x, -5.4f, 1e-4f);
    EXPECT_NEAR(corners[1].y, 9.6f, 1e-4f);
    EXPECT_NEAR(corners[3].x, -3.4f, 1e-4f);
    EXPECT_NEAR(corners[3].y, 7.6f, 1e-4f);
}

} // namespace

// What is drawn last takes the press: the later sibling, the canvas of the higher order. Canvases
// that come, switch off and go after the first press must count as they are now.
TEST_F(PointerRoutingTest, TheLastDrawnElementTakesThePressAsCanvasesComeAndGo) {
    const glm::vec2 corner{50, 1870};
    // Makes a button of the same place and size as the fixture's, so whichever is drawn last
    // covers the others completely. The handler keeps a reference to counter, which must outlive
    // the last click.
    auto makeButton = [&](Engine::Transform& parent, int& counter) -> Engine::GameObject& {
        auto& object = Engine::GameObject::Create("over", &parent);
        object.AddComponent<Engine::RectTransform>().Set({0, 1}, {0, 1}, {0, 1}, {0, 0},
                                                         {200, 200});
        object.AddComponent<Engine::Image>();
        object.AddComponent<Engine::Button>().onClick.Add([&counter] { ++counter; });
        return object;
    };
    auto click = [&] {
        driver.PressScreen(corner);
        driver.ReleaseScreen(corner);
    };
    click();
    ASSERT_EQ(clicks, 1);

    int sibling = 0, above = 0;
    Engine::GameObject& later = makeButton(button->transform().parent()->transform(), sibling);
    click();
    EXPECT_EQ(sibling, 1) << "a later sibling is drawn over the button";

    Engine::Canvas& top = Engine::Canvas::Create("top", *camera);
    top.sortingOrder = 5;
    makeButton(top.transform(), above);
    click();
    EXPECT_EQ(above, 1) << "a canvas of a higher order is drawn over the first";

    top.gameObject().SetActive(false);
    click();
    EXPECT_EQ(sibling, 2) << "a canvas switched off takes nothing";

    top.gameObject().SetActive(true);
    top.sortingOrder = -1;
    click();
    EXPECT_EQ(sibling, 3) << "its order lowered, it is drawn under the first";

    // Order 5 is put back first, so that a canvas still counted after its destruction would win
    // the press. The later sibling is hidden as well, which leaves the fixture's button as the one
    // taker: clicks goes from 1 to 2.
    top.sortingOrder = 5;
    driver.scene().Destroy(top.gameObject());
    driver.Frames(1);
    later.SetActive(false);
    click();
    EXPECT_EQ(above, 1) << "a destroyed canvas takes nothing";
    EXPECT_EQ(clicks, 2);
}

namespace {

// The screen's kept hit index against the changes it must see. Each case changes the scene
// after a first press (which builds the index) and names who takes the next press in the
// corner: the button "over", the button "under" it, or neither (a picture of no button).
// A picture of no button waits in the far corner, drawn over both.
enum class Taker { Over, Under, Neither };

struct ScreenParts {
    Engine::Scene& scene;
    Engine::GameObject& over;
    Engine::GameObject& under;
    Engine::Text& caption; // in a frame drawn over both, no target
    Engine::Image& away;   // in the same frame, in the far corner
};

// The name also becomes the test's name. The change is a plain function pointer, so its lambda
// can't capture and must reach the scene through parts.
struct ScreenChange {
    const char* name;
    void (*change)(ScreenParts& parts);
    Taker taker;
};

// Pins a 200 x 200 square to the parent's top-left corner, with its own pivot there too. Under a
// parent that fills the screen it spans x 0 to 200 and y 1720 to 1920, which holds the pressed
// point {50, 1870}.
Engine::Transform& Corner(Engine::Transform& parent, const char* name) {
    auto& object = Engine::GameObject::Create(name, &parent);
    object.AddComponent<Engine::RectTransform>().Set({0, 1}, {0, 1}, {0, 1}, {0, 0}, {200, 200});
    return object.transform();
}

Engine::Transform& Frame(Engine::Transform& parent, const char* name) {
    auto& object = Engine::GameObject::Create(name, &parent);
    object.AddComponent<Engine::RectTransform>().Fill();
    return object.transform();
}

// The picture is what a press hits, and the button turns it into a click; the cases that switch
// the picture off rely on that split.
Engine::GameObject& CornerButton(Engine::Transform& parent, const char* name, int& counter) {
    Engine::GameObject& object = Corner(parent, name).gameObject();
    object.AddComponent<Engine::Image>();
    object.AddComponent<Engine::Button>().onClick.Add([&counter] { ++counter; });
    return object;
}

class ScreenHitIndexChanges : public ::testing::TestWithParam<ScreenChange> {};

// Builds, presses, applies one change and presses again. In drawing order the canvas holds under,
// then the frame with over, then the captions with the text and the far picture. The text covers
// the pressed corner but is no target at first, so over takes the first press.
TEST_P(ScreenHitIndexChanges, TheNextPressSeesTheScreenAsItIsNow) {
    Engine::HeadlessDriver driver;
    int overClicks = 0, underClicks = 0;
    Engine::GameObject *over = nullptr, *under = nullptr;
    Engine::Text* caption = nullptr;
    Engine::Image* away = nullptr;
    driver.Start([&] {
        auto& cameraObject = Engine::GameObject::Create("camera");
        cameraObject.transform().SetLocalPosition({0, 0, -10});
        auto& camera = cameraObject.AddComponent<Engine::Camera>();
        camera.orthographicSize = 9.6f;
        Engine::Transform& canvas = Engine::Canvas::Create("canvas", camera).transform();
        under = &CornerButton(canvas, "under", underClicks);
        // A frame with no target of its own: its tree is passed over while it holds none.
        over = &CornerButton(Frame(canvas, "frame"), "over", overClicks);
        Engine::Transform& captions = Frame(canvas, "captions");
        caption = &Corner(captions, "caption").gameObject().AddComponent<Engine::Text>();
        Engine::GameObject& farCorner = Engine::GameObject::Create("away", &captions);
        farCorner.AddComponent<Engine::RectTransform>().Set({1, 0}, {1, 0}, {1, 0}, {0, 0},
                                                            {200, 200});
        away = &farCorner.AddComponent<Engine::Image>();
    });
    driver.Frames(1);
    const glm::vec2 corner{50, 1870};
    auto click = [&] {
        driver.PressScreen(corner);
        driver.ReleaseScreen(corner);
    };
    click();
    // Without this first hit the counts below would mean nothing. Over goes on from 1, so 2 means
    // it was hit again, while under goes from 0 to 1; Neither leaves both as they were.
    ASSERT_EQ(overClicks, 1);
    ScreenParts parts{driver.scene(), *over, *under, *caption, *away};
    GetParam().change(parts);
    driver.Frames(1);
    click();
    EXPECT_EQ(overClicks, GetParam().taker == Taker::Over ? 2 : 1);
    EXPECT_EQ(underClicks, GetParam().taker == Taker::Under ? 1 : 0);
}

Engine::Transform& FrameOf(Engine::GameObject& object) {
    return *object.transform().parent();
}

// Half a turn about z takes (x, y) to (-x, -y) around the pivot. About over's own top-left corner
// it puts the square at x -200 to 0, y 1920 to 2120; about the frame's centre it lands at x 880 to
// 1080, y 0 to 200.
const glm::quat kHalfTurn = glm::angleAxis(glm::pi<float>(), glm::vec3(0, 0, 1));

INSTANTIATE_TEST_SUITE_P(
    Pointer, ScreenHitIndexChanges,
    ::testing::Values(
        ScreenChange{"hidden", [](ScreenParts& p) { p.over.SetActive(false); }, Taker::Under},
        ScreenChange{"its frame hidden",
                     [](ScreenParts& p) { FrameOf(p.over).gameObject().SetActive(false); },
                     Taker::Under},
        ScreenChange{"destroyed", [](ScreenParts& p) { p.scene.Destroy(p.over); }, Taker::Under},
        ScreenChange{"moved off the corner",
                     [](ScreenParts& p) {
                         p.over.transform().rectTransform()->SetAnchoredPosition({400, -400});
                     },
                     Taker::Under},
        ScreenChange{"its frame moved off the corner",
                     [](ScreenParts& p) {
                         Engine::Transform& frame = FrameOf(p.over);
                         frame.SetLocalPosition(frame.localPosition() + glm::vec3(500, 0, 0));
                     },
                     Taker::Under},
        ScreenChange{"its frame scaled down about the screen's centre",
                     [](ScreenParts& p) {
                         // Around the centre (540, 960) the square shrinks to x 270 to 370 and y
                         // 1340 to 1440: 540 - 540 / 2 = 270 and 960 + 960 / 2 = 1440.
                         FrameOf(p.over).SetLocalScale({0.5f, 0.5f, 1});
                     },
                     Taker::Under},
        ScreenChange{"turned about its corner, off the screen",
                     [](ScreenParts& p) { p.over.transform().SetLocalRotation(kHalfTurn); },
                     Taker::Under},
        ScreenChange{"its frame turned, taking it to the far corner",
                     [](ScreenParts& p) { FrameOf(p.over).SetLocalRotation(kHalfTurn); },
                     Taker::Under},
        ScreenChange{"resized to a speck in the corner",
                     [](ScreenParts& p) {
                         p.over.transform().rectTransform()->Resize({10, 10});
                     },
                     Taker::Under},
        ScreenChange{"its pivot moved to its far corner",
                     [](ScreenParts& p) {
                         // The anchored point stays at the parent's top-left corner and the square
                         // now hangs from its own bottom-right one: x -200 to 0, y 1920 to 2120.
                         p.over.transform().rectTransform()->SetPivot({1, 0});
                     },
                     Taker::Under},
        ScreenChange{"its frame laid out again over the lower half",
                     [](ScreenParts& p) {
                         FrameOf(p.over).rectTransform()->Reshape({0, 0}, {1, 0.5f}, {0.5f, 0.5f},
                                                                  {0, 0}, {0, 0});
                     },
                     Taker::Under},
        ScreenChange{
            "a picture from the far corner moved over it",
            [](ScreenParts& p) {
                // The captions come after over's frame, so the picture covers over; having no
                // button, it takes the press and no click follows.
                p.away.transform().rectTransform()->Set({0, 1}, {0, 1}, {0, 1}, {0, 0}, {200, 200});
            },
            Taker::Neither},
        ScreenChange{"its frame moved off and back",
                     [](ScreenParts& p) {
                         Engine::Transform& frame = FrameOf(p.over);
                         const glm::vec3 at = frame.localPosition();
                         frame.SetLocalPosition(at + glm::vec3(500, 0, 0));
                         frame.SetLocalPosition(at);
                     },
                     Taker::Over},
        ScreenChange{"shrunk to nothing",
                     [](ScreenParts& p) {
                         // A zero scale has no inverse, so the point can't be carried into over's
                         // own space; a square of no area must simply be missed.
                         p.over.transform().SetLocalScale({0, 0, 1});
                     },
                     Taker::Under},
        ScreenChange{
            "its picture no target",
            [](ScreenParts& p) { p.over.GetComponent<Engine::Image>()->SetRaycastTarget(false); },
            Taker::Under},
        ScreenChange{
            "its picture switched off",
            [](ScreenParts& p) { p.over.GetComponent<Engine::Image>()->SetEnabled(false); },
            Taker::Under},
        ScreenChange{"the one under raised over it",
                     [](ScreenParts& p) { p.under.transform().SetAsLastSibling(); }, Taker::Under},
        ScreenChange{"moved into the one under",
                     [](ScreenParts& p) { p.over.transform().SetParent(&p.under.transform()); },
                     Taker::Over},
        ScreenChange{"the one under moved into it",
                     [](ScreenParts& p) { p.under.transform().SetParent(&p.over.transform()); },
                     Taker::Under},
        ScreenChange{
            "a picture made over it",
            [](ScreenParts& p) {
                Corner(FrameOf(p.over), "cover").gameObject().AddComponent<Engine::Image>();
            },
            Taker::Neither},
        ScreenChange{
            "a picture made in its frame, then it raised",
            [](ScreenParts& p) {
                Corner(FrameOf(p.over), "cover").gameObject().AddComponent<Engine::Image>();
                p.over.transform().SetAsLastSibling();
            },
            Taker::Over},
        ScreenChange{"a text over it made a target",
                     [](ScreenParts& p) { p.caption.SetRaycastTarget(true); }, Taker::Neither},
        ScreenChange{"the captions' frame hidden, then the text made a target",
                     [](ScreenParts& p) {
                         FrameOf(p.caption.gameObject()).gameObject().SetActive(false);
                         // The flag is set while the frame is hidden, so the text must stay out of
                         // reach in spite of being a target.
                         p.caption.SetRaycastTarget(true);
                     },
                     Taker::Over}),
    [](const auto& info) {
        std::string name = info.param.name;
        // Test names may hold only letters, digits and underscores, so "its frame hidden" becomes
        // "itsframehidden"; labels must differ in more than spaces and punctuation. The cast keeps
        // a negative char out of isalnum, where it is undefined.
        std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return name;
    });

} // namespace
