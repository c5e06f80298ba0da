#pragma once

#include <string>

#include "platform/Component.h"

// A control's link to another game.
class ShowLinkGame : public Engine::Component {
  public:
    std::string linkGame; // empty: the control does nothing

    void OpenLink();
};
