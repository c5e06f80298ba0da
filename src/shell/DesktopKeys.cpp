#include "shell/DesktopKeys.h"

#include "platform/Input.h"
#include "platform/MissingName.h"
#include "platform/Scene.h"
#include "shell/PanelStack.h"
#include "shell/UI.h"

void DesktopKeys::Start() {
    for (Binding& binding : bindings_) {
        Engine::GameObject* object = Engine::Scene::active().Find(binding.control);
        Engine::Button* button = object ? object->GetComponent<Engine::Button>() : nullptr;
        if (!button) Engine::MissingName("Control", binding.control);
        binding.button = Engine::Ref(button);
    }
}

void DesktopKeys::Update() {
    bool escape = Engine::Input::GetKeyDown(Engine::KeyCode::Escape);
    bool any = escape;
    for (const Binding& binding : bindings_)
        any = any || Engine::Input::GetKeyDown(binding.key);
    if (!any) return;
    PanelStack* panels = PanelStack::instance.get();
    if (escape) {
        if (panels && panels->CloseTopmost()) return;
        // No panel to close: the open menu strip folds away, as a press on Menu would.
        const UI* ui = UI::instance.get();
        if (ui && ui->isNavEnable && !(panels && panels->Topmost())) Press(menu());
        return;
    }
    // Under an open panel a click would land on its shade, so the keys do nothing either.
    if (panels && panels->Topmost()) return;
    for (Binding& binding : bindings_)
        if (Engine::Input::GetKeyDown(binding.key)) Press(binding);
}

void DesktopKeys::Press(Binding& binding) {
    Engine::Button* button = binding.button.get();
    if (button && button->isActiveAndEnabled() && button->interactable) button->onClick.Invoke();
}
