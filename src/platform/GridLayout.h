#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/Component.h"
#include "platform/RectTransform.h"

namespace Engine {

class Transform;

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
    void OnEnable() override { ArrangeIfChanged(); }
    void LateUpdate() override { ArrangeIfChanged(); }
    void Arrange();

  private:
    // What the last arrangement read and left, per child: an arrangement of the same is
    // passed over, as it would set each cell to what it already holds.
    struct Placed {
        const Transform* child = nullptr;
        const RectTransform* cell = nullptr;
        bool shown = false;
        uint32_t changes = 0; // its placement's, when shown
    };
    struct Settings {
        Rect area;
        glm::vec2 cellSize{0.0f}, spacing{0.0f};
        int columns = 0;
        float maxCellHeight = 0;
    };

    void ArrangeIfChanged();
    Settings Current(const Rect& area) const;
    bool Unchanged(const Settings& now) const;
    void Remember(const Rect& area);

    bool arranged_ = false;
    Settings settings_;
    std::vector<Placed> placed_;
};

} // namespace Engine
