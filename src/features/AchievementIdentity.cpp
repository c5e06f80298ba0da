/*
 * Looks up the AchievementBase component on first use, keeps the reference and forwards claims to
 * it.
 */
#include "features/AchievementIdentity.h"

#include "features/AchievementBase.h"

AchievementBase& AchievementIdentity::aVBase() {
    if (!_aVBase) _aVBase = Engine::Ref<AchievementBase>(GetComponent<AchievementBase>());
    return *_aVBase;
}

void AchievementIdentity::Claim() {
    aVBase().Claim();
}
