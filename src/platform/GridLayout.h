#pragma once

#include <glm/vec2.hpp>

#include "platform/Component.h"

namespace Engine {

// Lays its screen-element children out in rows of `columns` cells, from the top left.
class GridLayout : public Component {
  public:
    glm::vec2 cellSize{200.0f, 200.0f};
    glm::vec2 spacing{10.0f, 10.0f};
    int columns = 4;
    // When above 0: the cells share the area's height, each at most this tall (else
    // cellSize.y), so a taller screen gives every cell more room instead of a gap below.
    float maxCellHeight = 0;

    // Also on enable: a panel that opens must not show (or take presses on) its cells unplaced
    // until its first late update.
    void OnEnable() override { Arrange(); }
    void LateUpdate() override { Arrange(); }
    void Arrange();
};

} // namespace Engine
