#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/Component.h"

namespace Engine {

// A particle emitter reduced to what the game asks of it: it plays while its object is
// active, can be stopped, and stays alive until the last particle has faded. Switching its
// object off clears its particles, as nothing fades while it is off.
class ParticleSystem : public Component {
  public:
    std::string sprite;
    Color color = Colors::white;
    float lifetime = 0.5f; // how long one particle lives
    float size = 0.3f;
    int count = 8;
    bool playOnEnable = true;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    bool IsAlive() const { return playing_ || sinceStop_ < lifetime; }
    float age() const { return age_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    bool playing_ = false;
    float sinceStop_ = 0;
    float age_ = 0;
};

} // namespace Engine
