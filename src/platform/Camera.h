#pragma once

#include <glm/vec3.hpp>

#include "platform/Component.h"
#include "platform/Object.h"

namespace Engine {

// An orthographic camera looking along +z. The screen is Screen::width() x height().
class Camera : public Component {
  public:
    float orthographicSize = 5.0f; // half the visible height in world units
    bool isMain = true;

    static Camera* main();
    float aspect() const;

    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    static inline Ref<Camera> main_;
};

} // namespace Engine
