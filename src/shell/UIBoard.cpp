/*
 * Answers from the features' current instances and the game's state, storing nothing itself. A
 * feature or panel stack that does not exist counts as off or closed.
 */
#include "features/AutoPlay.h"
#include "features/DoubleSpeed.h"
#include "foundation/Array.h"
#include "shell/PanelStack.h"
#include "shell/UI.h"
#include "state/GameData.h"

// The screen's answers to the board's questions.

bool UI::AutoPlaying() const {
    return AutoPlay::instance && GameData::instance().enableAutoPlay;
}

bool UI::DoubleSpeedRuns() const {
    const DoubleSpeed* bonus = DoubleSpeed::instance.get();
    return bonus && bonus->IsDoubleSpeed();
}

bool UI::PanelOpen() const {
    const PanelStack* panels = PanelStack::instance.get();
    return panels && panels->Topmost();
}

glm::vec3 UI::ExperienceTarget() const {
    // Only x and y come from the collector point; depth is fixed at 0.
    glm::vec2 target = Wenlo::Array::WorldPosition(*expCollectorPoint);
    return {target.x, target.y, 0.0f};
}

Engine::Component& UI::FlightRunner() {
    return *this;
}
