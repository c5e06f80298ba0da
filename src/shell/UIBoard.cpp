#include "board/Cat.h"
#include "features/AchievementManager.h"
#include "features/AutoPlay.h"
#include "features/DoubleSpeed.h"
#include "features/Spinner.h"
#include "foundation/Array.h"
#include "progression/ShopManager.h"
#include "shell/PanelStack.h"
#include "shell/UI.h"
#include "state/GameData.h"

// The screen's side of the board: what a new kind redraws, where a surprise box goes, and the
// answers to the board's questions.

void UI::OnNewKind() {
    ShowNewCatUI();
    if (ShopManager* shop = ShopManager::instance.get()) shop->LoadShopState();
    if (AchievementManager* list = AchievementManager::instance.get())
        list->UpdateProgress<AchievementReachCat>();
}

void UI::OnSurpriseBoxPress(Cat& box) {
    if (Spinner* spinner = Spinner::instance.get()) spinner->ShowSurpriseBox(box);
}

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
    glm::vec2 target = Wenlo::Array::WorldPosition(*expCollectorPoint);
    return {target.x, target.y, 0.0f};
}

Engine::Component& UI::FlightRunner() {
    return *this;
}
