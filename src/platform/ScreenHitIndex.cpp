#include "platform/ScreenHitIndex.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/ObjectHost.h"
#include "platform/RectTransform.h"

namespace Engine {
namespace {

using Kind = Component::PointerKind;
using Placement = ScreenHitIndex::Placement;

Canvas* CanvasOf(const GameObject& object) {
    for (const auto& component : object.components())
        if (component->pointerKind() == Kind::Canvas) return static_cast<Canvas*>(component.get());
    return nullptr;
}

// Every canvas, switched on or off, in tree order.
void CollectCanvases(Transform& t, std::vector<Canvas*>& out) {
    if (Canvas* canvas = CanvasOf(t.gameObject())) out.push_back(canvas);
    for (Transform* child : t.children())
        CollectCanvases(*child, out);
}

glm::vec2 CanvasPoint(const Canvas& canvas, const glm::vec2& screen) {
    if (const Camera* camera = canvas.worldCamera.get())
        return glm::vec2(camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}));
    return screen;
}

glm::mat3 LinearOf(const Placement& placed) {
    if (placed.turned) return placed.linear;
    glm::mat3 linear(0.0f);
    linear[0][0] = placed.scale.x;
    linear[1][1] = placed.scale.y;
    linear[2][2] = placed.scale.z;
    return linear;
}

// A product with a scale per axis multiplies each term by its scale; the zeros of the matrix
// around it add nothing. Most screen elements are not turned, so most placements take this
// way, a tenth of the matrix products.
Placement PlacementOf(const Transform& t, const Placement& parent) {
    Placement placed;
    const bool turned = t.localRotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (turned || parent.turned) {
        glm::mat3 own = turned ? glm::mat3_cast(t.localRotation()) : glm::mat3(1.0f);
        own[0] *= t.localScale().x;
        own[1] *= t.localScale().y;
        own[2] *= t.localScale().z;
        const glm::mat3 above = LinearOf(parent);
        placed.linear = above * own;
        placed.offset = above * t.localPosition() + parent.offset;
        placed.turned = true;
    } else {
        placed.scale = parent.scale * t.localScale();
        placed.offset = parent.scale * t.localPosition() + parent.offset;
    }
    if (const RectTransform* rect = t.rectTransform()) {
        // As RectTransform::size: a rectangle's parent stretches it between the anchors.
        placed.size =
            parent.sized ? parent.size * (rect->anchorMax() - rect->anchorMin()) + rect->sizeDelta()
                         : rect->sizeDelta();
        placed.sized = true;
    }
    return placed;
}

Placement PlacementAbove(const Transform& t) {
    const Transform* parent = t.parent();
    return parent ? PlacementOf(*parent, PlacementAbove(*parent)) : Placement{};
}

// The box a rectangle covers, as RectTransform::ContainsWorldPoint has it: two opposite
// corners bound the rectangle.
void BoxOf(const RectTransform& rect, const Placement& placed, glm::vec2& low, glm::vec2& high) {
    const glm::vec2 s = placed.size;
    const glm::vec2 pivot = rect.pivot();
    const float x = -pivot.x * s.x, y = -pivot.y * s.y;
    glm::vec3 a, b;
    if (placed.turned) {
        a = placed.linear * glm::vec3(x, y, 0.0f) + placed.offset;
        b = placed.linear * glm::vec3(x + s.x, y + s.y, 0.0f) + placed.offset;
    } else {
        a = placed.scale * glm::vec3(x, y, 0.0f) + placed.offset;
        b = placed.scale * glm::vec3(x + s.x, y + s.y, 0.0f) + placed.offset;
    }
    low = {std::min(a.x, b.x), std::min(a.y, b.y)};
    high = {std::max(a.x, b.x), std::max(a.y, b.y)};
}

template <class Box> bool Finite(const Box& box) {
    return std::isfinite(box.low.x) && std::isfinite(box.low.y) && std::isfinite(box.high.x) &&
           std::isfinite(box.high.y);
}

template <class Box> bool NotANumber(const Box& box) {
    return std::isnan(box.low.x) || std::isnan(box.low.y) || std::isnan(box.high.x) ||
           std::isnan(box.high.y);
}

bool SamePlacement(const Placement& a, const Placement& b) {
    return a.turned == b.turned && a.sized == b.sized && a.offset == b.offset && a.size == b.size &&
           (a.turned ? a.linear == b.linear : a.scale == b.scale);
}

