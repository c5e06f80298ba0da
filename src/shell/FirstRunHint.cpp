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
    const AchievementData& progress = AchievementData::instance();
    taps_ = progress.tapBoxProgress();
    opened_ = progress.openBoxProgress();
    merged_ = progress.fuseCatProgress();
    Enter(static_cast<Step>(std::clamp(saved, 0, 3)));
}

FirstRunHint::Step FirstRunHint::Reached() const {
    const AchievementData& progress = AchievementData::instance();
    if (progress.fuseCatProgress() > merged_) return Step::Done;
    if (progress.openBoxProgress() > opened_) return std::max(step_, Step::Merge);
    if (progress.tapBoxProgress() > taps_) return std::max(step_, Step::OpenBox);
    return step_;
}

void FirstRunHint::Enter(Step step) {
    step_ = step;
    Wenlo::PlayerPrefs::SetInt(preferenceKey, static_cast<int32_t>(step));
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
    if (Step reached = Reached(); reached != step_) {
        Enter(reached);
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
    // The step's own move first, then the others that lead on to it.
    static constexpr Target kTap[] = {Target::TapControl, Target::Box, Target::Pair};
    static constexpr Target kOpen[] = {Target::Box, Target::TapControl, Target::Pair};
    static constexpr Target kMerge[] = {Target::Pair, Target::Box, Target::TapControl};
    const Target* order = step_ == Step::Tap ? kTap : step_ == Step::OpenBox ? kOpen : kMerge;
    for (int i = 0; i < 3; ++i)
        if (Find(order[i])) return;
}

bool FirstRunHint::Find(Target target) {
    const Map* map = Map::instance.get();
    if (!map) return false;
    if (target == Target::TapControl) {
        // A tap on a full board brings no box nearer.
        if (map->IsFullCat() || !tapControl) return false;
        if (auto* button = tapControl->gameObject().GetComponent<Engine::Button>())
            from_ = ScreenControls::ClickPoint(*button);
        return from_.has_value();
    }
    for (size_t i = 0; i < map->spaces.size(); ++i) {
        const Cat* cat = map->spaces[i] ? map->spaces[i]->cat.get() : nullptr;
        if (!cat || cat->isDrag) continue;
        if (target == Target::Box) {
            if (cat->Unboxed()) continue;
            from_ = ScreenOf(cat->transform());
            return true;
        }
        if (!cat->Unboxed()) continue;
        for (size_t j = i + 1; j < map->spaces.size(); ++j) {
            const Cat* other = map->spaces[j] ? map->spaces[j]->cat.get() : nullptr;
            if (other && other->Unboxed() && !other->isDrag &&
                other->data.catId == cat->data.catId) {
                from_ = ScreenOf(cat->transform());
                to_ = ScreenOf(other->transform());
                return true;
            }
        }
    }
    return false;
}

void FirstRunHint::Show(glm::vec2 screen, float beat) {
    hand->SetAnchoredPosition(screen + kTipToCentre);
    float pulse = 1.0f + 0.08f * std::sin(beat * 6.2831853f);
    hand->transform().SetLocalScale({pulse, pulse, 1.0f});
}
