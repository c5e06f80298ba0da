/*
 * Draws the achievement rows once at start and afterwards redraws only the row an event concerns.
 * Four events come from the achievement record; the level and cat kind rows read the game state,
 * so their redraws hang on Levels and BoardEvents instead. The subscriptions last from OnEnable to
 * OnDisable, and the panel is opened and closed by switching its object.
 */
#include "features/AchievementManager.h"

#include "board/BoardEvents.h"
#include "foundation/Audio.h"
#include "progression/Levels.h"
#include "state/AchievementData.h"

void AchievementManager::Start() {
    // Empty references in the list are skipped.
    for (const auto& ref : achievementBases)
        if (AchievementBase* row = ref.get()) row->LoadQuest();
}

void AchievementManager::OnEnable() {
    AchievementData::onBuyCatProgress.Add(this, &AchievementManager::RedrawBuyCat);
    AchievementData::onFuseCatProgress.Add(this, &AchievementManager::RedrawFuseCat);
    AchievementData::onOpenBoxProgress.Add(this, &AchievementManager::RedrawOpenBox);
    AchievementData::onTapBoxProgress.Add(this, &AchievementManager::RedrawTapBox);
    Levels::onLevelUp.Add(this, &AchievementManager::RedrawReachLevel);
    BoardEvents::onNewKind.Add(this, &AchievementManager::RedrawReachCat);
}

// Mirrors OnEnable pair by pair; an event added there needs its Remove here with the same handler,
// or this object stays subscribed while disabled.
void AchievementManager::OnDisable() {
    AchievementData::onBuyCatProgress.Remove(this, &AchievementManager::RedrawBuyCat);
    AchievementData::onFuseCatProgress.Remove(this, &AchievementManager::RedrawFuseCat);
    AchievementData::onOpenBoxProgress.Remove(this, &AchievementManager::RedrawOpenBox);
    AchievementData::onTapBoxProgress.Remove(this, &AchievementManager::RedrawTapBox);
    Levels::onLevelUp.Remove(this, &AchievementManager::RedrawReachLevel);
    BoardEvents::onNewKind.Remove(this, &AchievementManager::RedrawReachCat);
}

void AchievementManager::OpenAchievements() {
    achievementHandler->SetActive(true);
    Wenlo::Audio::Play(Wenlo::AudioList::Btn, Wenlo::AudioCategory::SoundEffect);
}

void AchievementManager::CloseAchievements() {
    achievementHandler->SetActive(false);
    Wenlo::Audio::Play(Wenlo::AudioList::Btn, Wenlo::AudioCategory::SoundEffect);
}