// Cells per side of a canvas's grid: a box of the size of a button covers one or a few.
constexpr uint32_t kSide = 8;

uint32_t CellIndex(float at, float origin, float perUnit) {
    const float cell = (at - origin) * perUnit; // rises with at, so boxes keep their cells
    if (!(cell >= 1.0f)) return 0;              // also a point on no axis (not a number)
    if (cell >= static_cast<float>(kSide - 1)) return kSide - 1;
    return static_cast<uint32_t>(cell);
}

} // namespace

void ScreenHitIndex::Rebuild(const ObjectHost& tree) {
    std::vector<Canvas*> canvases;
    for (Transform* root : tree.roots())
        CollectCanvases(*root, canvases);
    // The canvases' grids keep their room from one build to the next.
    canvases_.resize(canvases.size());
    entries_.clear();
    graphics_.clear();
    targets_.clear();
    for (size_t i = 0; i < canvases.size(); ++i) {
        CanvasTree& tree = canvases_[i];
        tree.canvas = canvases[i];
        tree.begin = static_cast<uint32_t>(entries_.size());
        Add(tree.canvas->transform(), -1);
        tree.end = static_cast<uint32_t>(entries_.size());
        OrderTargets(tree);
    }
    // Only the trees that hold a target are placed; what is above a canvas places it.
    for (const Entry& entry : entries_)
        if (entry.targetsInTree)
            entry.transform->WatchPlacement();
        else
            entry.transform->UnwatchPlacement();
    for (Canvas* canvas : canvases)
        for (Transform* t = canvas->transform().parent(); t; t = t->parent())
            t->WatchPlacement();
    placements_.resize(entries_.size());
    revision_ = tree.screenTreeRevision();
    built_ = true;
    placed_ = false;
}

void ScreenHitIndex::Add(Transform& t, int32_t parent) {
    const auto index = static_cast<uint32_t>(entries_.size());
    GameObject& object = t.gameObject();
    const auto graphics = static_cast<uint32_t>(graphics_.size());
    bool target = false;
    // Only a rectangle takes the pointer: the graphics of any other object are never asked.
    if (t.rectTransform()) {
        const auto& components = object.components();
        for (size_t i = components.size(); i-- > 0;)
            if (components[i]->pointerKind() == Kind::Graphic) {
                auto* graphic = static_cast<Graphic*>(components[i].get());
                graphics_.push_back(graphic);
                target = target || graphic->raycastTarget();
            }
    }
    entries_.push_back({&t, &object, 0, parent, graphics, t.placementChanges(),
                        static_cast<uint16_t>(graphics_.size() - graphics), target, target});
    const std::vector<Transform*>& children = t.children();
    for (size_t i = children.size(); i-- > 0;)
        Add(*children[i], static_cast<int32_t>(index));
    Entry& added = entries_[index];
    added.end = static_cast<uint32_t>(entries_.size());
    for (uint32_t i = index + 1; i < added.end && !added.targetsInTree; i = entries_[i].end)
        added.targetsInTree = entries_[i].targetsInTree;
}

// The order a walk of the tree tests its targets in: an object once every element drawn over
// it (its children's trees) was, the children from the last drawn to the first.
void ScreenHitIndex::OrderTargets(CanvasTree& canvas) {
    canvas.targetsBegin = static_cast<uint32_t>(targets_.size());
    pending_.clear();
    auto finish = [&](uint32_t before) {
        while (!pending_.empty() && entries_[pending_.back()].end <= before) {
            targets_.push_back({pending_.back(), {}, {}, {}});
            pending_.pop_back();
        }
    };
    for (uint32_t i = canvas.begin; i < canvas.end;) {
        finish(i);
        const Entry& entry = entries_[i];
        if (!entry.targetsInTree) {
            i = entry.end;
            continue;
        }
        if (entry.target) pending_.push_back(i);
        ++i;
    }
    finish(canvas.end);
    canvas.targetsEnd = static_cast<uint32_t>(targets_.size());
}

void ScreenHitIndex::Place(const ObjectHost& tree) {
    for (CanvasTree& canvas : canvases_)
        if (placed_)
            PlaceChanged(canvas);
        else
            PlaceCanvas(canvas);
    placementRevision_ = tree.screenPlacementRevision();
    placed_ = true;
}

