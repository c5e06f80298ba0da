/*
 * Measures the texts of the game's views with the real font on a 390 x 844 surface and checks that
 * each is large enough to read and stays inside its rectangle. SetUp starts a late game and then
 * hands the font cache to TextMeasure, which the views visited by the test are measured with;
 * TearDown undoes this in reverse.
 */
#include <memory>

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "platform/Screen.h"
#include "platform/Text.h"
#include "platform/TextMeasure.h"
#include "platform/sdl/TextCache.h"
#include "support/GameHarness.h"
#include "support/ScreenViews.h"

namespace {

// The window's and the page's font is wider than the headless estimate, so a text that fits
// there may shrink below a readable size as drawn: the phone's views measured with it.
class RealFontPhone : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        fonts = std::make_unique<Engine::Sdl::TextCache>(nullptr);
        Engine::Screen::SetSurface(390, 844);
        TestSupport::SeedLateBoard();
        game.Start();
        game.driver().Frames(2);
        Engine::TextMeasure::Use(fonts.get());
    }
    void TearDown() override {
        // The order matters: TextMeasure was given a bare pointer, so it lets go before the cache
        // is destroyed, and SDL_ttf shuts down only after the fonts are gone.
        Engine::TextMeasure::Use(nullptr);
        fonts.reset();
        TTF_Quit();
    }

    TestSupport::GameHarness game;
    std::unique_ptr<Engine::Sdl::TextCache> fonts;
};

TEST_F(RealFontPhone, EveryTextIsReadableAndStaysInItsRectangle) {
    // Converts drawn sizes to the phone's own pixels. With a screen width of 1080 the factor is
    // about 0.361, so a text must be drawn at about 33.2 or more to pass.
    const float cssPerPixel = 390.0f / static_cast<float>(Engine::Screen::width());
    constexpr float kSlack = 1.0f;
    TestSupport::EachView(game, [&](const std::vector<TestSupport::DrawnText>& texts,
                                    const std::vector<TestSupport::Box>&,
                                    const std::string& where) {
        for (const TestSupport::DrawnText& text : texts) {
            const std::string what =
                where + ": '" + text.text->text().substr(0, 40) + "' (" + text.rect.name + ")";
            EXPECT_GE(text.size * cssPerPixel, 12.0f - 0.01f)
                << what << " at " << text.text->FittedFontSize(text.layoutSize) << " in "
                << text.layoutSize.x << "x" << text.layoutSize.y;
            EXPECT_TRUE(text.drawn.min.x >= text.rect.min.x - kSlack &&
                        text.drawn.max.x <= text.rect.max.x + kSlack &&
                        text.drawn.min.y >= text.rect.min.y - kSlack &&
                        text.drawn.max.y <= text.rect.max.y + kSlack)
                << what << " reaches out of its rectangle";
        }
    });
}

} // namespace
