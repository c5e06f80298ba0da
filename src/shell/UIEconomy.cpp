/*
 * Writes coins, income, experience and level from the game's state into the screen's texts and
 * bar. The coin and income methods remember what they last showed and return early when nothing
 * changed, so calling them often is cheap. The experience display is written anew on each call.
 */
#include <cmath>
#include <string>

#include "board/Map.h"
#include "board/Space.h"
#include "config/Texts.h"
#include "foundation/Audio.h"
#include "progression/Levels.h"
#include "shell/UI.h"
#include "state/GameData.h"

// The screen's side of coins, income, experience and levels: the texts, the bar and the
// level-up pop-up.

void UI::UpdateCoin() {
    const double coins = GameData::instance().coin();
    // The remembered amount starts as NaN, which equals nothing, so the first call always writes.
    // Later 10.2 and 10.4 both round to 10 and are skipped, unless the number of displayers
    // changed.
    if (std::round(coins) == shownCoins_ && coinDisplayers.size() == shownCoinDisplayers_) return;
    shownCoins_ = std::round(coins);
    shownCoinDisplayers_ = coinDisplayers.size();
    std::string text = Wenlo::String::toCurrency(coins, formatters);
    for (const auto& displayer : coinDisplayers)
        if (Engine::Text* live = displayer.get()) live->SetText(text);
}

void UI::RefreshCoinPerSeconds() {
    Engine::Text* displayer = produceCoinDisplayer.get();
    if (!displayer) return; // the board seats its cats before the screen is built
    // A cat moved to another space changes the cats but not what they earn.
    const double perSecond = GameData::instance().CoinPerSeconds();
    // The displayer is compared too, as a new one has not been given the text yet.
    if (perSecond == shownCoinPerSeconds_ && displayer == shownCoinPerSecondsOn_) return;
    shownCoinPerSeconds_ = perSecond;
    shownCoinPerSecondsOn_ = displayer;
    const auto& strings = GameConfig::instance()->stringConfig;
    displayer->SetText(ReplaceAll(strings.coinPerSeconds, strings.pattern,
                                  Wenlo::String::toCurrency(perSecond, formatters)));
}

void UI::ShowExperience() {
    const GameConfig& config = *GameConfig::instance();
    const GameData& game = GameData::instance();
    // Levels count from 0 inside the game and from 1 on the screen.
    levelDisplayer->SetText(std::to_string(game.level + 1));
    const int32_t requirement = Levels::Requirement();
    // A requirement of 0 means there is no further level; the branch also keeps the division below
    // from dividing by zero.
    if (requirement != 0) {
        experienceDisplayer->SetText(ReplaceAll(config.stringConfig.experience,
                                                config.stringConfig.pattern,
                                                std::to_string(game.experience)) +
                                     std::to_string(requirement));
        // Both are cast first, as whole numbers would divide to 0: 30 of 120 fills 0.25.
        experienceFiller->SetFillAmount(static_cast<float>(game.experience) /
                                        static_cast<float>(requirement));
    } else {
        experienceDisplayer->SetText(config.stringConfig.experienceMaxLevelLabel);
        experienceFiller->SetFillAmount(config.valueConfig.experienceMaxLevelFill);
    }
}

void UI::ShowNewSpace(int32_t space) {
    newSpaceUI->SetActive(true);
    // The argument is an index into the map's spaces and is not checked here; the look is then
    // chosen by that space's own spaceId.
    const Space& next = *Map::instance->spaces[static_cast<size_t>(space)];
    newSpaceType->sprite =
        GameConfig::instance()
            ->renderData.spaceRenders[static_cast<size_t>(next.mapObject.spaceId)]
            .normal;
}

void UI::CloseNewSpace() {
    newSpaceUI->SetActive(false);
    Wenlo::Audio::Play(Wenlo::AudioList::Btn, Wenlo::AudioCategory::SoundEffect);
}
