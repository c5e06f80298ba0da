#include "features/AchievementManager.h"

#include "shell/UI.h"
#include "state/AchievementData.h"

void AchievementManager::Start() {
    for (const auto& ref : achievementBases)
        if (AchievementBase* row = ref.get()) row->LoadQuest();
}

void AchievementManager::OnEnable() {
    AchievementData::onBuyCatProgress.Add(this, &AchievementManager::RedrawBuyCat);
    AchievementData::onFuseCatProgress.Add(this, &AchievementManager::RedrawFuseCat);
    AchievementData::onOpenBoxProgress.Add(this, &AchievementManager::RedrawOpenBox);
    AchievementData::onTapBoxProgress.Add(this, &AchievementManager::RedrawTapBox);
}

void AchievementManager::OnDisable() {
    AchievementData::onBuyCatProgress.Remove(this, &AchievementManager::RedrawBuyCat);
    AchievementData::onFuseCatProgress.Remove(this, &AchievementManager::RedrawFuseCat);
    AchievementData::onOpenBoxProgress.Remove(this, &AchievementManager::RedrawOpenBox);
    AchievementData::onTapBoxProgress.Remove(this, &AchievementManager::RedrawTapBox);
}

void AchievementManager::OpenAchievements() {
    achievementHandler->SetActive(true);
    UI::instance->BtnClickSound();
}

void AchievementManager::CloseAchievements() {
    achievementHandler->SetActive(false);
    UI::instance->BtnClickSound();
}