// Places the objects of [begin, end) whose trees hold a target, a parent before its children
// as the entries list them, the first under the given placement.
void ScreenHitIndex::PlaceTrees(uint32_t begin, uint32_t end, const Placement& above) {
    for (uint32_t i = begin; i < end;) {
        Entry& entry = entries_[i];
        if (!entry.targetsInTree) {
            i = entry.end;
            continue;
        }
        const int32_t parent = entry.parent;
        placements_[i] = PlacementOf(
            *entry.transform,
            i == begin || parent < 0 ? above : placements_[static_cast<uint32_t>(parent)]);
        entry.changes = entry.transform->placementChanges();
        ++i;
    }
}

// The boxes of the targets of [begin, end); whether one of them now covers other cells.
bool ScreenHitIndex::BoxTargets(const CanvasTree& canvas, uint32_t begin, uint32_t end) {
    bool otherCells = false;
    for (uint32_t k = canvas.targetsBegin; k < canvas.targetsEnd; ++k) {
        Target& target = targets_[k];
        if (target.entry < begin || target.entry >= end) continue;
        BoxOf(*entries_[target.entry].transform->rectTransform(), placements_[target.entry],
              target.low, target.high);
        otherCells = otherCells || CellsOf(canvas, target) != target.cells;
    }
    return otherCells;
}

// The whole canvas: its objects' placements, its targets' boxes and the grid over them.
void ScreenHitIndex::PlaceCanvas(CanvasTree& canvas) {
    canvas.above = PlacementAbove(canvas.canvas->transform());
    PlaceTrees(canvas.begin, canvas.end, canvas.above);
    BoxTargets(canvas, canvas.begin, canvas.end);
    // The grid spans the boxes of a finite size; one of an endless side is in every cell.
    glm::vec2 low(0.0f), high(0.0f);
    bool any = false;
    for (uint32_t k = canvas.targetsBegin; k < canvas.targetsEnd; ++k) {
        const Target& target = targets_[k];
        if (!Finite(target)) continue;
        if (!any) low = target.low, high = target.high;
        low = {std::min(low.x, target.low.x), std::min(low.y, target.low.y)};
        high = {std::max(high.x, target.high.x), std::max(high.y, target.high.y)};
        any = true;
    }
    const glm::vec2 extent = high - low;
    canvas.origin = low;
    canvas.cellsPerUnit = {extent.x > 0.0f ? static_cast<float>(kSide) / extent.x : 0.0f,
                           extent.y > 0.0f ? static_cast<float>(kSide) / extent.y : 0.0f};
    FillCells(canvas);
}

// Only the trees whose placement changed since they were placed. The grid stays where it
// was (a box beyond it is in its border cells); its cells are filled again only when a box
// now covers other cells than before.
void ScreenHitIndex::PlaceChanged(CanvasTree& canvas) {
    if (!SamePlacement(PlacementAbove(canvas.canvas->transform()), canvas.above)) {
        PlaceCanvas(canvas);
        return;
    }
    bool otherCells = false;
    for (uint32_t i = canvas.begin; i < canvas.end;) {
        const Entry& entry = entries_[i];
        if (!entry.targetsInTree) {
            i = entry.end;
            continue;
        }
        if (entry.changes == entry.transform->placementChanges()) {
            ++i;
            continue;
        }
        const int32_t parent = entry.parent;
        PlaceTrees(i, entry.end,
                   parent < 0 ? canvas.above : placements_[static_cast<uint32_t>(parent)]);
        otherCells = BoxTargets(canvas, i, entry.end) || otherCells;
        i = entry.end;
    }
    if (otherCells) FillCells(canvas);
}

ScreenHitIndex::Cells ScreenHitIndex::CellsOf(const CanvasTree& canvas,
                                              const Target& target) const {
    // A box not a number on an axis contains no point: it is in no cell.
    if (NotANumber(target)) return {1, 0, 1, 0};
    return {static_cast<uint8_t>(CellIndex(target.low.x, canvas.origin.x, canvas.cellsPerUnit.x)),
            static_cast<uint8_t>(CellIndex(target.high.x, canvas.origin.x, canvas.cellsPerUnit.x)),
            static_cast<uint8_t>(CellIndex(target.low.y, canvas.origin.y, canvas.cellsPerUnit.y)),
            static_cast<uint8_t>(CellIndex(target.high.y, canvas.origin.y, canvas.cellsPerUnit.y))};
}

