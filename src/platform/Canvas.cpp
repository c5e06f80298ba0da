#include "platform/Canvas.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace Engine {

void Canvas::Awake() {
    Sync();
}

Canvas& Canvas::Create(std::string name, Camera& camera, Transform* parent) {
    GameObject& object = GameObject::Create(std::move(name), parent);
    object.AddComponent<RectTransform>();
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.worldCamera = Ref<Camera>(camera);
    canvas.Sync();
    return canvas;
}

void Canvas::LateUpdate() {
    Sync();
}

void Canvas::Sync() {
    if (RectTransform* rect = transform().rectTransform()) {
        rect->pivot = {0.5f, 0.5f};
        rect->sizeDelta = referenceResolution;
    }
    Camera* camera = worldCamera.get();
    if (!camera) return;
    glm::vec3 eye = camera->transform().position();
    float unitsPerPixel = 2.0f * camera->orthographicSize / referenceResolution.y;
    transform().localPosition = {eye.x, eye.y, eye.z + planeDistance};
    transform().localScale = {unitsPerPixel, unitsPerPixel, unitsPerPixel};
}

} // namespace Engine
