#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "config/GameConfig.h"
#include "features/AchievementBase.h"
#include "features/AchievementIdentity.h"
#include "features/AchievementManager.h"
#include "features/DoubleSpeed.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "platform/TextMeasure.h"
#include "platform/draw/QuadGeometry.h"
#include "shell/SaveTransfer.h"
#include "shell/ScreenControls.h"
#include "shell/ScreenPanels.h"
#include "shell/Toast.h"
#include "state/GameData.h"
#include "state/SaveCode.h"
#include "support/GameHarness.h"

namespace {

struct Box {
    std::string name;
    glm::vec2 min, max;                    // reference pixels of the play area
    const Engine::Transform* of = nullptr; // the control's
};

Box ScreenBox(const Engine::Button& control) {
    std::array<glm::vec3, 4> corners;
    control.transform().rectTransform()->GetWorldCorners(corners);
    const Engine::Camera* camera = Engine::Camera::main();
    glm::vec2 a(camera->WorldToScreenPoint(corners[0])), b(camera->WorldToScreenPoint(corners[2]));
    return {control.gameObject().name(), glm::min(a, b), glm::max(a, b), &control.transform()};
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

// A text as it is drawn: its rectangle, and the extent of its laid-out lines at the size it is
// drawn at (a text too long for its rectangle reaches past it), rim included.
struct DrawnText {
    const Engine::Text* text;
    Box rect, drawn;
    glm::vec2 layoutSize;
    float size; // the drawn font size in screen pixels
};

DrawnText Drawn(const Engine::Text& text) {
    const Engine::RectTransform& rect = *text.transform().rectTransform();
    std::array<glm::vec3, 4> corners;
    rect.GetWorldCorners(corners);
    const Engine::Camera* camera = Engine::Camera::main();
    glm::vec2 a(camera->WorldToScreenPoint(corners[0])), b(camera->WorldToScreenPoint(corners[2]));
    const Box box{text.gameObject().name(), glm::min(a, b), glm::max(a, b)};
    const glm::vec2 layout(rect.rect().width, rect.rect().height);
    const int fitted = text.FittedFontSize(layout);
    glm::vec2 lines = Engine::MeasureText(Engine::TextMeasure::Current(), text.text(), fitted,
                                          text.bold, text.wrap ? layout.x : 0.0f, text.breakWords);
    lines += glm::vec2(2.0f * text.outline);
    const Engine::UnitRect part = Engine::Align(layout, lines, text.alignment);
    const glm::vec2 span = box.max - box.min;
    const Box drawn{box.name, box.min + part.min * span, box.min + part.max * span};
    return {&text, box, drawn, layout, static_cast<float>(fitted) * span.y / layout.y};
}

bool OnScreen(const Box& box) {
    return box.max.x > 0 && box.max.y > 0 && box.min.x < Engine::Screen::width() &&
           box.min.y < Engine::Screen::height();
}

// The texts a player sees now, those under `within` only when given: on, not empty, not clear
// and not waiting beside the screen (the closed menu's).
std::vector<DrawnText> VisibleTexts(const Engine::Scene& scene,
                                    const Engine::Transform* within = nullptr) {
    std::vector<DrawnText> texts;
    for (const char* canvas : {"BoardCanvas", "ScreenCanvas", "ToastCanvas"}) {
        const Engine::GameObject* root = scene.Find(canvas);
        if (!root) continue;
        for (const Engine::Text* text : root->GetComponentsInChildren<Engine::Text>()) {
            if (!text->enabled() || text->text().empty() || text->color.a <= 0) continue;
            if (within && !Under(text->transform(), *within)) continue;
            DrawnText drawn = Drawn(*text);
            if (OnScreen(drawn.rect)) texts.push_back(drawn);
        }
    }
    return texts;
}

// The longest messages the toast shows: where a file went, in a player's usual data folder.
std::vector<std::string> ToastMessages() {
    const std::string folder = "/home/player/.local/share/purrmerge/";
    return {
        "Saved to " + folder + "screenshot.png",
        "The save code is on the clipboard and in " + folder +
            "exports/purrmerge-20261224-031500.purrsave",
        "The save code is on the clipboard; its file could not be written: can't write " + folder +
            "exports/purrmerge-20261224-031500.purrsave (No space left on device)",
    };
}

// Texts the game fills, with the contents they take: the longest ones and those of the most
// lines.
struct Filled {
    std::string_view panel, text;
    std::vector<std::string> contents;
    std::string_view replaces = {}; // what shows while the text does not
};

std::vector<Filled> FilledTexts() {
    std::vector<std::string> names;
    for (const auto& kind : GameConfig::instance()->catData.cats)
        names.push_back(kind.name);
    const std::string summary = DescribeSummary({30, 24, 9.99e14, "2026-12-24 03:15:00"});
    const std::string damaged =
        "The saved game file (AchievementData).ea was damaged, so that part of the game starts "
        "anew. A copy of it was kept as "
        "/home/player/.local/share/purrmerge/(AchievementData).ea.damaged-20261224-031500.";
    std::string everyRecord;
    for (const char* record :
         {"GameData", "AchievementData", "OfflineData", "DoubleSpeedData", "CatCollection"})
        everyRecord += std::string(everyRecord.empty() ? "" : "\n\n") + "The saved game file (" +
                       record +
                       ").ea was damaged, so that part of the game starts anew. A copy of it was "
                       "kept as /home/player/.local/share/purrmerge/(" +
                       record + ").ea.damaged-20261224-031500.";
    return {
        {"NewCatPopup", "NewCatName", names},
        {"SpinnerPanel", "SpinnerCatName", names},
        {"OfflineRewardPanel", "OfflineRewardText", {"9999,9B"}},
        {"SaveNoticePanel", "SaveNoticeText", {damaged, everyRecord}},
        {"ReplaceGamePanel", "ReplaceQuestion", {"Restore this backup?", "Import this game?"}},
        {"ReplaceGamePanel", "IncomingGame", {summary}},
        {"ReplaceGamePanel", "CurrentGame", {summary, "a game whose file can't be read"}},
        {"RestorePanel", "caption", {summary, "2026-12-24 03:15:00: damaged"}, "NoBackupsText"},
    };
}

class ScreenLayout : public testing::TestWithParam<glm::ivec2> {
  protected:
    void SetUp() override {
        Engine::Screen::SetSurface(GetParam().x, GetParam().y);
        // A late board: most spaces open, a cat on each, every one paying its coins.
        GameData& data = GameData::instance();
        data.SetCoin(1e9);
        data.unlockedSpace = 21;
        data.level = 15;
        data.unlockedCat = 12;
        for (int32_t space = 0; space < 21; ++space)
            data.catDatas.push_back({space, 3 + space % 9, true, false});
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

    // Runs check(texts, controls, where) on the main screen, the open menu and each panel
    // alone, each panel once per content of the texts it fills.
    template <class Check> void EachView(Check check) {
        // The coins rise from every cat, twice as often under double speed (its bar showing).
        for (bool doubled : {false, true}) {
            if (doubled) DoubleSpeed::Data::instance().StartDoubleSpeed();
            for (int step = 1; step <= 6; ++step) {
                game.driver().Seconds(0.25f);
                check(VisibleTexts(game.driver().scene()), Reachable(),
                      std::string(doubled ? "double speed" : "main screen") + ", step " +
                          std::to_string(step));
            }
        }
        // The toast shows over everything on a backing of its own: its text alone is checked.
        const Engine::Transform& toast = game.driver().scene().Find("ToastCanvas")->transform();
        for (const std::string& message : ToastMessages()) {
            Toast::instance->Show(message);
            game.driver().Frames(1);
            check(VisibleTexts(game.driver().scene(), &toast), Reachable(&toast),
                  "toast '" + message.substr(0, 40) + "'");
        }
        game.driver().Seconds(Toast::kShowTime + 0.1f);
        ASSERT_TRUE(game.Click("MenuButton"));
        game.driver().Frames(30);
        check(VisibleTexts(game.driver().scene()), Reachable(), "menu open");
        ASSERT_TRUE(game.Click("MenuButton"));
        game.driver().Frames(30);
        ClaimableEverywhere();
        const std::vector<Filled> filled = FilledTexts();
        for (std::string_view name : screenPanels) {
            Engine::GameObject* panel = game.driver().scene().Find(name);
            ASSERT_NE(panel, nullptr) << name;
            // The restore panel shows its rows or its empty text as the backups found ask.
            if (name == "RestorePanel")
                SaveTransfer::instance->OpenRestore();
            else
                panel->SetActive(true);
            game.driver().Frames(2);
            auto look = [&](const std::string& where) {
                check(VisibleTexts(game.driver().scene(), &panel->transform()),
                      Reachable(&panel->transform()), where);
            };
            look(std::string(name));
            for (const Filled& fill : filled) {
                if (fill.panel != name) continue;
                for (const std::string& content : fill.contents) {
                    for (Engine::Text* text : panel->GetComponentsInChildren<Engine::Text>(true)) {
                        Engine::GameObject& object = text->gameObject();
                        if (object.name() == fill.replaces) object.SetActive(false);
                        if (object.name() != fill.text) continue;
                        text->SetText(content);
                        for (Engine::Transform* t = &object.transform(); t != &panel->transform();
                             t = t->parent())
                            t->gameObject().SetActive(true);
                    }
                    game.driver().Frames(1);
                    look(std::string(name) + " with '" + content.substr(0, 40) + "'");
                }
            }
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

// A text stays inside its rectangle and clear of every other text and of every control but
// the one it stands on.
TEST_P(ScreenLayout, EveryTextStaysInsideItsRectangleAndClearOfItsNeighbours) {
    constexpr float kSlack = 1.0f;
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
                             return std::to_string(info.param.x) + "x" +
                                    std::to_string(info.param.y);
                         });

// The coins rising from the top row of a late board stay in sight below the top bar, which
// is drawn over the board.
TEST_P(ScreenLayout, ALateBoardsCoinsRiseBelowTheTopBar) {
    std::array<glm::vec3, 4> corners;
    game.driver().scene().Find("TopBar")->transform().rectTransform()->GetWorldCorners(corners);
    const float barBottom = Engine::Camera::main()->WorldToScreenPoint(corners[0]).y;
    float highest = 0;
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
    auto menuTop = [&] {
        auto point = game.ControlPoint("MenuButton");
        return point ? point->y : -1.0f;
    };
    float portrait = menuTop();
    Engine::Screen::SetSurface(844, 390);
    game.driver().Frames(1);
    EXPECT_EQ(Engine::Camera::main()->orthographicSize, 9.4f);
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

// 12 CSS pixels at the least, as drawn (after a long text shrank to its rectangle), on every
// view and with every content the game puts in the texts it fills.
TEST_P(PhoneTouch, EveryTextIsReadable) {
    const float cssPerPixel = 390.0f / static_cast<float>(Engine::Screen::width());
    EachView([&](const std::vector<DrawnText>& texts, const std::vector<Box>&,
                 const std::string& where) {
        for (const DrawnText& text : texts)
            EXPECT_GE(text.size * cssPerPixel, 12.0f - 0.01f)
                << where << ": '" << text.text->text() << "' (" << text.rect.name << ") at "
                << text.text->FittedFontSize(text.layoutSize) << " in " << text.layoutSize.x << "x"
                << text.layoutSize.y;
    });
}

INSTANTIATE_TEST_SUITE_P(Shell, PhoneTouch, testing::Values(glm::ivec2{390, 844}),
                         [](const auto&) { return std::string("390x844"); });

} // namespace
