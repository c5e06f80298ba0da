#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/Color.h"
#include "platform/Component.h"

namespace Engine {

// A picture drawn in the world, centred on its object, size in local units.
// Higher sorting orders are drawn over lower ones.
class SpriteRenderer : public Component {
  public:
    std::string sprite;
    int sortingOrder = 0;
    Color color = Colors::white;
    glm::vec2 size{1.0f, 1.0f};
};

} // namespace Engine
