#include "platform/Canvas.h"

#include <vector>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"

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

namespace {

void CollectRects(Transform& parent, std::vector<RectTransform*>& rects) {
    for (Transform* child : parent.children()) {
        if (RectTransform* rect = child->rectTransform()) rects.push_back(rect);
        CollectRects(*child, rects);
    }
}

} // namespace

// Only when the play area changes shape: positions are kept relative to the anchors, read
// all before any size changes, as a child's place depends on its parent's rectangle.
void Canvas::Resize(RectTransform& rect, glm::vec2 size) {
    std::vector<RectTransform*> rects;
    CollectRects(transform(), rects);
    std::vector<glm::vec2> anchored;
    anchored.reserve(rects.size());
    for (const RectTransform* child : rects)
        anchored.push_back(child->anchoredPosition());
    rect.sizeDelta = size;
    for (size_t i = 0; i < rects.size(); ++i)
        rects[i]->SetAnchoredPosition(anchored[i]);
}

void Canvas::Sync() {
    glm::vec2 screen = Screen::layoutSize();
    if (RectTransform* rect = transform().rectTransform()) {
        rect->pivot = {0.5f, 0.5f};
        if (rect->sizeDelta != screen) Resize(*rect, screen);
    }
    Camera* camera = worldCamera.get();
    if (!camera) return;
    glm::vec3 eye = camera->transform().position();
    float unitsPerPixel = 2.0f * camera->orthographicSize / screen.y;
    transform().localPosition = {eye.x, eye.y, eye.z + planeDistance};
    transform().localScale = {unitsPerPixel, unitsPerPixel, unitsPerPixel};
}

} // namespace Engine
