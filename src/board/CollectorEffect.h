#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Object.h"
#include "platform/ParticleSystem.h"

// Experience flying from a merge to the experience bar, paid out one slice per frame.
class CollectorEffect : public Engine::Component {
  public:
    float duration = 0.6f;      // flight time
    int32_t fillFrameRate = 60; // frames over which the experience is paid
    Engine::Ref<Engine::ParticleSystem> particles;

    // Runs on the main screen object, so it goes on whatever happens to this one.
    void Show(const glm::vec3& start, const glm::vec3& target, int32_t catId);

  private:
    Engine::Coroutine Collect(glm::vec3 start, glm::vec3 target, int32_t catId);
};
