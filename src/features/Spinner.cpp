/*
 * Runs the surprise-box panel around the `spinning_` flag. A pressed box is remembered and a first
 * spin starts; the animation's end leads to ShowResult, which picks the kind, writes it to the
 * box's cat and enables the level-up control if the kind can still rise. A paid video goes through
 * ClaimReward into a second spin, which ends in the same ShowResult.
 */
#include "features/Spinner.h"

#include <algorithm>

#include "board/BoardEvents.h"
#include "board/Cat.h"
#include "board/Space.h"
#include "features/SpinnerCallback.h"
#include "foundation/Audio.h"
#include "foundation/Monetization.h"
#include "platform/Random.h"
#include "state/AchievementData.h"
#include "state/GameData.h"

namespace {
void PlayEffect(Wenlo::AudioList key) {
    Wenlo::Audio::Play(key, Wenlo::AudioCategory::SoundEffect);
}
} // namespace

void SpinnerCallback::Complete() {
    if (Spinner* spinner = Spinner::instance.get()) spinner->ShowResult();
}

void Spinner::OnEnable() {
    BoardEvents::onSurpriseBoxPress.Add(this, &Spinner::ShowSurpriseBox);
}

void Spinner::OnDisable() {
    BoardEvents::onSurpriseBoxPress.Remove(this, &Spinner::ShowSurpriseBox);
}

void Spinner::ShowSurpriseBox(Cat& cat) {
    levelUpCatBtn->interactable = false;
    // Ends an offer left from the box before, so that a video asked for there cannot pay for this
    // one.
    levelUp_.Close();
    surpriseCat = Engine::Ref<Cat>(cat);
    surpriseBoxUI->SetActive(true);
    StartSpin(false);
}

void Spinner::StartSpin(bool levelUpSpin) {
    surpriseCatDisplayer->SetText(GameConfig::instance()->stringConfig.spinningCatName);
    isLevelUpSpin = levelUpSpin;
    spinning_ = true;
    surpriseCatResult->gameObject().SetActive(false);
    if (closeControl) closeControl->SetActive(false);
    surpriseBoxAnimator->SetTrigger("Open");
    if (GameData::instance().enableSound) spinningSound->SetMute(false);
}

void Spinner::ShowResult() {
    // An end event without a running spin stops here; otherwise it would roll again and count the
    // box twice.
    if (!spinning_) return;
    spinning_ = false;
    const int32_t kinds = static_cast<int32_t>(GameConfig::instance()->catData.cats.size());
    // The floor of 2 keeps the upper bound above the lower one while `unlockedCat` is still 0 or
    // 1.
    const int32_t r = Engine::Random::Range(1, std::max(GameData::instance().unlockedCat, 2));
    if (Cat* cat = surpriseCat.get()) {
        // A level-up spin ignores the roll: a box that holds kind 4 becomes kind 5.
        int32_t kind = isLevelUpSpin ? cat->data.catId + 1 : r;
        UpdateCat(CatRecord(cat->data.mapId, kind, false, false));
        if (!isLevelUpSpin) {
            AchievementData& progress = AchievementData::instance();
            progress.SetOpenBoxProgress(progress.openBoxProgress() + 1);
        }
    }
    surpriseCatResult->gameObject().SetActive(true);
    if (closeControl) closeControl->SetActive(true);
    // After a first spin `r` is the kind just given, and the raised kind must stay inside the
    // configured list: with 10 kinds, a roll of 8 can rise to 9, a roll of 9 cannot.
    levelUpCatBtn->interactable = !isLevelUpSpin && r + 1 < kinds && surpriseCat;
    spinningSound->SetMute(true);
    PlayEffect(Wenlo::AudioList::CollectCat);
}

void Spinner::UpdateCat(const CatRecord& data) {
    Cat& cat = *surpriseCat;
    cat.data = data;
    cat.space->ApplyCat(&cat);
    const GameConfig::Cat& kind =
        GameConfig::instance()->catData.cats[static_cast<size_t>(data.catId)];
    surpriseCatResult->sprite = kind.render;
    surpriseCatDisplayer->SetText(kind.name);
    // The box's entry now counts its new kind.
    BoardEvents::onCatsChange.Invoke();
}

void Spinner::LevelUpCat() {
    PlayEffect(Wenlo::AudioList::Btn);
    // The reward belongs to the box on show when the video was asked for.
    Engine::Ref<Spinner> self(this);
    Engine::Ref<Cat> box = surpriseCat;
    Wenlo::Monetization::ShowRewardVideo(levelUp_.Paying(
        [self] { self->ClaimReward(); },
        [self, box] {
            // The panel or the cat may be gone when this is asked, so both are tested before the
            // comparison.
            const Spinner* spinner = self.get();
            return spinner && box && spinner->surpriseCat == box.get() && spinner->LevelUpOffered();
        }));
}

void Spinner::ClaimReward() {
    if (spinning_ || isLevelUpSpin) return; // one second spin per box, however often paid
    levelUpCatBtn->interactable = false;
    surpriseCatResult->gameObject().SetActive(false);
    StartSpin(true);
}

void Spinner::Close() {
    spinningSound->SetMute(true);
    PlayEffect(Wenlo::AudioList::Btn);
    surpriseBoxUI->SetActive(false);
    // Without this, a video still under way could start a spin on a hidden panel.
    levelUp_.Close();
}

bool Spinner::LevelUpOffered() const {
    return !spinning_ && !isLevelUpSpin && levelUpCatBtn->interactable &&
           surpriseBoxUI->activeSelf();
}
