/*
 * Draws the achievement rows once at start, then redraws single rows as the four progress events
 * fire. The subscriptions last from OnEnable to OnDisable. Opening and closing switch the panel
 * object and play the click sound.
 */
#include "features/AVManager.h"

#include "shell/UI.h"
#include "state/ArchivementData.h"

void AVManager::Start() {
    for (const auto& ref : archivementBases)
        if (AVBase* row = ref.get()) row->LoadQuest();
}

void AVManager::OnEnable() {
    ArchivementData::onBuyCatProgress.Add(this, &AVManager::RedrawBuyCat);
    ArchivementData::onFuseCatProgress.Add(this, &AVManager::RedrawFuseCat);
    ArchivementData::onOpenBoxProgress.Add(this, &AVManager::RedrawOpenBox);
    ArchivementData::onTapBoxProgress.Add(this, &AVManager::RedrawTapBox);
}

// Mirrors OnEnable pair by pair; an event added there needs its Remove here, or this object stays
// subscribed while disabled.
void AVManager::OnDisable() {
    ArchivementData::onBuyCatProgress.Remove(this, &AVManager::RedrawBuyCat);
    ArchivementData::onFuseCatProgress.Remove(this, &AVManager::RedrawFuseCat);
    ArchivementData::onOpenBoxProgress.Remove(this, &AVManager::RedrawOpenBox);
    ArchivementData::onTapBoxProgress.Remove(this, &AVManager::RedrawTapBox);
}

void AVManager::OpenAV() {
    avHandler->SetActive(true);
    UI::instance->BtnClickSound();
}

void AVManager::CloseAV() {
    avHandler->SetActive(false);
    UI::instance->BtnClickSound();
}
