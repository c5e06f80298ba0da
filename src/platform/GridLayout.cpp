#include "platform/GridLayout.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Transform.h"

namespace Engine {

void GridLayout::Arrange() {
    RectTransform* own = transform().rectTransform();
    if (!own || columns < 1) return;
    Rect area = own->rect();
    float rowWidth =
        static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
    float left = area.x + (area.width - rowWidth) * 0.5f;
    float top = area.y + area.height;
    if (maxCellHeight > 0) {
        int shown = 0;
        for (const Transform* child : transform().children())
            shown += child->rectTransform() && child->gameObject().activeSelf() ? 1 : 0;
        const int rows = std::max(1, (shown + columns - 1) / columns);
        const float share =
            (area.height - static_cast<float>(rows - 1) * spacing.y) / static_cast<float>(rows);
        cellSize.y = std::clamp(share, 1.0f, maxCellHeight);
    }
    int index = 0;
    for (Transform* child : transform().children()) {
        RectTransform* cell = child->rectTransform();
        if (!cell || !child->gameObject().activeSelf()) continue;
        int column = index % columns, row = index / columns;
        cell->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // A cell whose size changes keeps what it holds at its anchors.
        if (cell->sizeDelta() != cellSize) cell->Resize(cellSize);
        const glm::vec2 pivot = cell->pivot();
        child->SetLocalPosition(
            {left + static_cast<float>(column) * (cellSize.x + spacing.x) + cellSize.x * pivot.x,
             top - static_cast<float>(row) * (cellSize.y + spacing.y) -
                 cellSize.y * (1.0f - pivot.y),
             child->localPosition().z});
        ++index;
    }
}

} // namespace Engine
