/*
 * Forwards each query to the keyboard or pointer of whichever scene is active at the call, holding
 * no state of its own.
 */
#include "platform/Input.h"

#include "platform/Scene.h"

namespace Engine {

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
