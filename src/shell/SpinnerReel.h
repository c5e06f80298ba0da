#pragma once

#include <cstddef>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/Transform.h"

// The look of a spin: while the animator's clip runs, the wheel turns (fast, then slowing
// down) and the reel flicks through the cats reached so far. Decides nothing.
class SpinnerReel : public Engine::Component {
  public:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Transform> wheel;
    Engine::Ref<Engine::Image> reel;
    float clipLength = 1.0f; // seconds of the spin clip
    float turns = 4.0f;      // whole turns of the wheel in one clip
    float flicksPerSecond = 14;

    void Update() override;

  private:
    bool showing_ = false;
    size_t shownKind_ = 0;
};
