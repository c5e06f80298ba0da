/*
 * Measures where controls and texts really land on the screen, at several surface sizes. The
 * ScreenLayout fixture starts a game with a late board at the size given as its parameter, and
 * support helpers then gather the boxes of reachable controls and drawn texts from each view. The
 * checks ask that these lie inside their bounds and clear of each other. PhoneTouch reuses the
 * fixture at one phone size to check that controls and letters are large enough. Whenever
 * something is shown or the surface turns, frames must run before measuring, or the boxes are
 * those of the earlier layout.
 */
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "shell/ScreenPanels.h"
#include "support/GameHarness.h"
#include "support/ScreenViews.h"

namespace {

using namespace TestSupport;

class ScreenLayout : public testing::TestWithParam<glm::ivec2> {
  protected:
    void SetUp() override {
        // The surface and the board are set before the start, so the game is laid out for this
        // size from its first frame. Two frames then run before a test measures.
        Engine::Screen::SetSurface(GetParam().x, GetParam().y);
        SeedLateBoard(); // every cat paying its coins
        game.Start();
        game.driver().Frames(2);
    }

    // With no argument the whole screen is measured; EachPanel passes a panel's transform to keep
    // to the controls inside it.
    std::vector<Box> Reachable(const Engine::Transform* within = nullptr) {
        return TestSupport::Reachable(game, within);
    }
    void EachView(const ViewCheck& check) { TestSupport::EachView(game, check); }

