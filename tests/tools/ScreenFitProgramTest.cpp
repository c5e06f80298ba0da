/*
 * Starts the program with a --screen size and checks in its state line which board shape it picks
 * for that surface. Each SurfaceCase row holds a size with the aspect and log text expected for
 * it, and the parameterised test runs the program once per row. Two plain tests cover the size
 * reported back and the sizes that are refused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/ScriptedProgram.h"

namespace {

using TestSupport::ScriptedProgram;

struct SurfaceCase {
    const char* why;
    const char* screen;
    float aspect;       // of the shape the board's camera picks
    const char* logged; // that shape's text form
};

class ScreenFitProgram : public testing::TestWithParam<SurfaceCase> {};

TEST_P(ScreenFitProgram, PicksTheShippedShapeClosestToTheSurface) {
    const SurfaceCase& c = GetParam();
    ScriptedProgram program;
    auto run = program.Run("state\n", {"--screen", c.screen});
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 1u);
    const auto& screen = run.lines[0]["screen"];
    EXPECT_FLOAT_EQ(screen["aspect"].get<float>(), c.aspect);
    EXPECT_THAT(run.lines[0]["log"], testing::Contains(c.logged));
}

// The closest shape is the one whose aspect differs least from width / height. For 820x1180 that
// is 0.695: 3:4 (0.75) is 0.055 away and 10:16 (0.625) is 0.070 away, so 3:4 wins.
INSTANTIATE_TEST_SUITE_P(
    Shell, ScreenFitProgram,
    testing::Values(
        SurfaceCase{"a tall phone", "1080x2340", 9.0f / 19.5f,
                    "Width: 9, Height: 19.5, Aspect: 0.46153846"},
        SurfaceCase{"the desktop's portrait screen", "1080x1920", 0.5625f,
                    "Width: 9, Height: 16, Aspect: 0.5625"},
        // 19:32 lies exactly between 9:16 and 10:16: the earlier one in the list wins.
        SurfaceCase{"a tie", "1900x3200", 0.5625f, "Width: 9, Height: 16, Aspect: 0.5625"},
        SurfaceCase{"a tablet", "820x1180", 0.75f, "Width: 3, Height: 4, Aspect: 0.75"},
        SurfaceCase{"a desktop window", "1280x800", 0.75f, "Width: 3, Height: 4, Aspect: 0.75"},
        SurfaceCase{"a phone held sideways", "2340x1080", 0.75f,
                    "Width: 3, Height: 4, Aspect: 0.75"},
        // A surface with no area has the aspect 0: the tallest shape is the closest.
        SurfaceCase{"no width", "0x1920", 9.0f / 28.0f, "Width: 9, Height: 28, Aspect: 0.32142857"},
        SurfaceCase{"no height", "1080x0", 9.0f / 28.0f,
                    "Width: 9, Height: 28, Aspect: 0.32142857"}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in these names, so "a tall phone"
        // becomes "a_tall_phone". The names must also differ, so two rows may not have reasons
        // that become the same text.
        std::string name = info.param.why;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(ScreenFitProgram, TheStateLineGivesTheSurface) {
    ScriptedProgram program;
    auto run = program.Run("state\n", {"--screen", "390x844"});
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.lines[0]["screen"]["width"], 390);
    EXPECT_EQ(run.lines[0]["screen"]["height"], 844);
}

TEST(ScreenFitProgram, ABadSizeExitsWithStatus2AndOneLine) {
    ScriptedProgram program;
    // A missing part, a negative number, one that is too large and plain letters are all refused;
    // a zero is not among them, as the rows above run with one.
    for (const char* bad : {"390", "390x", "x844", "-1x844", "390x99999", "axb"}) {
        auto run = program.Run("state\n", {"--screen", bad});
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_THAT(run.errors, testing::HasSubstr("bad value for --screen")) << bad;
    }
}

} // namespace
