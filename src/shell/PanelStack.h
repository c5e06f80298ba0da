#pragma once

#include <array>
#include <cstdint>

#include "foundation/Singleton.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "shell/ScreenPanels.h"

// Marks a control that closes the panel it sits on, for Esc.
class ClosesPanel final : public Engine::Component {};

// Counts when its panel opens.
class PanelOpening : public Engine::Component {
  public:
    uint64_t openedAt = 0;
    void OnEnable() override;
};

// Keeps the open panels and pop-ups (those the screen lists) in the order they opened: the
// newest is drawn over the others and takes the presses, and Esc closes it as its close
// control would.
class PanelStack : public Wenlo::Singleton<PanelStack> {
  public:
    // The newest open panel; null when none is open.
    Engine::GameObject* Topmost() const;
    // Presses the close control of the topmost panel; false when none is open or it has none.
    bool CloseTopmost();

    void Start() override;
    void LateUpdate() override;

  private:
    std::array<Engine::Ref<PanelOpening>, screenPanels.size()> panels_;
    uint64_t raised_ = 0; // openings already put in order
};

// The control that closes a panel: one marked ClosesPanel, else one named "Close…".
Engine::Button* CloseControlOf(const Engine::GameObject& panel);
