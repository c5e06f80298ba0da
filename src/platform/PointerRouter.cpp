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

glm::vec2 CanvasPoint(const Canvas& canvas, const glm::vec2& screen) {
    if (const Camera* camera = canvas.worldCamera.get())
        return glm::vec2(camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}));
    return screen;
}

void CollectCanvases(Transform& t, std::vector<Canvas*>& out) {
    if (!t.gameObject().activeInHierarchy()) return;
    if (auto* canvas = t.GetComponent<Canvas>()) out.push_back(canvas);
    for (Transform* child : t.children())
        CollectCanvases(*child, out);
}

// Later siblings are drawn over earlier ones, so the last hit in draw order is on top.
void HitGraphics(Transform& t, const glm::vec2& point, Graphic*& top) {
    GameObject& object = t.gameObject();
    if (!object.activeInHierarchy()) return;
    if (RectTransform* rect = t.rectTransform()) {
        for (const auto& component : object.components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && graphic->enabled() && graphic->raycastTarget &&
                rect->ContainsWorldPoint(point))
                top = graphic;
        }
    }
    for (Transform* child : t.children())
        HitGraphics(*child, point, top);
}

void HitAreas(Transform& t, const glm::vec2& point, HitArea*& top) {
    if (!t.gameObject().activeInHierarchy()) return;
    if (auto* area = t.GetComponent<HitArea>())
        if (area->enabled() && area->ContainsWorldPoint(point) &&
            (!top || area->order() >= top->order()))
            top = area;
    for (Transform* child : t.children())
        HitAreas(*child, point, top);
}

Button* ButtonOf(Graphic* graphic) {
    for (Transform* t = graphic ? &graphic->transform() : nullptr; t; t = t->parent())
        if (auto* button = t->GetComponent<Button>()) return button;
    return nullptr;
}

} // namespace

void PointerRouter::Queue(Kind kind, const glm::vec2& screen) {
    queue_.push_back({kind, screen});
}

Graphic* PointerRouter::TopmostGraphic(const Scene& scene, const glm::vec2& screen) const {
    // A buffer kept between calls and an insertion sort (stable, in place): no allocation.
    std::vector<Canvas*>& canvases = canvasScratch_;
    canvases.clear();
    for (Transform* root : scene.roots())
        CollectCanvases(*root, canvases);
    for (size_t i = 1; i < canvases.size(); ++i)
        for (size_t j = i; j > 0 && canvases[j]->sortingOrder < canvases[j - 1]->sortingOrder; --j)
            std::swap(canvases[j], canvases[j - 1]);
    Graphic* top = nullptr;
    for (Canvas* canvas : canvases)
        HitGraphics(canvas->transform(), CanvasPoint(*canvas, screen), top);
    return top;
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
        pressedButton_ = Ref<Button>(ButtonOf(graphic));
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
