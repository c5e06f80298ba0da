#pragma once

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Object.h"

// The tap control's answer to a tap: it squashes and springs back, and a ripple spreads
// over it.
class TapFeedback : public Engine::Component {
  public:
    static constexpr float kSquashTime = 0.32f;
    static constexpr float kRippleTime = 0.4f;

    Engine::Ref<Engine::Image> ripple;

    void Play();
    bool playing() const { return elapsed_ < kRippleTime; }
    void Update() override;

  private:
    float elapsed_ = kRippleTime;
};
