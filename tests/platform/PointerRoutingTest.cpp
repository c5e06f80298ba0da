#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/HitArea.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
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
            cameraObject.transform().localPosition = {0, 0, -10};
            camera = &cameraObject.AddComponent<Engine::Camera>();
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

    Clickable& MakeWorld(const char* name, glm::vec2 at, int order) {
        auto& object = Engine::GameObject::Create(name);
        object.transform().localPosition = {at.x, at.y, 0};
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
    driver.PressWorld({0.1f, 0});
    EXPECT_EQ(front->downs, 1);
    EXPECT_EQ(back->downs, 0);
    driver.ReleaseWorld({4, 4});
    EXPECT_EQ(front->ups, 1) << "release goes to the pressed object, not the one under it";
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

    top.sortingOrder = 5;
    driver.scene().Destroy(top.gameObject());
    driver.Frames(1);
    later.SetActive(false);
    click();
    EXPECT_EQ(above, 1) << "a destroyed canvas takes nothing";
    EXPECT_EQ(clicks, 2);
}
