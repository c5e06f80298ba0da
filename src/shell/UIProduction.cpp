#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "foundation/Audio.h"
#include "foundation/Monetization.h"
#include "foundation/Pool.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "progression/BoxProduction.h"
#include "shell/UI.h"
#include "state/GameData.h"

// The screen's side of box production: the countdown bar, the tap control's press effect and
// the new-kind pop-up.

namespace {
void PlayEffect(Wenlo::AudioList key) {
    Wenlo::Audio::Play(key, Wenlo::AudioCategory::SoundEffect);
}
} // namespace

void UI::ShowCountdown(float countdown) {
    // Halves go to the even neighbour: 2.5 shows "2", -2.5 shows "-2". Written in place: the
    // countdown is shown every frame, and its text changes once a second.
    std::array<char, 12> digits;
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(),
                                       static_cast<int>(std::nearbyint(countdown)));
    progressDisplayer->SetText(
        std::string_view(digits.data(), static_cast<size_t>(written.ptr - digits.data())));
    progressFiller->SetFillAmount(1.0f -
                                  countdown / GameConfig::instance()->valueConfig.catProduceTime);
}

void UI::ShowProductionRestart(bool boardFull) {
    progressFullDisplayer->SetEnabled(boardFull);
    if (!boardFull) return;
    progressDisplayer->SetText(GameConfig::instance()->stringConfig.fullCat);
    progressFiller->SetFillAmount(1.0f); // a full bar for a full board
}

void UI::Tap() {
    if (!BoxProduction::instance->Tap()) return;
    if (auto* effect =
            Wenlo::Pool::GetPool<Engine::Transform>(Wenlo::PoolList::ClickEffect, true)) {
        glm::vec3 pointer = Engine::Input::mousePosition();
        pointer.z = 10.0f;
        if (const Engine::Camera* camera = Engine::Camera::main())
            effect->SetPosition(camera->ScreenToWorldPoint(pointer));
    }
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