// Each target in the cells its box covers: counted first, then laid out in test order.
void ScreenHitIndex::FillCells(CanvasTree& canvas) {
    constexpr uint32_t kCells = kSide * kSide;
    std::vector<uint32_t>& starts = canvas.cellStarts;
    starts.assign(kCells + 1, 0);
    for (uint32_t k = canvas.targetsBegin; k < canvas.targetsEnd; ++k) {
        Target& target = targets_[k];
        target.cells = CellsOf(canvas, target);
        for (uint32_t y = target.cells.y0; y <= target.cells.y1; ++y)
            for (uint32_t x = target.cells.x0; x <= target.cells.x1; ++x)
                ++starts[y * kSide + x + 1];
    }
    for (uint32_t cell = 0; cell < kCells; ++cell)
        starts[cell + 1] += starts[cell];
    canvas.cells.resize(starts[kCells]);
    // Each cell filled from its end (starts[cell + 1]) down, the targets taken in reverse;
    // then each end has come down to its cell's start.
    for (uint32_t k = canvas.targetsEnd; k-- > canvas.targetsBegin;) {
        const Cells& cells = targets_[k].cells;
        for (uint32_t y = cells.y0; y <= cells.y1; ++y)
            for (uint32_t x = cells.x0; x <= cells.x1; ++x)
                canvas.cells[--starts[y * kSide + x + 1]] = k;
    }
    for (uint32_t cell = 0; cell < kCells; ++cell)
        starts[cell] = starts[cell + 1];
    starts[kCells] = static_cast<uint32_t>(canvas.cells.size());
}

uint32_t ScreenHitIndex::CellOf(const CanvasTree& canvas, const glm::vec2& point) const {
    return CellIndex(point.y, canvas.origin.y, canvas.cellsPerUnit.y) * kSide +
           CellIndex(point.x, canvas.origin.x, canvas.cellsPerUnit.x);
}

// The graphic of a rectangle that takes the pointer: the last one enabled that is a target.
Graphic* ScreenHitIndex::TargetOf(const Entry& entry) const {
    for (uint32_t i = 0; i < entry.graphicCount; ++i) {
        Graphic* graphic = graphics_[entry.graphics + i];
        if (graphic->enabled() && graphic->raycastTarget()) return graphic;
    }
    return nullptr;
}

// The first target of the point's cell, in the walk's order, that is shown, takes the pointer
// now and holds the point. A target is shown only when all above it are, as the walk had it.
Graphic* ScreenHitIndex::TopIn(const CanvasTree& canvas, const glm::vec2& point) const {
    if (canvas.targetsBegin == canvas.targetsEnd) return nullptr;
    const uint32_t* starts = canvas.cellStarts.data();
    const uint32_t cell = CellOf(canvas, point);
    for (uint32_t i = starts[cell]; i < starts[cell + 1]; ++i) {
        const Target& target = targets_[canvas.cells[i]];
        if (!(point.x >= target.low.x && point.x <= target.high.x && point.y >= target.low.y &&
              point.y <= target.high.y))
            continue;
        const Entry& entry = entries_[target.entry];
        if (!entry.object->activeInHierarchy()) continue;
        if (Graphic* graphic = TargetOf(entry)) return graphic;
    }
    return nullptr;
}

Graphic* ScreenHitIndex::Topmost(const ObjectHost& tree, const glm::vec2& screen) {
    if (!built_ || revision_ != tree.screenTreeRevision()) Rebuild(tree);
    if (!placed_ || placementRevision_ != tree.screenPlacementRevision()) Place(tree);
    // The canvases switched on now, by their order (an insertion sort: stable, in place).
    active_.clear();
    for (uint32_t i = 0; i < canvases_.size(); ++i)
        if (canvases_[i].canvas->gameObject().activeInHierarchy()) active_.push_back(i);
    auto order = [&](uint32_t i) { return canvases_[i].canvas->sortingOrder; };
    for (size_t i = 1; i < active_.size(); ++i)
        for (size_t j = i; j > 0 && order(active_[j]) < order(active_[j - 1]); --j)
            std::swap(active_[j], active_[j - 1]);
    for (size_t i = active_.size(); i-- > 0;) {
        const CanvasTree& canvas = canvases_[active_[i]];
        if (Graphic* top = TopIn(canvas, CanvasPoint(*canvas.canvas, screen))) return top;
    }
    return nullptr;
}

} // namespace Engine
