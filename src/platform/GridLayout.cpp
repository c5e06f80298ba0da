#include "platform/GridLayout.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace Engine {

namespace {

// A value's bits, to compare as they are (the browser's library has no std::bit_cast).
template <class Bits, class Value> Bits AsBits(const Value& value) {
    static_assert(sizeof(Bits) == sizeof(Value) && std::is_trivially_copyable_v<Value>);
    Bits bits;
    std::memcpy(&bits, &value, sizeof(Bits));
    return bits;
}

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

GridLayout::CellBits GridLayout::BitsOf(const Transform& child, const RectTransform& cell) {
    const glm::vec3& position = child.localPosition();
    return {AsBits<uint64_t>(cell.anchorMin()),
            AsBits<uint64_t>(cell.anchorMax()),
            AsBits<uint64_t>(cell.pivot()),
            AsBits<uint64_t>(cell.sizeDelta()),
            AsBits<uint64_t>(glm::vec2(position.x, position.y)),
            AsBits<uint32_t>(position.z)};
}

GridLayout::Settings GridLayout::Current(const Rect& area) const {
    return {area, cellSize, spacing, columns, maxCellHeight};
}

// Everything an arrangement reads (the area, the settings, the children, which of them are
// shown, each cell's pivot and depth) and everything it sets (each cell's anchors, size and
// place) as it was left: anything moved since, by the grid's owner or anyone, is laid out again.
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
        if (shown && !(BitsOf(*child, *cell) == was.bits)) return false;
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
        if (now.shown) now.bits = BitsOf(*child, *now.cell);
    }
    arranged_ = true;
}

} // namespace Engine
