/*
 * Turns presses, drops and merges into changes of a cat's record, its pictures and the list its
 * seat keeps. A press opens a box or starts a drag, which CatDrag carries out frame by frame;
 * release hands the cat to the board map, which may evolve the standing cat and dispose of the
 * dropped one. After a box opens or a cat evolves, the new record is passed to the seat, so data
 * and seat must change together.
 */
#include "board/Cat.h"

#include <array>

#include "board/BoardEvents.h"
#include "board/BoardMap.h"
#include "board/BoardSurroundings.h"
#include "board/CameraFit.h"
#include "board/CollectorEffect.h"
#include "foundation/Audio.h"
#include "foundation/Monetization.h"
#include "foundation/Pool.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "state/AchievementData.h"
#include "state/GameData.h"

namespace {
void PlayEffect(Wenlo::AudioList key) {
    Wenlo::Audio::Play(key, Wenlo::AudioCategory::SoundEffect);
}
} // namespace

// Exactly one picture is left showing. A surprise box wins over isUnboxed, so true for both still
// shows the surprise box.
void Cat::CreateCat(CatSeat& onSpace, int32_t catId, bool isUnboxed, bool isSurpriseBox) {
    box->SetActive(!isSurpriseBox && !isUnboxed);
    surpriseBox->SetActive(isSurpriseBox);
    cat->SetActive(isUnboxed && !isSurpriseBox);
    const glm::vec2 at = onSpace.SeatPosition();
    transform().SetLocalPosition(
        {at.x, at.y + GameConfig::instance()->valueConfig.catOffset, 0.0f});
    data = Data(onSpace.mapId, catId, isUnboxed, isSurpriseBox);
    space = Engine::Ref<CatSeat>(onSpace);
    RefreshCatRender();
}

void Cat::RefreshCatRender() {
    // catId is used as an index without a check, so it must name an entry of cats.
    spriteRenderer->sprite =
        GameConfig::instance()->catData.cats[static_cast<size_t>(data.catId)].render;
}

void Cat::Unbox() {
    // Keeps the surprise mark, unlike ForceUnbox. A press gets here only for an ordinary box,
    // since OnMouseDown handles surprise boxes first.
    data = Data(data.mapId, data.catId, true, data.isSurpriseBox);
    ApplyBox();
}

void Cat::ForceUnbox() {
    data = Data(data.mapId, data.catId, true, false);
    ApplyBox();
}

void Cat::ApplyBox() {
    space->AddOrReplaceCat(data);
    box->SetActive(false);
    cat->SetActive(true);
    surpriseBox->SetActive(data.isSurpriseBox);
    AchievementData& progress = AchievementData::instance();
    progress.SetOpenBoxProgress(progress.openBoxProgress() + 1);
    PlayEffect(Wenlo::AudioList::OpenBox);
    // The pool may give nothing, in which case the box opens without a puff. The puff takes the
    // cat's world scale so that it matches the board's current size.
    if (auto* effect = Wenlo::Pool::GetPool(Wenlo::PoolList::Box, transform().position(),
                                            glm::quat(1, 0, 0, 0)))
        effect->SetLocalScale(transform().lossyScale());
}

void Cat::OpenSurpriseBox() {
    static constexpr std::array<Wenlo::AdType, 1> interstitial{Wenlo::AdType::INTERSTITIAL};
    Wenlo::Monetization::Show(interstitial);
    // The box stays closed here: its record is untouched and opening it is left to whoever
    // listens.
    BoardEvents::onSurpriseBoxPress.Invoke(*this);
}

void Cat::Evolve() {
    PlayEffect(Wenlo::AudioList::Merge);
    glm::vec3 at = transform().position();
    if (auto* effect = Wenlo::Pool::GetPool(Wenlo::PoolList::Merge, at, glm::quat(1, 0, 0, 0)))
        effect->SetLocalScale(transform().lossyScale());
    // Started before catId rises, so the experience is that of the kind merged: two cats of kind 3
    // pay for kind 3 and leave one of kind 4.
    if (auto* flight =
            Wenlo::Pool::GetPool<CollectorEffect>(Wenlo::PoolList::CollectorEffect, true))
        flight->Show(space->transform().position(),
                     BoardSurroundings::current()->ExperienceTarget(), data.catId);
    // The caller must have checked that a next kind exists, as Map::TrySwap does.
    data.catId += 1;
    const GameConfig& config = *GameConfig::instance();
    // Must follow the burst above, which copies this transform's scale and would otherwise be
    // shown at size zero.
    transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    Engine::Tween::Scale(transform(), {1.0f, 1.0f, 1.0f}, config.valueConfig.catEvolveScaleDuration)
        .SetEase(config.valueConfig.catEvolveEase);
    AchievementData& progress = AchievementData::instance();
    progress.SetFuseCatProgress(progress.fuseCatProgress() + 1);
    GameData& game = GameData::instance();
    // True only when the merge reaches a kind above the highest so far, so repeats raise no event.
    if (game.unlockedCat < data.catId) {
        game.unlockedCat = data.catId;
        BoardEvents::onNewKind.Invoke();
    }
    RefreshCatRender();
    space->AddOrReplaceCat(data);
    BoardEvents::onCatsChange.Invoke();
}

void Cat::Dispose() {
    // Emptied before the object is destroyed, because the map treats a seat with a cat as taken.
    space->cat.reset();
    space->RemoveCat();
    gameObject().scene().Destroy(gameObject());
}

void Cat::TrySwap() {
    BoardMap::current()->Dropped(*this);
}

void Cat::OnMouseDown() {
    const BoardSurroundings* around = BoardSurroundings::current();
    bool autoPlaying = around && around->AutoPlaying();
    if (BoardMap::current()->MovesRunning() || Engine::Input::IsPointerOverScreenControl() ||
        autoPlaying) {
        Engine::Debug::Log("Raycast is blocking, ignore player input");
        return;
    }
    if (data.isSurpriseBox) {
        OpenSurpriseBox();
        return;
    }
    if (!Unboxed()) {
        Unbox();
        return;
    }
    // OnMouseUp takes the same 2 off again; the two must stay equal or the order drifts with each
    // drag.
    spriteRenderer->sortingOrder += 2;
    isDrag = true;
    // CatDrag switches itself off at rest, so each drag has to switch it on.
    if (CatDrag* follow = drag.get()) follow->SetEnabled(true);
    BoardMap::current()->DragStarted(*this);
    previous = transform().position();
}

void Cat::OnMouseUp() {
    // A press that opened a box or was refused never set isDrag, so its release must not lower the
    // order or try a swap.
    if (!isDrag) return;
    spriteRenderer->sortingOrder -= 2;
    // Cleared before the swap starts, so CatDrag stops following the pointer and does not fight
    // the move.
    isDrag = false;
    TrySwap();
}

void CatDrag::Update() {
    Cat* held = cat.get();
    if (!held || !held->isDrag) {
        SetEnabled(false);
        return;
    }
    const Engine::Camera* camera = AspectRatio::instance->Camera();
    glm::vec3 world = camera->ScreenToWorldPoint(Engine::Input::mousePosition());
    world.z = 0.0f;
    held->transform().SetPosition(world);
}
