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

// Sits on the board's camera: at start, picks the designed shape closest to the surface's
// and applies its camera size. A window resized or a phone turned picks again, so the board
// keeps fitting between the bars; a new pick is logged as the first one is.
class AspectRatio : public Wenlo::Singleton<AspectRatio> {
  public:
    std::vector<AspectFilter> filters;

    Engine::Camera* Camera() const;
    // The shape picked last.
    const AspectFilter& chosen() const { return chosen_; }

    void Start() override;
    void Update() override;

  private:
    void Fit();

    mutable Engine::Ref<Engine::Camera> _Camera;
    AspectFilter chosen_;
    int fittedLayout_ = 0;
};
