/*
 * Empties the board's five events and forgets the current surroundings and map on a reset, so none
 * outlives its scene.
 */
#include "board/BoardEvents.h"

#include "board/BoardMap.h"
#include "board/BoardSurroundings.h"
#include "platform/Statics.h"

ENGINE_ON_RESET(ForgetBoardListeners) {
    BoardEvents::onProductionRestart.Clear();
    BoardEvents::onCatsChange.Clear();
    BoardEvents::onExperienceChange.Clear();
    BoardEvents::onNewKind.Clear();
    BoardEvents::onSurpriseBoxPress.Clear();
    BoardSurroundings::SetCurrent(nullptr);
    BoardMap::SetCurrent(nullptr);
}
