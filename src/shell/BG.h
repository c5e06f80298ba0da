#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"

// The full-screen background: every bG.repeatFrequency seconds it changes to a random
// picture of bG.bgs, fading through black.
class BG : public Engine::Component {
  public:
    float currentTime = 0; // since the last change started; not saved

    Engine::SpriteRenderer* Render() const;

    // The timer, every frame. A change starts on time even while the last one still fades.
    void AutoRandomBG();
    void RandomBG();
    // Fades to black, swaps the picture, fades back to white.
    Engine::Coroutine RandomBG(std::string next);

    void Update() override { AutoRandomBG(); }

  private:
    mutable Engine::Ref<Engine::SpriteRenderer> _Render;
};
