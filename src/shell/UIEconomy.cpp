#include <cmath>
#include <string>

#include "board/Map.h"
#include "board/Space.h"
#include "features/AchievementManager.h"
#include "foundation/Audio.h"
#include "platform/Log.h"
#include "shell/Texts.h"
#include "shell/UI.h"
#include "state/GameData.h"

void UI::UpdateCoin() {
    const double coins = GameData::instance().coin();
    if (std::round(coins) == shownCoins_ && coinDisplayers.size() == shownCoinDisplayers_) return;
    shownCoins_ = std::round(coins);
    shownCoinDisplayers_ = coinDisplayers.size();
    std::string text = Wenlo::String::toCurrency(coins, formatters);
    for (const auto& displayer : coinDisplayers)
        if (Engine::Text* live = displayer.get()) live->SetText(text);
}

void UI::RefreshCoinPerSeconds() {
    if (!produceCoinDisplayer) return; // the board seats its cats before the screen is built
    const auto& strings = GameConfig::instance()->stringConfig;
    produceCoinDisplayer->SetText(
        ReplaceAll(strings.coinPerSeconds, strings.pattern,
                   Wenlo::String::toCurrency(GameData::instance().CoinPerSeconds(), formatters)));
}

void UI::RefreshExperience() {
    const GameConfig& config = *GameConfig::instance();
    GameData& game = GameData::instance();
    levelDisplayer->SetText(std::to_string(game.level + 1));
    const auto& levels = config.levelData.levels;
    int32_t requirement = game.level >= 0 && game.level < static_cast<int32_t>(levels.size())
                              ? levels[static_cast<size_t>(game.level)].experienceRequire
                              : 0;
    if (requirement != 0) {
        experienceDisplayer->SetText(ReplaceAll(config.stringConfig.experience,
                                                config.stringConfig.pattern,
                                                std::to_string(game.experience)) +
                                     std::to_string(requirement));
        experienceFiller->SetFillAmount(static_cast<float>(game.experience) /
                                        static_cast<float>(requirement));
    } else {
        experienceDisplayer->SetText(config.stringConfig.experienceMaxLevelLabel);
        experienceFiller->SetFillAmount(config.valueConfig.experienceMaxLevelFill);
    }
    if (requirement < 1 || game.experience < requirement) return;

    game.level += 1;
    if (AchievementManager* list = AchievementManager::instance.get())
        list->UpdateProgress<AchievementReachLevel>();
    game.experience = 0; // what lies beyond the requirement is dropped
    if (game.unlockedSpace < static_cast<int32_t>(config.mapData.mapObjects.size())) {
        Engine::Debug::Log("Unlock new space, tell Map unlock new spaces");
        ShowNewSpace();
        Wenlo::Audio::Play(Wenlo::AudioList::LevelUp, Wenlo::AudioCategory::SoundEffect);
        game.unlockedSpace += 1;
        Map& map = *Map::instance;
        map.spaces[static_cast<size_t>(game.unlockedSpace - 1)]->LoadState(game.unlockedSpace - 1);
        map.RefreshMapSize(false);
    }
    RefreshExperience();
}

void UI::ShowNewSpace() {
    newSpaceUI->SetActive(true);
    const Space& next =
        *Map::instance->spaces[static_cast<size_t>(GameData::instance().unlockedSpace)];
    newSpaceType->sprite =
        GameConfig::instance()
            ->renderData.spaceRenders[static_cast<size_t>(next.mapObject.spaceId)]
            .normal;
}

void UI::CloseNewSpace() {
    newSpaceUI->SetActive(false);
    Wenlo::Audio::Play(Wenlo::AudioList::Btn, Wenlo::AudioCategory::SoundEffect);
}
