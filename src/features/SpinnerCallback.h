#pragma once

#include "platform/Component.h"

// Sits on the spinner's animated object; the spin animation's end event calls Complete.
class SpinnerCallback : public Engine::Component {
  public:
    void Complete();
};
