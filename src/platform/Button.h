#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Graphic.h"
#include "platform/Object.h"

namespace Engine {

// A control: a press and a release over it call onClick while it is interactable.
class Button : public Component {
  public:
    Button() { pointerKind_ = PointerKind::Button; }
    bool interactable = true;
    Event<void()> onClick;
    Ref<Graphic> targetGraphic; // dimmed while not interactable
    // A press that begins within this many seconds of game time after the control shows is
    // not its: it was meant for what lay there a moment before (a panel that opened by itself
    // over another). It lands on the control and does nothing.
    float ignoresPressesOnShowFor = 0;

    bool takesPresses() const;
    void OnEnable() override;

  private:
    double shownAt_ = 0;
};

} // namespace Engine
