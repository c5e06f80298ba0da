/*
 * Looks up the AVBase component on first use, keeps the reference and forwards claims to it.
 */
#include "features/AVIdentity.h"

#include "features/AVBase.h"

AVBase& AVIdentity::aVBase() {
    if (!_aVBase) _aVBase = Engine::Ref<AVBase>(GetComponent<AVBase>());
    return *_aVBase;
}

void AVIdentity::Claim() {
    aVBase().Claim();
}
