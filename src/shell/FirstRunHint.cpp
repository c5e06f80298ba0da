#include "shell/FirstRunHint.h"

#include <algorithm>
#include <cmath>

#include "board/Cat.h"
#include "board/Map.h"
#include "board/Space.h"
#include "foundation/PlayerPrefs.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "shell/PanelStack.h"
#include "shell/ScreenControls.h"
#include "state/AchievementData.h"
#include "state/GameData.h"

namespace {

// The board changes by drops and merges, not every frame: a look now and then is enough.
constexpr float kSearchEvery = 0.25f;
constexpr float kPulseRate = 1.6f; // beats a second
// Rests on the first cat, glides onto the second, rests there, and again.
constexpr float kRestTime = 0.5f;
constexpr float kGlideTime = 1.2f;
// From the target to the hand's centre: the fingertip rests just below the target, so the
// hand hides little of it.
constexpr glm::vec2 kTipToCentre{48, -165};

glm::vec2 ScreenOf(const Engine::Transform& t) {
    const Engine::Camera* camera = Engine::Camera::main();
    return camera ? glm::vec2(camera->WorldToScreenPoint(t.position())) : glm::vec2(0);
}

} // namespace

void FirstRunHint::Start() {
    int32_t saved = Wenlo::PlayerPrefs::GetInt(preferenceKey, -1);
    const GameData& game = GameData::instance();
    // A player who has played before the hint existed needs none.
    if (saved < 0) saved = game.level > 0 || game.unlockedCat > 0 ? 3 : 0;
    Enter(static_cast<Step>(std::clamp(saved, 0, 3)));
}

int32_t FirstRunHint::Counter() const {
    const AchievementData& progress = AchievementData::instance();
    switch (step_) {
    case Step::Tap:
        return progress.tapBoxProgress();
    case Step::OpenBox:
        return progress.openBoxProgress();
    case Step::Merge:
        return progress.fuseCatProgress();
    case Step::Done:
        break;
    }
    return 0;
}

void FirstRunHint::Enter(Step step) {
    step_ = step;
    Wenlo::PlayerPrefs::SetInt(preferenceKey, static_cast<int32_t>(step));
    counted_ = Counter();
    from_.reset();
    to_.reset();
    searchIn_ = 0;
    if (hand) hand->gameObject().SetActive(false);
}

std::optional<glm::vec2> FirstRunHint::pointedAt() const {
    if (!hand || !hand->gameObject().activeInHierarchy()) return std::nullopt;
    return hand->anchoredPosition() - kTipToCentre;
}

void FirstRunHint::Update() {
    if (step_ == Step::Done || !hand) return;
    if (Counter() > counted_) {
        Enter(static_cast<Step>(static_cast<int32_t>(step_) + 1));
        if (step_ == Step::Done) return;
    }
    time_ += Engine::Time::deltaTime();
    searchIn_ -= Engine::Time::deltaTime();
    if (searchIn_ <= 0) {
        searchIn_ = kSearchEvery;
        FindTargets();
    }
    // Under an open panel the hand would point at what cannot be pressed.
    const PanelStack* panels = PanelStack::instance.get();
    bool shown = from_ && !(panels && panels->Topmost());
    hand->gameObject().SetActive(shown);
    if (!shown) return;
    glm::vec2 at = *from_;
    if (to_) {
        float phase = std::fmod(time_, 2.0f * kRestTime + kGlideTime) - kRestTime;
        float t = std::clamp(phase / kGlideTime, 0.0f, 1.0f);
        at = *from_ + (*to_ - *from_) * (t * t * (3.0f - 2.0f * t));
    }
    Show(at, time_ * kPulseRate);
}

void FirstRunHint::FindTargets() {
    from_.reset();
    to_.reset();
    if (step_ == Step::Tap) {
        if (tapControl)
            if (auto* button = tapControl->gameObject().GetComponent<Engine::Button>())
                from_ = ScreenControls::ClickPoint(*button);
        return;
    }
    const Map* map = Map::instance.get();
    if (!map) return;
    for (size_t i = 0; i < map->spaces.size() && !from_; ++i) {
        const Cat* cat = map->spaces[i] ? map->spaces[i]->cat.get() : nullptr;
        if (!cat || cat->isDrag) continue;
        if (step_ == Step::OpenBox) {
            if (!cat->Unboxed()) from_ = ScreenOf(cat->transform());
            continue;
        }
        if (!cat->Unboxed()) continue;
        for (size_t j = i + 1; j < map->spaces.size(); ++j) {
            const Cat* other = map->spaces[j] ? map->spaces[j]->cat.get() : nullptr;
            if (other && other->Unboxed() && !other->isDrag &&
                other->data.catId == cat->data.catId) {
                from_ = ScreenOf(cat->transform());
                to_ = ScreenOf(other->transform());
                break;
            }
        }
    }
}

void FirstRunHint::Show(glm::vec2 screen, float beat) {
    hand->SetAnchoredPosition(screen + kTipToCentre);
    float pulse = 1.0f + 0.08f * std::sin(beat * 6.2831853f);
    hand->transform().localScale = {pulse, pulse, 1.0f};
}
