#pragma once

#include <glm/vec3.hpp>

#include "platform/Keyboard.h"

namespace Engine {

// Pointer and key queries for game code, on the active scene.
class Input {
  public:
    // Whether the key went down during this frame.
    static bool GetKeyDown(KeyCode key);
    // Pointer position in screen coordinates (z 0).
    static glm::vec3 mousePosition();
    static bool IsPointerOverScreenControl();
};

} // namespace Engine
