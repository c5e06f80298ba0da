#include "platform/PointerRouter.h"

#include <algorithm>
#include <utility>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/HitArea.h"
#include "platform/ObjectHost.h"
#include "platform/RectTransform.h"

namespace Engine {
namespace {

using Kind = Component::PointerKind;

// The object's first component of this kind.
template <class T> T* Own(const GameObject& object, Kind kind) {
    for (const auto& component : object.components())
        if (component->pointerKind() == kind) return static_cast<T*>(component.get());
    return nullptr;
}

glm::vec2 CanvasPoint(const Canvas& canvas, const glm::vec2& screen) {
    if (const Camera* camera = canvas.worldCamera.get())
        return glm::vec2(camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}));
    return screen;
}

// Every canvas, switched on or off, in tree order.
void CollectCanvases(Transform& t, std::vector<Canvas*>& out) {
    if (auto* canvas = Own<Canvas>(t.gameObject(), Kind::Canvas)) out.push_back(canvas);
    for (Transform* child : t.children())
        CollectCanvases(*child, out);
}

// Where a transform's points land in the world (linear part and offset), and its rectangle's
// size: made once per object on the way down the tree, where composing up the parent chain
// cost a walk per corner.
struct Placement {
    glm::mat3 linear{1.0f};
    glm::vec3 offset{0.0f};
    glm::vec2 size{0.0f};
    bool sized = false; // the transform is a rectangle's
};

Placement PlacementOf(const Transform& t, const Placement& parent) {
    Placement placed;
    // Most screen elements are not turned; the identity is what the cast would give them.
    const bool turned = t.localRotation != glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    glm::mat3 own = turned ? glm::mat3_cast(t.localRotation) : glm::mat3(1.0f);
    own[0] *= t.localScale.x;
    own[1] *= t.localScale.y;
    own[2] *= t.localScale.z;
    placed.linear = parent.linear * own;
    placed.offset = parent.linear * t.localPosition + parent.offset;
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
    const glm::vec3 low = placed.linear * glm::vec3(x, y, 0.0f) + placed.offset;
    const glm::vec3 high = placed.linear * glm::vec3(x + s.x, y + s.y, 0.0f) + placed.offset;
    return point.x >= std::min(low.x, high.x) && point.x <= std::max(low.x, high.x) &&
           point.y >= std::min(low.y, high.y) && point.y <= std::max(low.y, high.y);
}

// The graphic of a rectangle that takes the pointer: the last one enabled that is a target.
Graphic* TargetOf(const GameObject& object) {
    if (!object.transform().rectTransform()) return nullptr;
    const auto& components = object.components();
    for (size_t i = components.size(); i-- > 0;) {
        if (components[i]->pointerKind() != Kind::Graphic) continue;
        auto* graphic = static_cast<Graphic*>(components[i].get());
        if (graphic->enabled() && graphic->raycastTarget) return graphic;
    }
    return nullptr;
}

// Later siblings are drawn over earlier ones, so the last hit in draw order is on top: the
// walk goes backwards through the draw order and stops at the first hit.
Graphic* TopHitGraphic(Transform& t, const Placement& parent, const glm::vec2& point) {
    GameObject& object = t.gameObject();
    if (!object.activeInHierarchy()) return nullptr;
    Graphic* target = TargetOf(object);
    const std::vector<Transform*>& children = t.children();
    if (!target && children.empty()) return nullptr;
    const Placement placed = PlacementOf(t, parent);
    for (size_t i = children.size(); i-- > 0;)
        if (Graphic* top = TopHitGraphic(*children[i], placed, point)) return top;
    return target && Contains(*t.rectTransform(), placed, point) ? target : nullptr;
}

void HitAreas(Transform& t, const glm::vec2& point, HitArea*& top) {
    if (!t.gameObject().activeInHierarchy()) return;
    if (auto* area = Own<HitArea>(t.gameObject(), Kind::HitArea))
        if (area->enabled() && area->ContainsWorldPoint(point) &&
            (!top || area->order() >= top->order()))
            top = area;
    for (Transform* child : t.children())
        HitAreas(*child, point, top);
}

Button* ButtonOf(Graphic* graphic) {
    for (Transform* t = graphic ? &graphic->transform() : nullptr; t; t = t->parent())
        if (auto* button = Own<Button>(t->gameObject(), Kind::Button)) return button;
    return nullptr;
}

} // namespace

