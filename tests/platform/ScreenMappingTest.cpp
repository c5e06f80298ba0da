/*
 * Checks the mapping between a 1080 x 1920 reference screen, the window's points and the output's
 * pixels. The parameterized tests run over a table of window and output sizes and check the
 * viewport, the corners and the round trip through window points. Separate tests cover an output
 * larger than its window and a window without area.
 */
#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

#include "platform/draw/ScreenMapping.h"

namespace {

using Engine::ScreenMapping;

constexpr glm::vec2 kReference{1080, 1920};

struct WindowCase {
    const char* name;
    glm::vec2 window;
    glm::vec2 output;
    // Where the reference screen should land in the output.
    float x, y, width, height;
};

// The scale is the smaller of the two output-to-reference ratios, and the space left over is
// halved. For 1280 x 720 it is min(1.185, 0.375) = 0.375, so the width is 1080 * 0.375 = 405 and x
// is (1280 - 405) / 2 = 437.5.
const WindowCase kWindows[] = {
    {"exact portrait", {540, 960}, {540, 960}, 0, 0, 540, 960},
    {"high-DPI drawable twice the window", {540, 960}, {1080, 1920}, 0, 0, 1080, 1920},
    {"landscape: bars left and right", {1280, 720}, {1280, 720}, 437.5f, 0, 405, 720},
    {"too tall: bars above and below", {500, 1200}, {500, 1200}, 0, 155.5556f, 500, 888.8889f},
    {"odd size", {333, 777}, {333, 777}, 0, 92.5f, 333, 592},
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case by its name instead
// of its bytes, so it has to stay in the namespace of WindowCase.
void PrintTo(const WindowCase& c, std::ostream* out) {
    *out << c.name;
}

class ScreenMappingTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(ScreenMappingTest, ReferenceScreenIsCentredWithItsAspect) {
    const WindowCase& c = GetParam();
    ScreenMapping mapping(c.window, c.output, kReference);
    EXPECT_NEAR(mapping.viewport().x, c.x, 0.01f);
    EXPECT_NEAR(mapping.viewport().y, c.y, 0.01f);
    EXPECT_NEAR(mapping.viewport().width, c.width, 0.01f);
    EXPECT_NEAR(mapping.viewport().height, c.height, 0.01f);
}

// The reference's y grows upwards from the bottom left, the output's downwards from the top left.
// In the 500 x 1200 window the reference origin therefore lands at y = 155.56 + 888.89 = 1044.44.
TEST_P(ScreenMappingTest, CornersFlipTheVerticalAxis) {
    const WindowCase& c = GetParam();
    ScreenMapping mapping(c.window, c.output, kReference);
    glm::vec2 bottomLeft = mapping.ReferenceToOutput({0, 0});
    glm::vec2 topRight = mapping.ReferenceToOutput(kReference);
    EXPECT_NEAR(bottomLeft.x, c.x, 0.01f);
    EXPECT_NEAR(bottomLeft.y, c.y + c.height, 0.01f);
    EXPECT_NEAR(topRight.x, c.x + c.width, 0.01f);
    EXPECT_NEAR(topRight.y, c.y, 0.01f);
}

TEST_P(ScreenMappingTest, WindowPointsGoToReferenceAndBack) {
    const WindowCase& c = GetParam();
    ScreenMapping mapping(c.window, c.output, kReference);
    // The last point lies outside the reference screen: it must come back unchanged, so neither
    // direction may clamp.
    for (glm::vec2 reference : {glm::vec2(0, 0), glm::vec2(540, 960), glm::vec2(1080, 1920),
                                glm::vec2(100, 1800), glm::vec2(-50, 2000)}) {
        glm::vec2 window = mapping.ReferenceToWindow(reference);
        glm::vec2 back = mapping.WindowToReference(window);
        EXPECT_NEAR(back.x, reference.x, 0.01f);
        EXPECT_NEAR(back.y, reference.y, 0.01f);
    }
    // The window's centre is the screen's centre whatever the bars.
    glm::vec2 centre = mapping.WindowToReference(c.window * 0.5f);
    EXPECT_NEAR(centre.x, 540, 0.01f);
    EXPECT_NEAR(centre.y, 960, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenMappingTest, ::testing::ValuesIn(kWindows),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must stay distinct after the replacement. The cast
                             // is needed because isalnum is undefined for negative char values.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// The point (270, 240) becomes (540, 480) in the output, where the scale is 1; flipping gives y =
// 1920 - 480 = 1440.
TEST(ScreenMapping, HighDpiWindowPointsAreScaledToTheDrawable) {
    ScreenMapping mapping({540, 960}, {1080, 1920}, kReference);
    glm::vec2 reference = mapping.WindowToReference({270, 240});
    EXPECT_NEAR(reference.x, 540, 0.01f);
    EXPECT_NEAR(reference.y, 1440, 0.01f);
}

// The scale is 0 here, and a plain division by it would give infinity or NaN.
TEST(ScreenMapping, WindowWithoutAreaGivesFiniteNumbers) {
    ScreenMapping mapping({0, 0}, {0, 0}, kReference);
    EXPECT_EQ(mapping.scale(), 0.0f);
    glm::vec2 reference = mapping.WindowToReference({10, 10});
    glm::vec2 window = mapping.ReferenceToWindow({10, 10});
    EXPECT_TRUE(std::isfinite(reference.x) && std::isfinite(reference.y));
    EXPECT_TRUE(std::isfinite(window.x) && std::isfinite(window.y));
}

} // namespace
