#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/Component.h"
#include "platform/Object.h"

namespace Engine {

class Camera;
class RectTransform;
class Transform;

// Root of the screen layer. It stands in front of its camera, as big as the play area's
// layout (Screen::layoutSize) and scaled so that it covers the camera's view of the play area:
// screen elements thus have world corners in the board's world, and a world position can be given
// to a screen element directly. When the play area changes shape, every element keeps its place
// relative to its anchors, as the anchors follow the edges.
class Canvas : public Component {
  public:
    Canvas() { pointerKind_ = PointerKind::Canvas; }
    // Leaving its object, the canvas takes the tree under it out of the screen's.
    ~Canvas() override;
    Ref<Camera> worldCamera;
    float planeDistance = 10.0f;
    int sortingOrder = 0;

    void Awake() override;
    void LateUpdate() override;
    // Places the canvas in front of the camera again (after the camera moved or zoomed).
    void Sync();

    // A canvas object in front of camera, laid out at once so children can be placed in it.
    static Canvas& Create(std::string name, Camera& camera, Transform* parent = nullptr);

  private:
    // Joining its object, the canvas puts the tree under it in the screen's.
    void Attached() override;
};

} // namespace Engine
