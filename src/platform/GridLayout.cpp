#include "platform/GridLayout.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace Engine {

namespace {

bool Same(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

} // namespace

void GridLayout::Arrange() {
    RectTransform* own = transform().rectTransform();
    if (!own || columns < 1) {
        arranged_ = false;
        return;
    }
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
    Remember(area);
}

void GridLayout::ArrangeIfChanged() {
    const RectTransform* own = transform().rectTransform();
    if (arranged_ && own && Unchanged(Current(own->rect()))) return;
    Arrange();
}

GridLayout::Settings GridLayout::Current(const Rect& area) const {
    return {area, cellSize, spacing, columns, maxCellHeight};
}

// Everything an arrangement reads (the area, the settings, the children, which of them are
// shown, each cell's pivot and depth) and everything it sets (each cell's anchors, size and
// place) as it was left: anything moved since, by the grid's owner or anyone, is laid out again.
// A shown cell's placement is watched, so its count of changes stands for its values.
bool GridLayout::Unchanged(const Settings& now) const {
    if (!Same(now.area, settings_.area) || now.cellSize != settings_.cellSize ||
        now.spacing != settings_.spacing || now.columns != settings_.columns ||
        now.maxCellHeight != settings_.maxCellHeight)
        return false;
    const std::vector<Transform*>& children = transform().children();
    if (children.size() != placed_.size()) return false;
    for (size_t i = 0; i < children.size(); ++i) {
        const Transform* child = children[i];
        const Placed& was = placed_[i];
        const RectTransform* cell = child->rectTransform();
        const bool shown = cell && child->gameObject().activeSelf();
        if (child != was.child || cell != was.cell || shown != was.shown) return false;
        // A cell not watched yet is a new one, even at a destroyed one's address.
        if (shown && (!child->layoutWatched() || child->placementChanges() != was.changes))
            return false;
    }
    return true;
}

void GridLayout::Remember(const Rect& area) {
    settings_ = Current(area);
    const std::vector<Transform*>& children = transform().children();
    placed_.resize(children.size());
    for (size_t i = 0; i < children.size(); ++i) {
        const Transform* child = children[i];
        Placed& now = placed_[i];
        now.child = child;
        now.cell = child->rectTransform();
        now.shown = now.cell && child->gameObject().activeSelf();
        if (!now.shown) continue;
        children[i]->WatchLayout();
        now.changes = child->placementChanges();
    }
    arranged_ = true;
}

} // namespace Engine
