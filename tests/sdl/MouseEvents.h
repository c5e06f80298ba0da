#pragma once

#include <SDL2/SDL.h>
#include <glm/vec2.hpp>

#include "platform/sdl/SdlBackend.h"

namespace SdlTests {

// Pushes a real SDL mouse event (motion, button down or up) at the window point over a
// point of the reference screen. Returns false when SDL refuses it.
bool PushMouseEvent(const Engine::SdlBackend& backend, Uint32 type, glm::vec2 reference);
// Pushes a window event (minimised, restored, ...) for the backend's window.
bool PushWindowEvent(const Engine::SdlBackend& backend, Uint8 windowEvent);

} // namespace SdlTests