void PointerRouter::Queue(Kind kind, const glm::vec2& screen) {
    queue_.push_back({kind, screen});
}

Graphic* PointerRouter::TopmostGraphic(const ObjectHost& tree, const glm::vec2& screen) const {
    // The canvases in tree order are kept while the tree keeps its shape, and those active now
    // taken from them; buffers kept between calls and an insertion sort (stable, in place): no
    // allocation.
    if (!canvasesKept_ || canvasRevision_ != tree.canvasTreeRevision()) {
        canvasesInTree_.clear();
        for (Transform* root : tree.roots())
            CollectCanvases(*root, canvasesInTree_);
        canvasRevision_ = tree.canvasTreeRevision();
        canvasesKept_ = true;
    }
    std::vector<Canvas*>& canvases = canvasScratch_;
    canvases.clear();
    for (Canvas* canvas : canvasesInTree_)
        if (canvas->gameObject().activeInHierarchy()) canvases.push_back(canvas);
    for (size_t i = 1; i < canvases.size(); ++i)
        for (size_t j = i; j > 0 && canvases[j]->sortingOrder < canvases[j - 1]->sortingOrder; --j)
            std::swap(canvases[j], canvases[j - 1]);
    for (size_t i = canvases.size(); i-- > 0;)
        if (Graphic* top =
                TopHitGraphic(canvases[i]->transform(), PlacementAbove(canvases[i]->transform()),
                              CanvasPoint(*canvases[i], screen)))
            return top;
    return nullptr;
}

HitArea* PointerRouter::TopmostHitArea(const ObjectHost& tree, const glm::vec2& screen) const {
    const Camera* camera = Camera::main();
    if (!camera) return nullptr;
    glm::vec2 world(camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}));
    HitArea* top = nullptr;
    for (Transform* root : tree.roots())
        HitAreas(*root, world, top);
    return top;
}

bool PointerRouter::IsOverScreenControl(const ObjectHost& tree) const {
    return TopmostGraphic(tree, position_) != nullptr;
}

void PointerRouter::Dispatch(const ObjectHost& tree, Reach reach) {
    if (reach == Reach::Everything)
        if (GameObject* held = heldRelease_.get()) {
            heldRelease_.reset();
            ReleaseObject(*held);
        }
    for (size_t i = 0; i < queue_.size(); ++i) {
        PointerEvent event = queue_[i];
        position_ = event.screen;
        if (event.kind == Kind::Press) Press(tree, event.screen, reach);
        if (event.kind == Kind::Release) Release(tree, event.screen, reach);
    }
    queue_.clear();
}

void PointerRouter::Press(const ObjectHost& tree, const glm::vec2& screen, Reach reach) {
    pressed_ = true;
    pressedButton_.reset();
    pressedObject_.reset();
    if (Graphic* graphic = TopmostGraphic(tree, screen)) {
        Button* button = ButtonOf(graphic);
        if (button && button->takesPresses()) pressedButton_ = Ref<Button>(button);
        return;
    }
    if (reach == Reach::ScreenOnly) return;
    HitArea* area = TopmostHitArea(tree, screen);
    if (!area) return;
    GameObject& object = area->gameObject();
    pressedObject_ = Ref<GameObject>(object);
    for (size_t i = 0; i < object.components().size(); ++i)
        object.components()[i]->OnMouseDown();
}

void PointerRouter::Release(const ObjectHost& tree, const glm::vec2& screen, Reach reach) {
    pressed_ = false;
    if (Button* button = pressedButton_.get()) {
        pressedButton_.reset();
        if (button->interactable && button->isActiveAndEnabled() &&
            ButtonOf(TopmostGraphic(tree, screen)) == button)
            button->onClick.Invoke();
        return;
    }
    if (GameObject* object = pressedObject_.get()) {
        pressedObject_.reset();
        if (reach == Reach::ScreenOnly)
            heldRelease_ = Ref<GameObject>(*object);
        else
            ReleaseObject(*object);
    }
}

void PointerRouter::ReleaseObject(GameObject& object) {
    for (size_t i = 0; i < object.components().size(); ++i)
        object.components()[i]->OnMouseUp();
}

} // namespace Engine
