#include "shell/GameScene.h"

#include "board/BoardScene.h"
#include "board/BoardTemplates.h"
#include "config/GameConfigValidation.h"
#include "platform/Log.h"
#include "platform/Prefabs.h"
#include "shell/MainScreen.h"

void RegisterGameTemplates() {
    RegisterBoardTemplates();
    RegisterScreenTemplates();
}

std::vector<std::string> CheckGameAssets() {
    RegisterGameTemplates();
    const GameConfig* config = GameConfig::instance();
    if (!config) {
        const auto& log = Engine::Debug::Entries();
        return {log.empty() ? "GameConfig: the asset could not be read" : log.back().text};
    }
    return ValidateGameConfig(*config,
                              [](std::string_view name) { return Engine::Prefabs::Has(name); });
}

void BuildGameScene() {
    RegisterGameTemplates();
    BoardScene board = BuildBoard();
    BuildMainScreen(*board.camera);
}
