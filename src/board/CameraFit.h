#pragma once

#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/Camera.h"
#include "platform/Object.h"

// A designed screen shape and the camera size that fits the board to it.
struct AspectFilter {
    float width = 0;
    float height = 0;
    float orthoSize = 0; // half the visible height in world units

    // 0 when a side is 0.
    float Aspect() const { return width != 0 && height != 0 ? width / height : 0; }
    // "Width: 9, Height: 16, Aspect: 0.5625"
    std::string ToString() const;
};

// Sits on the board's camera: at start, picks the designed shape closest to the screen's and
// applies its camera size. A later change of the screen's shape is not followed.
class AspectRatio : public Wenlo::Singleton<AspectRatio> {
  public:
    std::vector<AspectFilter> filters;

    Engine::Camera* Camera() const;

    void Start() override;

  private:
    mutable Engine::Ref<Engine::Camera> _Camera;
};
