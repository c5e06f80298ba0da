#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/Component.h"
#include "platform/Object.h"

namespace Engine {

class Camera;
class Transform;

// Root of the screen layer. It stands in front of its camera, scaled so that the reference
// resolution covers the camera's view: screen elements thus have world corners in the
// board's world, and a world position can be given to a screen element directly.
class Canvas : public Component {
  public:
    Canvas() { pointerKind_ = PointerKind::Canvas; }
    Ref<Camera> worldCamera;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float planeDistance = 10.0f;
    int sortingOrder = 0;

    void Awake() override;
    void LateUpdate() override;
    // Places the canvas in front of the camera again (after the camera moved or zoomed).
    void Sync();

    // A canvas object in front of camera, laid out at once so children can be placed in it.
    static Canvas& Create(std::string name, Camera& camera, Transform* parent = nullptr);
};

} // namespace Engine
