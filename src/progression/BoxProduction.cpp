#include "progression/BoxProduction.h"

#include <algorithm>

#include "board/BoardEvents.h"
#include "board/Map.h"
#include "config/GameConfig.h"
#include "foundation/Audio.h"
#include "platform/Random.h"
#include "platform/Statics.h"
#include "platform/Time.h"
#include "state/AchievementData.h"
#include "state/GameData.h"

ENGINE_ON_RESET(ForgetProductionListeners) {
    BoxProduction::onCountdownChange.Clear();
    BoxProduction::onRestart.Clear();
}

void BoxProduction::SetCountdown(float seconds) {
    countdown_ = seconds;
    onCountdownChange.Invoke(seconds);
}

void BoxProduction::Start() {
    SetCountdown(GameConfig::instance()->valueConfig.catProduceTime);
    // The board starts first; when it reported itself full, production keeps waiting.
    if (boardFull_) Restart(true);
}

void BoxProduction::OnEnable() {
    BoardEvents::onProductionRestart.Add(this, &BoxProduction::Restart);
}

void BoxProduction::OnDisable() {
    BoardEvents::onProductionRestart.Remove(this, &BoxProduction::Restart);
}

void BoxProduction::Produce() {
    if (boardFull_ || Map::instance->catMoveRunning()) return;
    SetCountdown(countdown_ - Engine::Time::deltaTime());
    if (!(countdown_ <= 0.0f)) return; // also stops on a value that is not a number
    const GameConfig& config = *GameConfig::instance();
    SetCountdown(config.valueConfig.catProduceTime);
    int32_t r = Engine::Random::Range(0, 100);
    int32_t kind = 0;
    if (r < config.valueConfig.rateCatChance)
        kind = Engine::Random::Range(1, std::max(GameData::instance().unlockedCat, 2));
    Map::instance->CreateCat(kind, false, kind != 0);
}

bool BoxProduction::Tap() {
    if (Map::instance->catMoveRunning()) return false;
    // On a full board the countdown waits for a free space: a tap counts, but brings no box
    // nearer, and the countdown never shows less than nothing.
    if (!boardFull_)
        SetCountdown(countdown_ - GameConfig::instance()->valueConfig.progressCatPerClick);
    AchievementData& progress = AchievementData::instance();
    progress.SetTapBoxProgress(progress.tapBoxProgress() + 1);
    Wenlo::Audio::Play(Wenlo::AudioList::TapBox, Wenlo::AudioCategory::SoundEffect);
    return true;
}

void BoxProduction::Restart(bool boardFull) {
    SetCountdown(GameConfig::instance()->valueConfig.catProduceTime);
    boardFull_ = boardFull;
    onRestart.Invoke(boardFull);
}

void BoxProduction::DropBox() {
    Map::instance->CreateCat(0, false, false);
}
