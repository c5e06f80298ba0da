/*
 * Sync does the layout work: it sizes the rect to the screen's layout, then places and scales the
 * object by its camera. It runs on Awake, on creation and in every LateUpdate.
 */
#include "platform/Canvas.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/Transform.h"

namespace Engine {

Canvas::~Canvas() {
    Transform::CanvasesChanged();
}

void Canvas::Attached() {
    Transform::CanvasesChanged();
}

void Canvas::Awake() {
    Sync();
}

Canvas& Canvas::Create(std::string name, Camera& camera, Transform* parent) {
    GameObject& object = GameObject::Create(std::move(name), parent);
    object.AddComponent<RectTransform>();
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.worldCamera = Ref<Camera>(camera);
    // The camera is assigned only after AddComponent, so a Sync run by Awake before that could not
    // have placed the canvas.
    canvas.Sync();
    return canvas;
}

void Canvas::LateUpdate() {
    Sync();
}

void Canvas::Sync() {
    glm::vec2 screen = Screen::layoutSize();
    if (RectTransform* rect = transform().rectTransform()) {
        rect->SetPivot({0.5f, 0.5f});
        // Only when the play area changes shape.
        if (rect->sizeDelta() != screen) rect->Resize(screen);
    }
    Camera* camera = worldCamera.get();
    if (!camera) return;
    glm::vec3 eye = camera->transform().position();
    // With orthographicSize 5 and a layout 1000 high, a pixel is 0.01 world units.
    float unitsPerPixel = 2.0f * camera->orthographicSize / screen.y;
    transform().SetLocalPosition({eye.x, eye.y, eye.z + planeDistance});
    transform().SetLocalScale({unitsPerPixel, unitsPerPixel, unitsPerPixel});
}

} // namespace Engine
