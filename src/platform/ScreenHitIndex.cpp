#include "platform/ScreenHitIndex.h"

#include <algorithm>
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
    const bool turned = t.localRotation != glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (turned || parent.turned) {
        glm::mat3 own = turned ? glm::mat3_cast(t.localRotation) : glm::mat3(1.0f);
        own[0] *= t.localScale.x;
        own[1] *= t.localScale.y;
        own[2] *= t.localScale.z;
        const glm::mat3 above = LinearOf(parent);
        placed.linear = above * own;
        placed.offset = above * t.localPosition + parent.offset;
        placed.turned = true;
    } else {
        placed.scale = parent.scale * t.localScale;
        placed.offset = parent.scale * t.localPosition + parent.offset;
    }
    if (const RectTransform* rect = t.rectTransform()) {
        // As RectTransform::size: a rectangle's parent stretches it between the anchors.
        placed.size = parent.sized
                          ? parent.size * (rect->anchorMax - rect->anchorMin) + rect->sizeDelta
                          : rect->sizeDelta;
        placed.sized = true;
    }
    return placed;
}

Placement PlacementAbove(const Transform& t) {
    const Transform* parent = t.parent();
    return parent ? PlacementOf(*parent, PlacementAbove(*parent)) : Placement{};
}

// As RectTransform::ContainsWorldPoint: two opposite corners bound the rectangle.
bool Contains(const RectTransform& rect, const Placement& placed, const glm::vec2& point) {
    const glm::vec2 s = placed.size;
    const float x = -rect.pivot.x * s.x, y = -rect.pivot.y * s.y;
    glm::vec3 low, high;
    if (placed.turned) {
        low = placed.linear * glm::vec3(x, y, 0.0f) + placed.offset;
        high = placed.linear * glm::vec3(x + s.x, y + s.y, 0.0f) + placed.offset;
    } else {
        low = placed.scale * glm::vec3(x, y, 0.0f) + placed.offset;
        high = placed.scale * glm::vec3(x + s.x, y + s.y, 0.0f) + placed.offset;
    }
    return point.x >= std::min(low.x, high.x) && point.x <= std::max(low.x, high.x) &&
           point.y >= std::min(low.y, high.y) && point.y <= std::max(low.y, high.y);
}

} // namespace

void ScreenHitIndex::Rebuild(const ObjectHost& tree) {
    std::vector<Canvas*> canvases;
    for (Transform* root : tree.roots())
        CollectCanvases(*root, canvases);
    canvases_.clear();
    entries_.clear();
    graphics_.clear();
    for (Canvas* canvas : canvases) {
        const auto begin = static_cast<uint32_t>(entries_.size());
        Add(canvas->transform(), -1);
        canvases_.push_back({canvas, begin, static_cast<uint32_t>(entries_.size())});
    }
    placements_.resize(entries_.size());
    revision_ = tree.screenTreeRevision();
    built_ = true;
}

void ScreenHitIndex::Add(Transform& t, int32_t parent) {
    const auto index = static_cast<uint32_t>(entries_.size());
    GameObject& object = t.gameObject();
    const auto graphics = static_cast<uint32_t>(graphics_.size());
    bool targets = false;
    // Only a rectangle takes the pointer: the graphics of any other object are never asked.
    if (t.rectTransform()) {
        const auto& components = object.components();
        for (size_t i = components.size(); i-- > 0;)
            if (components[i]->pointerKind() == Kind::Graphic) {
                auto* graphic = static_cast<Graphic*>(components[i].get());
                graphics_.push_back(graphic);
                targets = targets || graphic->raycastTarget();
            }
    }
    entries_.push_back({&t, &object, 0, parent, graphics,
                        static_cast<uint16_t>(graphics_.size() - graphics), targets});
    const std::vector<Transform*>& children = t.children();
    for (size_t i = children.size(); i-- > 0;)
        Add(*children[i], static_cast<int32_t>(index));
    Entry& added = entries_[index];
    added.end = static_cast<uint32_t>(entries_.size());
    for (uint32_t i = index + 1; i < added.end && !added.targetsInTree; i = entries_[i].end)
        added.targetsInTree = entries_[i].targetsInTree;
}

// The graphic of a rectangle that takes the pointer: the last one enabled that is a target.
Graphic* ScreenHitIndex::TargetOf(const Entry& entry) const {
    for (uint32_t i = 0; i < entry.graphicCount; ++i) {
        Graphic* graphic = graphics_[entry.graphics + i];
        if (graphic->enabled() && graphic->raycastTarget()) return graphic;
    }
    return nullptr;
}

// The walk of the canvas's tree, in the order the entries keep it: an object is placed on the
// way down (only those whose tree holds a target are reached), and tested once every element
// drawn over it (its children's trees) was.
Graphic* ScreenHitIndex::TopIn(const CanvasTree& canvas, const glm::vec2& point) {
    pending_.clear();
    pendingTargets_.clear();
    const Placement above = PlacementAbove(canvas.canvas->transform());
    auto testFinished = [&](uint32_t before) -> Graphic* {
        while (!pending_.empty() && entries_[pending_.back()].end <= before) {
            const uint32_t done = pending_.back();
            Graphic* target = pendingTargets_.back();
            pending_.pop_back();
            pendingTargets_.pop_back();
            if (Contains(*entries_[done].transform->rectTransform(), placements_[done], point))
                return target;
        }
        return nullptr;
    };
    for (uint32_t i = canvas.begin; i < canvas.end;) {
        if (Graphic* top = testFinished(i)) return top;
        const Entry& entry = entries_[i];
        if (!entry.targetsInTree || !entry.object->activeInHierarchy()) {
            i = entry.end;
            continue;
        }
        const int32_t parent = entry.parent;
        placements_[i] = PlacementOf(
            *entry.transform, parent < 0 ? above : placements_[static_cast<uint32_t>(parent)]);
        if (Graphic* target = TargetOf(entry)) {
            pending_.push_back(i);
            pendingTargets_.push_back(target);
        }
        ++i;
    }
    return testFinished(canvas.end);
}

Graphic* ScreenHitIndex::Topmost(const ObjectHost& tree, const glm::vec2& screen) {
    if (!built_ || revision_ != tree.screenTreeRevision()) Rebuild(tree);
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
