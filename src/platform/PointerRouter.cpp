#include "platform/PointerRouter.h"

#include <utility>

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/HitArea.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"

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

// Later siblings are drawn over earlier ones, so the last hit in draw order is on top: the
// walk goes backwards through the draw order and stops at the first hit.
Graphic* TopHitGraphic(Transform& t, const glm::vec2& point) {
    GameObject& object = t.gameObject();
    if (!object.activeInHierarchy()) return nullptr;
    const std::vector<Transform*>& children = t.children();
    for (size_t i = children.size(); i-- > 0;)
        if (Graphic* top = TopHitGraphic(*children[i], point)) return top;
    RectTransform* rect = t.rectTransform();
    if (!rect) return nullptr;
    const auto& components = object.components();
    for (size_t i = components.size(); i-- > 0;) {
        if (components[i]->pointerKind() != Kind::Graphic) continue;
        auto* graphic = static_cast<Graphic*>(components[i].get());
        if (graphic->enabled() && graphic->raycastTarget && rect->ContainsWorldPoint(point))
            return graphic;
    }
    return nullptr;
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

Graphic* PointerRouter::TopmostGraphic(const Scene& scene, const glm::vec2& screen) const {
    // The canvases in tree order are kept while the tree keeps its shape, and those active now
    // taken from them; buffers kept between calls and an insertion sort (stable, in place): no
    // allocation.
    if (!canvasesKept_ || canvasRevision_ != scene.canvasTreeRevision()) {
        canvasesInTree_.clear();
        for (Transform* root : scene.roots())
            CollectCanvases(*root, canvasesInTree_);
        canvasRevision_ = scene.canvasTreeRevision();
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
                TopHitGraphic(canvases[i]->transform(), CanvasPoint(*canvases[i], screen)))
            return top;
    return nullptr;
}

HitArea* PointerRouter::TopmostHitArea(const Scene& scene, const glm::vec2& screen) const {
    const Camera* camera = Camera::main();
    if (!camera) return nullptr;
    glm::vec2 world(camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}));
    HitArea* top = nullptr;
    for (Transform* root : scene.roots())
        HitAreas(*root, world, top);
    return top;
}

bool PointerRouter::IsOverScreenControl(const Scene& scene) const {
    return TopmostGraphic(scene, position_) != nullptr;
}

void PointerRouter::Dispatch(Scene& scene, Reach reach) {
    if (reach == Reach::Everything)
        if (GameObject* held = heldRelease_.get()) {
            heldRelease_.reset();
            ReleaseObject(*held);
        }
    for (size_t i = 0; i < queue_.size(); ++i) {
        PointerEvent event = queue_[i];
        position_ = event.screen;
        if (event.kind == Kind::Press) Press(scene, event.screen, reach);
        if (event.kind == Kind::Release) Release(scene, event.screen, reach);
    }
    queue_.clear();
}

void PointerRouter::Press(Scene& scene, const glm::vec2& screen, Reach reach) {
    pressed_ = true;
    pressedButton_.reset();
    pressedObject_.reset();
    if (Graphic* graphic = TopmostGraphic(scene, screen)) {
        Button* button = ButtonOf(graphic);
        if (button && button->takesPresses()) pressedButton_ = Ref<Button>(button);
        return;
    }
    if (reach == Reach::ScreenOnly) return;
    HitArea* area = TopmostHitArea(scene, screen);
    if (!area) return;
    GameObject& object = area->gameObject();
    pressedObject_ = Ref<GameObject>(object);
    for (size_t i = 0; i < object.components().size(); ++i)
        object.components()[i]->OnMouseDown();
}

void PointerRouter::Release(Scene& scene, const glm::vec2& screen, Reach reach) {
    pressed_ = false;
    if (Button* button = pressedButton_.get()) {
        pressedButton_.reset();
        if (button->interactable && button->isActiveAndEnabled() &&
            ButtonOf(TopmostGraphic(scene, screen)) == button)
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

bool Input::GetKeyDown(KeyCode key) {
    return Scene::active().keyboard().GetKeyDown(key);
}

glm::vec3 Input::mousePosition() {
    glm::vec2 p = Scene::active().pointer().position();
    return {p.x, p.y, 0.0f};
}

bool Input::IsPointerOverScreenControl() {
    Scene& scene = Scene::active();
    return scene.pointer().IsOverScreenControl(scene);
}

} // namespace Engine
