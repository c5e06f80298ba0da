#pragma once

#include <array>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Keyboard.h"
#include "platform/Object.h"

// The desktop's keys: Space taps, S opens the shop and M the menu, each pressing its control
// as a click would, while no panel is open; Esc closes the topmost panel.
class DesktopKeys : public Engine::Component {
  public:
    void Start() override;
    void Update() override;

  private:
    struct Binding {
        Engine::KeyCode key;
        const char* control;
        Engine::Ref<Engine::Button> button;
    };
    std::array<Binding, 3> bindings_{{{Engine::KeyCode::Space, "TapButton", {}},
                                      {Engine::KeyCode::S, "ShopButton", {}},
                                      {Engine::KeyCode::M, "MenuButton", {}}}};
};
