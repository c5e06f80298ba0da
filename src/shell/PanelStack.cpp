/*
 * Orders the listed panels by a shared counter: each enabling of a PanelOpening takes the next
 * number, so a higher number means opened later. Start puts that component on the listed panels
 * that lack it, Topmost picks the active one with the highest number, and LateUpdate reorders
 * siblings once the counter has moved. Closing invokes the button's own onClick, so whatever hides
 * the panel must be attached there.
 */
#include "shell/PanelStack.h"

#include "platform/MissingName.h"
#include "platform/Scene.h"
#include "platform/Statics.h"
#include "platform/Transform.h"

namespace {

// Incremented before it is used, so an openedAt of 0 means not opened yet; Topmost and LateUpdate
// both rely on that when they start comparing from 0.
uint64_t openings = 0;

ENGINE_ON_RESET(ForgetPanelOpenings) {
    openings = 0;
}

bool Usable(const Engine::Button& button) {
    return button.isActiveAndEnabled() && button.interactable;
}

// Depth first, in sibling order, without testing t itself. A picked object whose button can't be
// pressed is passed over, and the search goes on among its children.
template <class Pick> Engine::Button* FindControl(const Engine::Transform& t, Pick pick) {
    for (Engine::Transform* child : t.children()) {
        // The pick first: it passes over most objects for less than a look for a button.
        if (pick(*child))
            if (auto* button = child->GetComponent<Engine::Button>(); button && Usable(*button))
                return button;
        if (Engine::Button* found = FindControl(*child, pick)) return found;
    }
    return nullptr;
}

} // namespace

void PanelOpening::OnEnable() {
    openedAt = ++openings;
}

// Two full searches, so that a marked control deep in the panel still wins over an earlier one
// that merely has a fitting name.
Engine::Button* CloseControlOf(const Engine::GameObject& panel) {
    if (Engine::Button* marked = FindControl(panel.transform(), [](const Engine::Transform& t) {
            return t.GetComponent<ClosesPanel>() != nullptr;
        }))
        return marked;
    return FindControl(panel.transform(), [](const Engine::Transform& t) {
        return t.gameObject().name().starts_with("Close");
    });
}

void PanelStack::Start() {
    for (size_t i = 0; i < screenPanels.size(); ++i) {
        Engine::GameObject* panel = Engine::Scene::active().Find(screenPanels[i]);
        if (!panel) {
            Engine::MissingName("Panel", screenPanels[i]);
            // The slot stays an empty Ref, which the loops over panels_ skip.
            continue;
        }
        auto* opening = panel->GetComponent<PanelOpening>();
        panels_[i] = Engine::Ref(opening ? opening : &panel->AddComponent<PanelOpening>());
    }
}

Engine::GameObject* PanelStack::Topmost() const {
    Engine::GameObject* top = nullptr;
    uint64_t newest = 0;
    for (const Engine::Ref<PanelOpening>& panel : panels_)
        if (const PanelOpening* opening = panel.get();
            opening && opening->gameObject().activeInHierarchy() && opening->openedAt > newest) {
            top = &opening->gameObject();
            newest = opening->openedAt;
        }
    return top;
}

bool PanelStack::CloseTopmost() {
    Engine::GameObject* top = Topmost();
    Engine::Button* close = top ? CloseControlOf(*top) : nullptr;
    if (!close) return false;
    close->onClick.Invoke();
    return true;
}

// Raised after the frame's steps, not while a panel opens: opening may happen while the
// scene walks the very list of siblings that raising reorders.
void PanelStack::LateUpdate() {
    if (raised_ == openings) return;
    raised_ = openings;
    // Oldest first, so that the newest ends up last.
    for (uint64_t after = 0;;) {
        // Each pass takes the lowest number above the last one raised: openings 3, 7 and 5 are
        // raised as 3, 5, 7.
        PanelOpening* next = nullptr;
        for (const Engine::Ref<PanelOpening>& opening : panels_)
            if (opening && opening->gameObject().activeInHierarchy() && opening->openedAt > after &&
                (!next || opening->openedAt < next->openedAt))
                next = opening.get();
        if (!next) return;
        next->transform().SetAsLastSibling();
        after = next->openedAt;
    }
}
