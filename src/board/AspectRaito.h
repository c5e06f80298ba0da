#pragma once

#include "foundation/Singleton.h"
#include "platform/Camera.h"

// Sits on the board's camera.
class AspectRaito : public Wenlo::Singleton<AspectRaito> {
  public:
    Engine::Camera* Camera() const { return GetComponent<Engine::Camera>(); }
};
