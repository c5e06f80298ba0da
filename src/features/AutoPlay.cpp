#include "features/AutoPlay.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "board/Cat.h"
#include "board/Map.h"
#include "board/Space.h"
#include "config/GameConfig.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "shell/UI.h"
#include "state/GameData.h"

namespace {

// Adds the frame time; true (and the timer back at 0) once it reaches the rate.
bool Tick(float& timer, float rate) {
    timer += Engine::Time::deltaTime();
    if (timer < rate) return false;
    timer = 0;
    return true;
}

const GameConfig::AutoData& Rates() {
    return GameConfig::instance()->autoData;
}

} // namespace

void AutoPlay::Update() {
    const bool on = GameData::instance().enableAutoPlay;
    if (Engine::GameObject* mark = switchDisplayer.get(); mark && mark->activeSelf() != on)
        mark->SetActive(on);
    if (!on) return;
    AutoWork();
    AutoMerge();
    AutoUnbox();
    AutoClosePopUp();
}

void AutoPlay::AutoWork() {
    if (Tick(workTimer, Rates().workUpdateRate)) UI::instance->Tap();
}

void AutoPlay::AutoUnbox() {
    if (!Tick(unboxTimer, Rates().unboxUpdateRate)) return;
    for (const auto& space : Map::instance->spaces)
        if (Cat* cat = space->cat.get(); cat && !cat->Unboxed()) cat->ForceUnbox();
}

void AutoPlay::AutoClosePopUp() {
    if (!Tick(popupTimer, Rates().closePopupUpdateRate)) return;
    for (const auto& popup : popups)
        if (Engine::GameObject* object = popup.get()) object->SetActive(false);
}

void AutoPlay::AutoMerge() {
    if (isPlaying) return;
    if (!Tick(mergeTimer, Rates().mergeUpdateRate)) return;
    if (start && target) {
        isPlaying = true;
        StartCoroutine(AutoMergeExecute());
        return;
    }
    FindPair();
}

void AutoPlay::FindPair() {
    const auto& spaces = Map::instance->spaces;
    const size_t kinds = GameConfig::instance()->catData.cats.size();
    triedKinds_.assign(kinds, false); // keeps its storage from one search to the next
    for (const auto& first : spaces) {
        Cat* candidate = first->cat.get();
        if (!candidate) continue;
        const auto kind = static_cast<size_t>(candidate->data.catId);
        // Two cats of the last kind never merge: pairing them would drag them to and fro
        // for good while every other pair waits.
        if (kind + 1 >= kinds || triedKinds_[kind]) continue;
        start = Engine::Ref<Cat>(candidate);
        for (const auto& second : spaces) {
            Cat* partner = second->cat.get();
            if (!partner || partner->data.catId != candidate->data.catId || partner == candidate)
                continue;
            target = Engine::Ref<Cat>(partner);
            Engine::Debug::Log("FOUND CAT");
            return;
        }
        triedKinds_[kind] = true;
        start.reset();
    }
}

Engine::Coroutine AutoPlay::AutoMergeExecute() {
    Engine::Ref<Cat> dragged = start;
    Engine::Ref<Cat> onto = target;
    const glm::vec3 from = dragged->transform().position();
    float t = 0;
    const float distance = glm::distance(from, onto->transform().position());
    while (t < 1.0f) {
        // Either cat may go while the drag runs (nothing else plays, but a test or a script
        // may remove one): the drag then simply ends.
        if (!dragged || !onto) {
            isPlaying = false;
            co_return;
        }
        t = t + Engine::Time::deltaTime() / distance * Rates().mergeSpeed;
        const glm::vec3 to = onto->transform().position();
        dragged->transform().SetPosition(from + (to - from) * std::clamp(t, 0.0f, 1.0f));
        co_await Engine::WaitForEndOfFrame{};
    }
    if (Cat* cat = dragged.get()) cat->TrySwap();
    isPlaying = false;
}
