/*
 * Checks how a text picks its font size for a rectangle and how words are cut when they are wider
 * than a line. The expected sizes follow from the built-in width estimate, so they can be worked
 * out by hand. The measure in use is global, so the test that installs another one has to put the
 * estimate back.
 */
#include <gtest/gtest.h>

#include "platform/Text.h"
#include "platform/TextMeasure.h"

namespace {

// The estimate makes every character 0.55 em wide and every line 1.2 em tall.
struct FitCase {
    const char* text;
    bool wrap;
    glm::vec2 rect;
    int fitted;
    const char* why;
    // Last and defaulted, so that only the case that needs it has to give it.
    bool breakWords = false;
};

TEST(TextFit, ShrinksToTheRectangleDownToTheMinimum) {
    // "Window Watcher" takes two lines when wrapped: at 16 they are 2 * 19.2 = 38.4 tall, at 17
    // they are 40.8 and exceed 40. On one line its 14 characters are 7.7 times the size wide, so
    // 15 gives 115.5 and 16 gives 123.2, over 120. The unbroken 20-letter word would need size 10,
    // below the minimum of 14.
    const FitCase cases[] = {
        {"Tabby", true, {120, 40}, 22, "fits at its own size"},
        {"Window Watcher", true, {120, 40}, 16, "shrinks until its two lines fit the height"},
        {"Window Watcher", false, {120, 40}, 15, "one line shrinks until it fits the width"},
        {"Tabby", false, {400, 20}, 16, "the height bounds a short text too"},
        {"Supercalifragilistic",
         true,
         {120, 40},
         14,
         "a word that never fits stays at the minimum"},
        {"Two\nlines", true, {400, 40}, 16, "its own line breaks count"},
        {"Supercalifragilistic",
         true,
         {120, 40},
         16,
         "a word that may break fits once its two pieces do",
         true},
    };
    for (const FitCase& c : cases) {
        Engine::Text text;
        text.SetText(c.text);
        text.fontSize = 22;
        text.minFontSize = 14;
        text.wrap = c.wrap;
        text.bestFit = true;
        text.breakWords = c.breakWords;
        EXPECT_EQ(text.FittedFontSize(c.rect), c.fitted) << c.why;
    }
}

// At size 10 a character is 5.5 wide, so ten fit a line 60 wide.
TEST(TextFit, AWordWiderThanALineIsCutWhereTheLineIsFull) {
    const struct {
        const char* text;
        float wrapWidth;
        glm::vec2 measured;
        const char* why;
    } cases[] = {
        {"Supercalifragilistic", 60, {55, 24}, "cut into two lines of ten"},
        {"ab Supercalifragilistic", 60, {55, 36}, "the long word starts a line of its own"},
        {"Supercalifragilistic ab", 60, {55, 36}, "a word after it goes on if it fits"},
        {"Supercalifragil ab", 60, {55, 24}, "its last piece and the next word share a line"},
        {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
         "\xc3\xa9\xc3\xa9\xc3\xa9",
         60,
         {55, 24},
         "cut between characters, never inside one"},
        {"Supercalifragilistic", 0, {110, 12}, "without wrapping nothing is cut"},
        {"Tabby kitten", 60, {33, 24}, "short words break at spaces only"},
    };
    const Engine::EstimatedTextMeasure estimate;
    for (const auto& c : cases) {
        glm::vec2 measured = Engine::MeasureText(estimate, c.text, 10, false, c.wrapWidth, true);
        EXPECT_NEAR(measured.x, c.measured.x, 1e-3f) << c.why;
        EXPECT_NEAR(measured.y, c.measured.y, 1e-3f) << c.why;
    }
}

TEST(TextFit, TheRimFitsTheRectangleToo) {
    Engine::Text text;
    text.SetText("Tabby");
    text.fontSize = 22;
    text.minFontSize = 10;
    text.bestFit = true;
    ASSERT_EQ(text.FittedFontSize({61, 40}), 22); // 5 x 12.1 wide
    text.outline = 3;
    // The rim takes 3 on each side, leaving 61 - 6 = 55. Five characters at size 20 are 5 * 11 =
    // 55 wide, an exact fit.
    EXPECT_EQ(text.FittedFontSize({61, 40}), 20) << "the letters fit 55 of the 61";
}

// Best fit is off unless it is set, so the size stays at 22 although the text overflows the
// rectangle.
TEST(TextFit, WithoutBestFitTheSizeNeverChanges) {
    Engine::Text text;
    text.SetText("Supercalifragilistic");
    text.fontSize = 22;
    EXPECT_EQ(text.FittedFontSize({10, 10}), 22);
}

// A fitted size is kept between frames; it must follow the text and the rectangle.
TEST(TextFit, FollowsANewTextAndANewRectangle) {
    Engine::Text text;
    text.fontSize = 22;
    text.minFontSize = 10;
    text.bestFit = true;
    text.SetText("Tabby");
    EXPECT_EQ(text.FittedFontSize({120, 40}), 22);
    text.SetText("Window Watcher");
    EXPECT_EQ(text.FittedFontSize({120, 40}), 16);
    // At 240 wide the whole text fits on one line at full size: 14 * 12.1 = 169.4. A size kept
    // from the narrower rectangle would still say 16.
    EXPECT_EQ(text.FittedFontSize({240, 40}), 22);
}

// A backend's own measure replaces the estimate, and a size measured with the estimate is not
// kept once it does.
TEST(TextFit, UsesTheInstalledMeasure) {
    // Makes each byte a full em wide, so "Tabby" at 22 is 110 wide and has to shrink to 20 to fit
    // 100.
    struct Wide : Engine::TextMeasure {
        float LineWidth(std::string_view line, int fontSize, bool) const override {
            return static_cast<float>(line.size() * static_cast<size_t>(fontSize));
        }
        float LineHeight(int fontSize, bool) const override { return static_cast<float>(fontSize); }
    } wide;
    Engine::Text text;
    text.fontSize = 22;
    text.minFontSize = 10;
    text.wrap = false;
    text.bestFit = true;
    text.SetText("Tabby");
    // Asked before the switch so that a size from the estimate has already been kept: 60.5 wide
    // fits at 22.
    EXPECT_EQ(text.FittedFontSize({100, 40}), 22);
    Engine::TextMeasure::Use(&wide);
    int fitted = text.FittedFontSize({100, 40});
    // Restored before the check, because the installed measure is a local object and its pointer
    // must not outlive this test.
    Engine::TextMeasure::Use(nullptr);
    EXPECT_EQ(fitted, 20);
}

} // namespace
