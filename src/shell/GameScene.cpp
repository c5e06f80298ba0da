/*
 * Checks the game's assets and builds its one scene. Both jobs register the templates first, so a
 * start that does both registers them twice, and repeating it must stay harmless. Building runs in
 * a fixed order: saved records, templates, board, then the screen, which needs the board's camera.
 */
#include "shell/GameScene.h"

#include "board/BoardScene.h"
#include "board/BoardTemplates.h"
#include "config/GameConfigValidation.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefabs.h"
#include "shell/MainScreen.h"
#include "shell/SettingsAssetsCheck.h"
#include "state/BackupKeeper.h"
#include "state/RecordsAhead.h"

void RegisterGameTemplates() {
    RegisterBoardTemplates();
    RegisterScreenTemplates();
}

std::vector<std::string> CheckGameAssets() {
    RegisterGameTemplates();
    std::vector<std::string> problems = CheckSettingsAssets();
    const GameConfig* config = GameConfig::instance();
    if (!config) {
        const auto& log = Engine::Debug::Entries();
        // The later checks read the config, so without one the check ends here. The newest log
        // entry is taken as the reason the load failed.
        problems.push_back(log.empty() ? "GameConfig: the asset could not be read"
                                       : log.back().text);
        return problems;
    }
    for (std::vector<std::string> found :
         {ValidateGameConfig(*config,
                             [](std::string_view name) { return Engine::Prefabs::Has(name); }),
          CheckPictures(*config)})
        problems.insert(problems.end(), found.begin(), found.end());
    std::vector<std::string> ranges = CheckNumberRanges(problems);
    problems.insert(problems.end(), ranges.begin(), ranges.end());
    return problems;
}

void BuildGameScene() {
    ReadRecordsAhead();
    RegisterGameTemplates();
    BoardScene board = BuildBoard();
    BuildMainScreen(*board.camera);
    Engine::GameObject::Create("BackupKeeper").AddComponent<BackupKeeper>();
}
