#pragma once

#include <array>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Keyboard.h"
#include "platform/Object.h"

// The desktop's keys: Space taps, S opens the shop and M the menu, each pressing its control
// as a click would, while no panel is open; Esc closes the topmost panel, or else the open
// menu strip. Under a full-screen ad no frame of the game runs, so none of these does anything.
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
    static void Press(Binding& binding);

    std::array<Binding, 3> bindings_{{{Engine::KeyCode::Space, "TapButton", {}},
                                      {Engine::KeyCode::S, "ShopButton", {}},
                                      {Engine::KeyCode::M, "MenuButton", {}}}};
    Binding& menu() { return bindings_[2]; }
};
