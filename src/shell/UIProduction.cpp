#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "board/Map.h"
#include "foundation/Audio.h"
#include "foundation/Monetization.h"
#include "foundation/Pool.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/PointerRouter.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "shell/UI.h"
#include "state/AchievementData.h"
#include "state/GameData.h"

namespace {
void PlayEffect(Wenlo::AudioList key) {
    Wenlo::Audio::Play(key, Wenlo::AudioCategory::SoundEffect);
}
} // namespace

void UI::SetCatProduceProgress(float value) {
    _catProduceProgress = value;
    // Halves go to the even neighbour: 2.5 shows "2", -2.5 shows "-2".
    progressDisplayer->SetText(std::to_string(static_cast<int>(std::nearbyint(value))));
    progressFiller->SetFillAmount(1.0f -
                                  value / GameConfig::instance()->valueConfig.catProduceTime);
}

void UI::ProduceCat() {
    if (progressFullDisplayer->enabled() || Map::instance->catMoveRunning()) return;
    SetCatProduceProgress(catProduceProgress() - Engine::Time::deltaTime());
    if (!(catProduceProgress() <= 0.0f)) return; // also stops on a value that is not a number
    const GameConfig& config = *GameConfig::instance();
    SetCatProduceProgress(config.valueConfig.catProduceTime);
    int32_t r = Engine::Random::Range(0, 100);
    int32_t kind = 0;
    if (r < config.valueConfig.rateCatChance)
        kind = Engine::Random::Range(1, std::max(GameData::instance().unlockedCat, 2));
    Map::instance->CreateCat(kind, false, kind != 0);
    RefreshCoinPerSeconds();
}

void UI::Tap() {
    if (Map::instance->catMoveRunning()) return;
    if (auto* effect =
            Wenlo::Pool::GetPool<Engine::Transform>(Wenlo::PoolList::ClickEffect, true)) {
        glm::vec3 pointer = Engine::Input::mousePosition();
        pointer.z = 10.0f;
        if (const Engine::Camera* camera = Engine::Camera::main())
            effect->SetPosition(camera->ScreenToWorldPoint(pointer));
    }
    // On a full board the countdown waits for a free space: a tap counts, but brings no box
    // nearer, and the countdown never shows less than nothing.
    if (!progressFullDisplayer->enabled())
        SetCatProduceProgress(catProduceProgress() -
                              GameConfig::instance()->valueConfig.progressCatPerClick);
    AchievementData& progress = AchievementData::instance();
    progress.SetTapBoxProgress(progress.tapBoxProgress() + 1);
    PlayEffect(Wenlo::AudioList::TapBox);
}

void UI::StopProduceCat(bool isFullCat) {
    const GameConfig& config = *GameConfig::instance();
    SetCatProduceProgress(config.valueConfig.catProduceTime);
    progressFullDisplayer->SetEnabled(isFullCat);
    if (!isFullCat) return;
    progressDisplayer->SetText(config.stringConfig.fullCat);
    progressFiller->SetFillAmount(1.0f); // a full bar for a full board
}

void UI::CreateCat() {
    Map::instance->CreateCat(0, false, false);
}

void UI::ShowNewCatUI() {
    const GameConfig& config = *GameConfig::instance();
    int32_t u = GameData::instance().unlockedCat;
    PlayEffect(Wenlo::AudioList::NewThing);
    newCatUI->SetActive(true);
    const GameConfig::Cat& kind = config.catData.cats[static_cast<size_t>(u)];
    newCatType->sprite = kind.render;
    newCatDisplayer->SetText(kind.name);
    if (u < config.valueConfig.adsShowAt) {
        Engine::Debug::Log("Current unlocked cat:" + std::to_string(u) + ", need unlock cat to: " +
                           std::to_string(config.valueConfig.adsShowAt) + " to show ads.");
        return;
    }
    static constexpr std::array<Wenlo::AdType, 1> interstitial{Wenlo::AdType::INTERSTITIAL};
    Wenlo::Monetization::Show(interstitial);
}

void UI::HideNewCatUI() {
    newCatUI->SetActive(false);
    PlayEffect(Wenlo::AudioList::Btn);
}
