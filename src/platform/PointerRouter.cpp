/*
 * Turns queued pointer events into button clicks and into OnMouseDown and OnMouseUp calls on world
 * objects. Queue just stores events; Dispatch replays them in order, moving position_ along. A
 * press searches for its target and keeps it in a weak handle, and the release acts on that
 * handle, so a target destroyed in between reads as null and gets no call. After a press at most
 * one of pressedButton_ and pressedObject_ is set.
 */
#include "platform/PointerRouter.h"

#include <vector>

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/HitArea.h"
#include "platform/ObjectHost.h"
#include "platform/Transform.h"

namespace Engine {
namespace {

using Kind = Component::PointerKind;

// The object's first component of this kind.
template <class T> T* Own(const GameObject& object, Kind kind) {
    // The cast is unchecked: it relies on a component's reported kind matching the class T.
    for (const auto& component : object.components())
        if (component->pointerKind() == kind) return static_cast<T*>(component.get());
    return nullptr;
}

// Whether a is drawn after b among the world's objects: later in the tree's order (an object
// after its parent, a later sibling's tree after an earlier one's).
bool DrawnAfter(const ObjectHost& tree, const Transform& a, const Transform& b) {
    auto depth = [](const Transform* t) {
        int d = 0;
        for (; t->parent(); t = t->parent())
            ++d;
        return d;
    };
    // Both climb to equal depth, then in step until they share a parent; the order of those two
    // siblings decides.
    const Transform* x = &a;
    const Transform* y = &b;
    int dx = depth(x), dy = depth(y);
    for (; dx > dy; --dx)
        x = x->parent();
    for (; dy > dx; --dy)
        y = y->parent();
    if (x == y) return &a != x; // one holds the other: the one inside comes after
    // Two roots share the null parent, so the climb stops there at the latest and the scene's
    // roots serve as the siblings.
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    const std::vector<Transform*>& siblings = x->parent() ? x->parent()->children() : tree.roots();
    for (const Transform* sibling : siblings) {
        if (sibling == x) return false;
        if (sibling == y) return true;
    }
    return false;
}

Button* ButtonOf(Graphic* graphic) {
    // Starts at the graphic's own object and climbs, so a label inside a button leads to that
    // button. A null graphic gives null.
    for (Transform* t = graphic ? &graphic->transform() : nullptr; t; t = t->parent())
        if (auto* button = Own<Button>(t->gameObject(), Kind::Button)) return button;
    return nullptr;
}

} // namespace

void PointerRouter::Queue(Kind kind, const glm::vec2& screen) {
    queue_.push_back({kind, screen});
}

Graphic* PointerRouter::TopmostGraphic(const ObjectHost& tree, const glm::vec2& screen) const {
    return screenIndex_.Topmost(tree, screen);
}

HitArea* PointerRouter::TopmostHitArea(const ObjectHost& tree, const glm::vec2& screen) const {
    const Camera* camera = Camera::main();
    if (!camera) return nullptr;
    glm::vec2 world(camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}));
    // Of the areas under the pointer the highest order wins, and of equal orders the one last
    // in the tree's order, as a walk of the whole tree would find them.
    HitArea* top = nullptr;
    for (Component* component : tree.hitAreas()) {
        auto* area = static_cast<HitArea*>(component);
        GameObject& object = area->gameObject();
        if (!object.activeInHierarchy() || !area->enabled()) continue;
        // A lower order can't win, so it is skipped before the costlier hit test.
        if (top && area->order() < top->order()) continue;
        // Just the first hit area of an object counts; a second one on the same object is passed
        // over.
        if (Own<HitArea>(object, Component::PointerKind::HitArea) != area ||
            !area->ContainsWorldPoint(world))
            continue;
        if (top && area->order() == top->order() &&
            !DrawnAfter(tree, area->transform(), top->transform()))
            continue;
        top = area;
    }
    return top;
}

bool PointerRouter::IsOverScreenControl(const ObjectHost& tree) const {
    return TopmostGraphic(tree, position_) != nullptr;
}

void PointerRouter::Dispatch(const ObjectHost& tree, Reach reach) {
    if (reach == Reach::Everything)
        if (GameObject* held = heldRelease_.get()) {
            // A release held back by a ScreenOnly dispatch goes out before the new events, so its
            // OnMouseUp precedes the OnMouseDown of a following press.
            heldRelease_.reset();
            ReleaseObject(*held);
        }
    // A handler may queue more events and make the vector reallocate: the index and the copied
    // event survive that, and the additions run in this same pass.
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
    // Whatever graphic is hit ends the press here, even one without a button, so the screen layer
    // shields the world behind it.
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
    // Indexed, with the size read anew each round, so a component added by a handler does not
    // invalidate the loop.
    for (size_t i = 0; i < object.components().size(); ++i)
        object.components()[i]->OnMouseDown();
}

void PointerRouter::Release(const ObjectHost& tree, const glm::vec2& screen, Reach reach) {
    pressed_ = false;
    if (Button* button = pressedButton_.get()) {
        pressedButton_.reset();
        // The release must hit a graphic of the same button, not the same graphic: pressing its
        // label and letting go on its background still clicks.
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
