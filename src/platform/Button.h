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
};

} // namespace Engine
