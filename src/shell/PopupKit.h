#pragma once

#include <functional>

#include <glm/vec2.hpp>

namespace Engine {
class Button;
class Transform;
} // namespace Engine

// A centred panel with its title over a dimmed screen, hidden until opened. Returns the panel;
// its parent is the overlay, named `name`, that is shown and hidden.
Engine::Transform& Popup(Engine::Transform& root, const char* name, const char* title,
                         glm::vec2 size);
// The round close control in a panel's top right corner.
Engine::Button& CloseButton(Engine::Transform& panel, const char* name,
                            std::function<void()> onClick);
