#pragma once

#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"

// A short world effect (box puff, merge burst, tap ripple): it grows and fades each time the
// pool hands it out, then switches itself off to go back.
class PooledEffect : public Engine::Component {
  public:
    float lifetime = 0.45f;
    float growFrom = 0.5f;
    float growTo = 1.3f;
    Engine::Ref<Engine::SpriteRenderer> picture;

    void Awake() override;
    void OnEnable() override;

  private:
    Engine::Coroutine Play();
    glm::vec2 baseSize_{1.0f, 1.0f};
};
