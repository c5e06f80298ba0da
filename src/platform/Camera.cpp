/*
 * Converts between screen pixels and world positions for an orthographic view, and tracks which
 * camera is main. Both conversions pass through coordinates running from -1 to 1 across the view,
 * so one undoes the other while camera and screen stay unchanged.
 */
#include "platform/Camera.h"

#include "platform/Screen.h"
#include "platform/Transform.h"

namespace Engine {

Camera* Camera::main() {
    return main_.get();
}

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

void Camera::OnEnable() {
    if (isMain) main_ = Ref<Camera>(this);
}

// A camera enabled later may have taken over as main; it keeps that place when this one goes.
void Camera::OnDisable() {
    if (main_ == this) main_.reset();
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    glm::vec3 eye = transform().position();
    float halfHeight = orthographicSize, halfWidth = orthographicSize * aspect();
    // On a screen 800 wide, x = 600 gives 0.5, halfway from the centre to the right edge.
    float nx = screen.x / static_cast<float>(Screen::width()) * 2.0f - 1.0f;
    float ny = screen.y / static_cast<float>(Screen::height()) * 2.0f - 1.0f;
    return {eye.x + nx * halfWidth, eye.y + ny * halfHeight, eye.z + screen.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec3 eye = transform().position();
    float halfHeight = orthographicSize, halfWidth = orthographicSize * aspect();
    float nx = (world.x - eye.x) / halfWidth, ny = (world.y - eye.y) / halfHeight;
    return {(nx + 1.0f) * 0.5f * static_cast<float>(Screen::width()),
            (ny + 1.0f) * 0.5f * static_cast<float>(Screen::height()), world.z - eye.z};
}

} // namespace Engine
