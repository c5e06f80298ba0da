#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"

namespace Engine {

// Named float parameters of one screen element's material ("_Vertical", ...).
class Material {
  public:
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    bool HasFloat(std::string_view name) const;

  private:
    std::vector<std::pair<std::string, float>> floats_;
};

// A drawn screen element. As a raycast target it catches the pointer, which then counts
// as being over a screen control.
class Graphic : public Component {
  public:
    Graphic() { pointerKind_ = PointerKind::Graphic; }
    Color color = Colors::white;

    bool raycastTarget() const { return raycastTarget_; }
    // Told to the scene: the pointer keeps which parts of the screen hold a target.
    void SetRaycastTarget(bool catches);

  protected:
    bool raycastTarget_ = true;
};

} // namespace Engine
