/*
 * Tests that AspectRatio gives the camera the size of the designed shape closest to the screen's.
 * The parameterized cases build a bare camera on a headless driver with their own filters; the
 * last test runs the whole game with the filters it ships.
 */
#include <vector>

#include <gtest/gtest.h>

#include "board/CameraFit.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/headless/HeadlessDriver.h"
#include "support/GameHarness.h"

namespace {

struct FitCase {
    const char* why;
    int screenWidth;
    int screenHeight;
    std::vector<AspectFilter> filters;
    float orthoSize;
};

class ScreenFit : public testing::TestWithParam<FitCase> {
  protected:
    // The surface is class-wide and would otherwise carry a case's size into later tests.
    void TearDown() override { Engine::Screen::SetSurface(1080, 1920); }
};

TEST_P(ScreenFit, PicksTheClosestDesignedShape) {
    const FitCase& c = GetParam();
    Engine::HeadlessDriver driver; // forgets any earlier surface
    // Has to follow the driver's making, which forgets the surface, and come before Start, so that
    // the camera is built on this screen.
    Engine::Screen::SetSurface(c.screenWidth, c.screenHeight);
    Engine::Camera* camera = nullptr;
    driver.Start([&] {
        Engine::GameObject& object = Engine::GameObject::Create("Main Camera");
        camera = &object.AddComponent<Engine::Camera>();
        object.AddComponent<AspectRatio>().filters = c.filters;
    });
    driver.Frames(1);
    EXPECT_EQ(camera->orthographicSize, c.orthoSize);
    EXPECT_EQ(AspectRatio::instance->Camera(), camera);
}

// 1080 / 2340 and 9 / 19.5 are both about 0.4615, so the second filter beats 9:16 (0.5625). 9:16
// and 18:32 are the same aspect, which leaves only their order to decide.
INSTANTIATE_TEST_SUITE_P(
    Board, ScreenFit,
    testing::Values(
        FitCase{"a tall phone", 1080, 2340, {{9, 16, 5}, {9, 19.5f, 5.5f}, {3, 4, 6}}, 5.5f},
        FitCase{"a wide shape first", 1080, 1920, {{16, 9, 4}, {9, 16, 5}}, 5},
        FitCase{"equal shapes: the earlier wins", 1080, 1920, {{9, 16, 5}, {18, 32, 7}}, 5},
        FitCase{"a zero side is replaced unseen", 1080, 1920, {{0, 16, 3}, {3, 4, 6}}, 6},
        FitCase{"no filter leaves size 0", 1080, 1920, {}, 0}));

TEST(AspectFilter, TextGivesTheSidesAndTheAspect) {
    EXPECT_EQ((AspectFilter{9, 16, 5}).ToString(), "Width: 9, Height: 16, Aspect: 0.5625");
    // Plain float division by a zero height would give infinity; the aspect is told as 0 instead.
    EXPECT_EQ((AspectFilter{9, 0, 5}).ToString(), "Width: 9, Height: 0, Aspect: 0");
}

// The board is laid out for 9:16 at camera size 9.6; the fit must keep that on the desktop.
TEST(AspectRatio, TheGamesCameraKeepsItsDesignedSizeOnTheDesktopScreen) {
    TestSupport::GameHarness game;
    game.Start();
    EXPECT_EQ(Engine::Camera::main()->orthographicSize, 9.6f);
    EXPECT_TRUE(game.driver().Logged("Width: 9, Height: 16, Aspect: 0.5625"));
}

} // namespace
