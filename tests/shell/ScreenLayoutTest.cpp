#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "features/AchievementBase.h"
#include "features/AchievementIdentity.h"
#include "features/AchievementManager.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "shell/ScreenControls.h"
#include "shell/ScreenPanels.h"
#include "state/GameData.h"
#include "support/GameHarness.h"

namespace {

struct Box {
    std::string name;
    glm::vec2 min, max; // reference pixels of the play area
};

Box ScreenBox(const Engine::Button& control) {
    std::array<glm::vec3, 4> corners;
    control.transform().rectTransform()->GetWorldCorners(corners);
    const Engine::Camera* camera = Engine::Camera::main();
    glm::vec2 a(camera->WorldToScreenPoint(corners[0])), b(camera->WorldToScreenPoint(corners[2]));
    return {control.gameObject().name(), glm::min(a, b), glm::max(a, b)};
}

bool Overlap(const Box& a, const Box& b) {
    // Edges that touch do not overlap; a pixel's rounding neither.
    constexpr float kSlack = 1.0f;
    return a.min.x + kSlack < b.max.x && b.min.x + kSlack < a.max.x && a.min.y + kSlack < b.max.y &&
           b.min.y + kSlack < a.max.y;
}

bool Under(const Engine::Transform& t, const Engine::Transform& above) {
    for (const Engine::Transform* at = &t; at; at = at->parent())
        if (at == &above) return true;
    return false;
}

class ScreenLayout : public testing::TestWithParam<glm::ivec2> {
  protected:
    void SetUp() override {
        Engine::Screen::SetSurface(GetParam().x, GetParam().y);
        GameData::instance().SetCoin(1e9);
        game.Start();
        game.driver().Frames(2);
    }

    // The controls a press can reach now, those under `within` only when given.
    std::vector<Box> Reachable(const Engine::Transform* within = nullptr) {
        std::vector<Box> boxes;
        for (Engine::Button* control : ScreenControls::Active(game.driver().scene()))
            if (!within || Under(control->transform(), *within))
                boxes.push_back(ScreenBox(*control));
        return boxes;
    }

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

    // Each achievement's claim control as when it can be claimed, so its size is measured.
    void ClaimableEverywhere() {
        for (const auto& row : AchievementManager::instance->achievementBases) {
            row->identity().achievementGroup->SetActive(true);
            row->identity().claimReward->interactable = true;
        }
    }

    // Shows each panel alone and checks the controls a press can reach in it.
    template <class Check> void EachPanel(const std::vector<std::string_view>& names, Check check) {
        for (std::string_view name : names) {
            Engine::GameObject* panel = game.driver().scene().Find(name);
            ASSERT_NE(panel, nullptr) << name;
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
    game.driver().Frames(30);
    ExpectInsideAndApart(Reachable(), "menu open");
}

TEST_P(ScreenLayout, EveryPanelsControlsLieInsideAndApart) {
    ClaimableEverywhere();
    EachPanel({screenPanels.begin(), screenPanels.end()},
              [&](const std::vector<Box>& boxes, const std::string& name) {
                  ExpectInsideAndApart(boxes, name);
              });
}

// A phone, a small phone, a tablet, a desktop window and a phone held sideways.
INSTANTIATE_TEST_SUITE_P(Shell, ScreenLayout,
                         testing::Values(glm::ivec2{390, 844}, glm::ivec2{360, 640},
                                         glm::ivec2{820, 1180}, glm::ivec2{1280, 800},
                                         glm::ivec2{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" +
                                    std::to_string(info.param.y);
                         });

TEST(ScreenLayoutFollows, AControlKeepsToItsEdgeWhenTheSurfaceTurns) {
    TestSupport::GameHarness game;
    Engine::Screen::SetSurface(390, 844);
    game.Start();
    auto menuTop = [&] {
        auto point = game.ControlPoint("MenuButton");
        return point ? point->y : -1.0f;
    };
    float portrait = menuTop();
    Engine::Screen::SetSurface(844, 390);
    game.driver().Frames(1);
    EXPECT_EQ(Engine::Camera::main()->orthographicSize, 8.2f);
    EXPECT_LT(menuTop(), portrait); // still near the bottom of a shorter screen
    Engine::Screen::SetSurface(390, 844);
    game.driver().Frames(1);
    EXPECT_NEAR(menuTop(), portrait, 0.5f);
    EXPECT_EQ(Engine::Camera::main()->orthographicSize, 11.7f);
}

} // namespace

namespace {

// On a phone 390 CSS pixels wide a reference pixel is 390/1080 of one: a thumb needs 44.
class PhoneTouch : public ScreenLayout {
  protected:
    void ExpectThumbSized(const std::vector<Box>& boxes, const std::string& where) {
        const float cssPerPixel = 390.0f / static_cast<float>(Engine::Screen::width());
        for (const Box& box : boxes) {
            glm::vec2 css = (box.max - box.min) * cssPerPixel;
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

// 12 CSS pixels at the least, as drawn (after a long text shrank to its rectangle).
TEST_P(PhoneTouch, TheShopsAndTheAchievementsTextsAreReadable) {
    const float cssPerPixel = 390.0f / static_cast<float>(Engine::Screen::width());
    for (const char* name : {"ShopPanel", "AchievementsPanel"}) {
        Engine::GameObject* panel = game.driver().scene().Find(name);
        ASSERT_NE(panel, nullptr) << name;
        panel->SetActive(true);
        game.driver().Frames(2);
        for (const Engine::Text* text : panel->GetComponentsInChildren<Engine::Text>()) {
            if (text->text().empty()) continue;
            const Engine::Rect area = text->transform().rectTransform()->rect();
            const glm::vec2 rect(area.width, area.height);
            EXPECT_GE(static_cast<float>(text->FittedFontSize(rect)) * cssPerPixel, 12.0f - 0.01f)
                << name << ": '" << text->text() << "' (" << text->gameObject().name() << ") at "
                << text->FittedFontSize(rect) << " in " << rect.x << "x" << rect.y;
        }
        panel->SetActive(false);
        game.driver().Frames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Shell, PhoneTouch, testing::Values(glm::ivec2{390, 844}),
                         [](const auto&) { return std::string("390x844"); });

} // namespace
