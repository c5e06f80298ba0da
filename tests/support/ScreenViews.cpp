#include "support/ScreenViews.h"

#include <array>

#include <gtest/gtest.h>

#include "config/CoinFormat.h"
#include "config/GameConfig.h"
#include "config/Texts.h"
#include "features/AchievementBase.h"
#include "features/AchievementIdentity.h"
#include "features/AchievementManager.h"
#include "features/DoubleSpeed.h"
#include "foundation/String.h"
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

namespace TestSupport {
namespace {

bool OnScreen(const Box& box) {
    return box.max.x > 0 && box.max.y > 0 && box.min.x < Engine::Screen::width() &&
           box.min.y < Engine::Screen::height();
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
    // Each achievement's row at every step: its description, its progress just short of the
    // step and its reward.
    std::vector<std::string> descriptions, progress, rewards;
    const GameConfig& config = *GameConfig::instance();
    for (const auto& entry : config.achievementData.Entries())
        for (const auto& step : entry.entry->achievements) {
            const std::string count = std::to_string(step.requirement);
            descriptions.push_back(
                ReplaceAll(entry.entry->description, config.stringConfig.pattern, count));
            progress.push_back(std::to_string(step.requirement - 1) + "/" + count);
            rewards.push_back(Wenlo::String::toCurrency(step.reward, coinFormatters));
        }
    return {
        {"NewCatPopup", "NewCatName", names},
        {"ShopPanel", "Name", names},
        // The dearer kinds cost millions and billions, more after each purchase: the widest
        // text of each range (M the widest letter).
        {"ShopPanel", "Cost", {"999,9M", "999,9B"}},
        {"AchievementsPanel", "QuestDesc", descriptions},
        {"AchievementsPanel", "Requirement", progress},
        {"AchievementsPanel", "Reward", rewards},
        {"SpinnerPanel", "SpinnerCatName", names},
        {"OfflineRewardPanel", "OfflineRewardText", {"9999,9B"}},
        {"SaveNoticePanel", "SaveNoticeText", {damaged, everyRecord}},
        {"ReplaceGamePanel", "ReplaceQuestion", {"Restore this backup?", "Import this game?"}},
        {"ReplaceGamePanel", "IncomingGame", {summary}},
        {"ReplaceGamePanel", "CurrentGame", {summary, "a game whose file can't be read"}},
        {"RestorePanel", "caption", {summary, "2026-12-24 03:15:00: damaged"}, "NoBackupsText"},
    };
}

// The controls a press can reach now, those under `within` only when given.

} // namespace

Box ScreenBox(const Engine::Button& control) {
    std::array<glm::vec3, 4> corners;
    control.transform().rectTransform()->GetWorldCorners(corners);
    const Engine::Camera* camera = Engine::Camera::main();
    glm::vec2 a(camera->WorldToScreenPoint(corners[0])), b(camera->WorldToScreenPoint(corners[2]));
    return {control.gameObject().name(), glm::min(a, b), glm::max(a, b), &control.transform()};
}

bool Overlap(const Box& a, const Box& b) {
    constexpr float kSlack = 1.0f;
    return a.min.x + kSlack < b.max.x && b.min.x + kSlack < a.max.x && a.min.y + kSlack < b.max.y &&
           b.min.y + kSlack < a.max.y;
}

bool Under(const Engine::Transform& t, const Engine::Transform& above) {
    for (const Engine::Transform* at = &t; at; at = at->parent())
        if (at == &above) return true;
    return false;
}

DrawnText Drawn(const Engine::Text& text) {
    const Engine::RectTransform& rect = *text.transform().rectTransform();
    std::array<glm::vec3, 4> corners;
    rect.GetWorldCorners(corners);
    const Engine::Camera* camera = Engine::Camera::main();
    glm::vec2 a(camera->WorldToScreenPoint(corners[0])), b(camera->WorldToScreenPoint(corners[2]));
    const Box box{text.gameObject().name(), glm::min(a, b), glm::max(a, b)};
    const glm::vec2 layout(rect.rect().width, rect.rect().height);
    const int fitted = text.FittedFontSize(layout);
    glm::vec2 lines =
        Engine::MeasureText(Engine::TextMeasure::Current(), text.text(), fitted, text.bold,
                            text.wrap ? layout.x - 2.0f * text.outline : 0.0f, text.breakWords);
    lines += glm::vec2(2.0f * text.outline);
    const Engine::UnitRect part = Engine::Align(layout, lines, text.alignment);
    const glm::vec2 span = box.max - box.min;
    const Box drawn{box.name, box.min + part.min * span, box.min + part.max * span};
    return {&text, box, drawn, layout, static_cast<float>(fitted) * span.y / layout.y};
}

std::vector<DrawnText> VisibleTexts(const Engine::Scene& scene, const Engine::Transform* within) {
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

std::vector<Box> Reachable(GameHarness& game, const Engine::Transform* within) {
    std::vector<Box> boxes;
    for (Engine::Button* control : ScreenControls::Active(game.driver().scene()))
        if (!within || Under(control->transform(), *within)) boxes.push_back(ScreenBox(*control));
    return boxes;
}

// Each achievement's claim control as when it can be claimed, so its size is measured.
void ClaimableEverywhere() {
    for (const auto& row : AchievementManager::instance->achievementBases) {
        row->identity().achievementGroup->SetActive(true);
        row->identity().claimReward->interactable = true;
    }
}

// Every space open, a cat on each, and the kinds up to the first whose pay reads "1,4M": the
// three before it pay the longest texts a cat shows ("170,0K", "340,0K", "690,0K"). The coins
// at the widest text of the largest range play reaches (a full board of the last kind, twice
// as fast, passes a thousand trillion, "Qa", in eleven days); the level one below the last,
// whose experience reads longest.
void SeedLateBoard() {
    GameData& data = GameData::instance();
    const GameConfig& config = *GameConfig::instance();
    data.SetCoin(9.999e17);
    data.unlockedSpace = static_cast<int32_t>(config.mapData.mapObjects.size());
    data.level = static_cast<int32_t>(config.levelData.levels.size()) - 1;
    data.experience = config.levelData.levels.back().experienceRequire - 1;
    data.unlockedCat = 20;
    for (int32_t space = 0; space < data.unlockedSpace; ++space)
        data.catDatas.push_back({space, 3 + space % 17, true, false});
}

// Runs check(texts, controls, where) on the main screen, the open menu and each panel
// alone, each panel once per content of the texts it fills.
void EachView(GameHarness& game, const ViewCheck& check) {
    // The coins rise from every cat, twice as often under double speed (its bar showing).
    for (bool doubled : {false, true}) {
        if (doubled) DoubleSpeed::Data::instance().StartDoubleSpeed();
        for (int step = 1; step <= 6; ++step) {
            game.driver().Seconds(0.25f);
            check(VisibleTexts(game.driver().scene()), Reachable(game),
                  std::string(doubled ? "double speed" : "main screen") + ", step " +
                      std::to_string(step));
        }
    }
    // The toast shows over everything on a backing of its own: its text alone is checked.
    const Engine::Transform& toast = game.driver().scene().Find("ToastCanvas")->transform();
    for (const std::string& message : ToastMessages()) {
        Toast::instance->Show(message);
        game.driver().Frames(1);
        check(VisibleTexts(game.driver().scene(), &toast), Reachable(game, &toast),
              "toast '" + message.substr(0, 40) + "'");
    }
    game.driver().Seconds(Toast::kShowTime + 0.1f);
    if (!game.Click("MenuButton")) return ADD_FAILURE() << "no menu control";
    game.driver().Frames(30);
    check(VisibleTexts(game.driver().scene()), Reachable(game), "menu open");
    if (!game.Click("MenuButton")) return ADD_FAILURE() << "no menu control";
    game.driver().Frames(30);
    ClaimableEverywhere();
    const std::vector<Filled> filled = FilledTexts();
    for (std::string_view name : screenPanels) {
        Engine::GameObject* panel = game.driver().scene().Find(name);
        if (!panel) return ADD_FAILURE() << "no panel " << name;
        // The restore panel shows its rows or its empty text as the backups found ask.
        if (name == "RestorePanel")
            SaveTransfer::instance->OpenRestore();
        else
            panel->SetActive(true);
        game.driver().Frames(2);
        auto look = [&](const std::string& where) {
            check(VisibleTexts(game.driver().scene(), &panel->transform()),
                  Reachable(game, &panel->transform()), where);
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

} // namespace TestSupport
