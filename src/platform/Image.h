#pragma once

#include <algorithm>
#include <string>

#include "platform/Graphic.h"

namespace Engine {

// A picture on the screen layer, optionally filled partly (bars, radial timers).
class Image : public Graphic {
  public:
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };

    std::string sprite;
    FillMethod fillMethod = FillMethod::None;
    bool preserveAspect = false;
    Material material;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

  private:
    float fillAmount_ = 1.0f;
};

} // namespace Engine
