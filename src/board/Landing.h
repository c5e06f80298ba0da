#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"

// A new box drops onto its space and settles with a squash, instead of appearing whole
// between two frames. It moves the pictures under the cat, never the cat itself, so drags,
// merges and the hit area keep the cat's own place and scale.
class BoxLanding : public Engine::Component {
  public:
    static constexpr float kFallTime = 0.2f;
    static constexpr float kSettleTime = 0.3f;
    static constexpr float kFallHeight = 1.4f; // world units above its space

    void Play();
    bool playing() const { return elapsed_ < kFallTime + kSettleTime; }
    void Update() override;

  private:
    void Pose(float height, float squash);

    float elapsed_ = kFallTime + kSettleTime;
};

// The space lights up once in its highlighted look, so the player sees where something
// went. While a panel covers the board it waits, so that the flash is seen.
class SpaceFlash : public Engine::Component {
  public:
    static constexpr float kFlashTime = 0.6f;

    Engine::Ref<Engine::SpriteRenderer> picture;

    void Play(std::string lit);
    bool waiting() const { return waiting_; }
    bool flashing() const { return elapsed_ < kFlashTime; }
    void Update() override;

  private:
    bool waiting_ = false;
    float elapsed_ = kFlashTime;
    std::string lit_;
    std::string unlit_;
};