    // Bounds have a slack of one pixel: on a surface 390 wide, a right edge at 391 still passes.
    // Each pair is compared once, since the inner loop starts after the current box.
    void ExpectInsideAndApart(const std::vector<Box>& boxes, const std::string& where) {
        const glm::vec2 screen(Engine::Screen::width(), Engine::Screen::height());
        for (size_t i = 0; i < boxes.size(); ++i) {
            const Box& a = boxes[i];
            EXPECT_TRUE(a.min.x >= -1 && a.min.y >= -1 && a.max.x <= screen.x + 1 &&
                        a.max.y <= screen.y + 1)
                << where << ": " << a.name << " reaches out of the screen (" << a.min.x << ","
                << a.min.y << " to " << a.max.x << "," << a.max.y << ")";
            for (size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(Overlap(a, boxes[j]))
                    << where << ": " << a.name << " overlaps " << boxes[j].name;
        }
    }

    // Shows each panel alone and checks the controls a press can reach in it.
    template <class Check> void EachPanel(const std::vector<std::string_view>& names, Check check) {
        // A missing panel ends this function, and the panels after it in the list go unchecked in
        // that run.
        for (std::string_view name : names) {
            Engine::GameObject* panel = game.driver().scene().Find(name);
            ASSERT_NE(panel, nullptr) << name;
            // The panel is switched on directly, without the button that opens it in play. Two
            // frames lay it out before it is measured, and it is switched off again with one more
            // frame so that the next panel stands alone.
            panel->SetActive(true);
            game.driver().Frames(2);
            check(Reachable(&panel->transform()), std::string(name));
            panel->SetActive(false);
            game.driver().Frames(1);
        }
    }

    TestSupport::GameHarness game;
};

TEST_P(ScreenLayout, TheMainScreensControlsLieInsideAndApart) {
    ExpectInsideAndApart(Reachable(), "main screen");
}

TEST_P(ScreenLayout, TheOpenMenusControlsLieInsideAndApart) {
    ASSERT_TRUE(game.Click("MenuButton"));
    // Thirty frames let the menu finish rising, so the controls are measured at rest.
    game.driver().Frames(30);
    ExpectInsideAndApart(Reachable(), "menu open");
}

TEST_P(ScreenLayout, EveryPanelsControlsLieInsideAndApart) {
    ClaimableEverywhere();
    // The names are copied from the shell's own list, so a panel added to that list is checked
    // here with no change to the test.
    EachPanel({screenPanels.begin(), screenPanels.end()},
              [&](const std::vector<Box>& boxes, const std::string& name) {
                  ExpectInsideAndApart(boxes, name);
              });
}

// A text stays inside its rectangle and clear of every other text and of every control but
// the one it stands on.
TEST_P(ScreenLayout, EveryTextStaysInsideItsRectangleAndClearOfItsNeighbours) {
    constexpr float kSlack = 1.0f;
    // Compares all four sides, each with one pixel of slack, so rounding at the edge of a
    // rectangle doesn't fail the test.
    auto inside = [&](const Box& inner, const Box& outer) {
        return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
               inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
    };
    EachView([&](const std::vector<DrawnText>& texts, const std::vector<Box>& controls,
                 const std::string& where) {
        for (size_t i = 0; i < texts.size(); ++i) {
            const DrawnText& a = texts[i];
            const std::string what =
                where + ": '" + a.text->text().substr(0, 40) + "' (" + a.rect.name + ")";
            // Compares the extent of the letters as drawn with the rectangle the text was given; a
            // long text can pass the one without the other having changed.
            EXPECT_TRUE(inside(a.drawn, a.rect))
                << what << " reaches out of its rectangle: " << a.drawn.min.x << ","
                << a.drawn.min.y << " to " << a.drawn.max.x << "," << a.drawn.max.y << " in "
                << a.rect.min.x << "," << a.rect.min.y << " to " << a.rect.max.x << ","
                << a.rect.max.y;
            for (size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(Overlap(a.drawn, texts[j].drawn))
                    << what << " runs into '" << texts[j].text->text().substr(0, 40) << "' ("
                    << texts[j].rect.name << ")" << a.drawn.min.x << "," << a.drawn.min.y << " to "
                    << a.drawn.max.x << "," << a.drawn.max.y << " and " << texts[j].drawn.min.x
                    << "," << texts[j].drawn.min.y << " to " << texts[j].drawn.max.x << ","
                    << texts[j].drawn.max.y;
            for (const Box& box : controls) {
                // A label lies on its own button by design, so the control that the text stands
                // under in the hierarchy is left out. Without this, every labelled button would
                // fail.
                if (Under(a.text->transform(), *box.of)) continue;
                EXPECT_FALSE(Overlap(a.drawn, box))
                    << what << " runs into " << box.name << " (" << a.drawn.min.x << ","
                    << a.drawn.min.y << " to " << a.drawn.max.x << "," << a.drawn.max.y << " and "
                    << box.min.x << "," << box.min.y << " to " << box.max.x << "," << box.max.y
                    << ")";
            }
        }
    });
}

// A phone, a small phone, a tablet, a desktop window, a phone held sideways and a wide tablet.
INSTANTIATE_TEST_SUITE_P(Shell, ScreenLayout,
                         testing::Values(glm::ivec2{390, 844}, glm::ivec2{360, 640},
                                         glm::ivec2{820, 1180}, glm::ivec2{1280, 800},
                                         glm::ivec2{2340, 1080}, glm::ivec2{800, 1280}),
                         [](const auto& info) {
                             // Names each run by its size, such as 390x844. googletest wants these
                             // names unique and made of letters, digits and underscores, so the
                             // sizes are joined by an "x".
                             return std::to_string(info.param.x) + "x" +
                                    std::to_string(info.param.y);
                         });

// The coins rising from the top row of a late board stay in sight below the top bar, which
// is drawn over the board.
TEST_P(ScreenLayout, ALateBoardsCoinsRiseBelowTheTopBar) {
    std::array<glm::vec3, 4> corners;
    game.driver().scene().Find("TopBar")->transform().rectTransform()->GetWorldCorners(corners);
    // The bar's corner is turned from world into screen coordinates, the same ones the drawn texts
    // are measured in. Screen y grows upwards, so a coin below the bar has the smaller y.
    const float barBottom = Engine::Camera::main()->WorldToScreenPoint(corners[0]).y;
    // Starting from 0 lets the check after the loop tell "no coin was seen" from "the coins stayed
    // low"; a board without coins would otherwise pass.
    float highest = 0;
    // The peak is looked for on every frame, as a coin's text is at its highest only for a moment.
    for (int frame = 0; frame < 400; ++frame) {
        game.driver().Frames(1);
        for (const DrawnText& text : VisibleTexts(game.driver().scene()))
            if (Under(text.text->transform(),
                      game.driver().scene().Find("BoardCanvas")->transform()))
                highest = std::max(highest, text.drawn.max.y);
    }
    EXPECT_GT(highest, 0.0f) << "no coin rose";
    EXPECT_LE(highest, barBottom) << "a coin rises under the top bar";
}

TEST(ScreenLayoutFollows, AControlKeepsToItsEdgeWhenTheSurfaceTurns) {
    TestSupport::GameHarness game;
    Engine::Screen::SetSurface(390, 844);
    game.Start();
    // A button without a point gives -1, which lies below every point on the screen.
    auto menuTop = [&] {
        auto point = game.ControlPoint("MenuButton");
        return point ? point->y : -1.0f;
    };
    float portrait = menuTop();
    Engine::Screen::SetSurface(844, 390);
    game.driver().Frames(1);
    // The camera's size follows the shape of the surface: 9.4 at 844 x 390, and 11.7 once it is
    // back at 390 x 844.
    EXPECT_EQ(Engine::Camera::main()->orthographicSize, 9.4f);
    EXPECT_LT(menuTop(), portrait); // still near the bottom of a shorter screen
    Engine::Screen::SetSurface(390, 844);
    game.driver().Frames(1);
    // Turning there and back must end where it began, to within half a pixel, so no turn may leave
    // an offset behind.
    EXPECT_NEAR(menuTop(), portrait, 0.5f);
    EXPECT_EQ(Engine::Camera::main()->orthographicSize, 11.7f);
}

} // namespace

namespace {

// On a phone 390 CSS pixels wide a reference pixel is 390/1080 of one: a thumb needs 44.
class PhoneTouch : public ScreenLayout {
  protected:
    void ExpectThumbSized(const std::vector<Box>& boxes, const std::string& where) {
        // Turns surface pixels into CSS pixels for a phone 390 wide. At the 390 x 844 surface used
        // below the factor is 1; on a surface 1080 wide a box of 122 pixels would come to about
        // 44.
        const float cssPerPixel = 390.0f / static_cast<float>(Engine::Screen::width());
        for (const Box& box : boxes) {
            glm::vec2 css = (box.max - box.min) * cssPerPixel;
            // The shorter side decides, so a wide but flat control fails. The 0.01 takes up float
            // rounding at exactly 44.
            EXPECT_GE(std::min(css.x, css.y), 44.0f - 0.01f)
                << where << ": " << box.name << " is " << css.x << " x " << css.y << " CSS px";
        }
    }
};

TEST_P(PhoneTouch, TheMainScreensAndTheMenusControlsAreThumbSized) {
    ExpectThumbSized(Reachable(), "main screen");
    ASSERT_TRUE(game.Click("MenuButton"));
    game.driver().Frames(30);
    ExpectThumbSized(Reachable(), "menu open");
}

TEST_P(PhoneTouch, EveryPanelsControlsAreThumbSized) {
    ClaimableEverywhere();
    EachPanel({screenPanels.begin(), screenPanels.end()},
              [&](const std::vector<Box>& boxes, const std::string& name) {
                  ExpectThumbSized(boxes, name);
              });
}

// 12 CSS pixels at the least, as drawn (after a long text shrank to its rectangle), on every
// view and with every content the game puts in the texts it fills.
TEST_P(PhoneTouch, EveryTextIsReadable) {
    const float cssPerPixel = 390.0f / static_cast<float>(Engine::Screen::width());
    EachView([&](const std::vector<DrawnText>& texts, const std::vector<Box>&,
                 const std::string& where) {
        // The size measured is the drawn one, and the message adds the fitted font size and the
        // layout rectangle, which show whether a text was shrunk to fit.
        for (const DrawnText& text : texts)
            EXPECT_GE(text.size * cssPerPixel, 12.0f - 0.01f)
                << where << ": '" << text.text->text() << "' (" << text.rect.name << ") at "
                << text.text->FittedFontSize(text.layoutSize) << " in " << text.layoutSize.x << "x"
                << text.layoutSize.y;
    });
}

// Tests written for ScreenLayout don't run again for PhoneTouch, since googletest registers them
// by fixture. Any size added here must be that of a phone 390 CSS pixels wide, because the scale
// assumes that width.
INSTANTIATE_TEST_SUITE_P(Shell, PhoneTouch, testing::Values(glm::ivec2{390, 844}),
                         [](const auto&) { return std::string("390x844"); });

} // namespace
