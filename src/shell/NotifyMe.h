#pragma once

#include <cstdint>
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"

// The reminder: scheduled when the player leaves the game (if reminders are switched on),
// cancelled when the player comes back, so it only ever shows while the game is away.
class NotifyMe : public Engine::Component {
  public:
    std::string title;
    std::string message;
    int32_t delayInMinus = 0;
    Engine::Color notifyColor = Engine::Colors::white;

    void Start() override;
    void OnApplicationPause(bool pause) override;
};
