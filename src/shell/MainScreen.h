#pragma once

#include <functional>

#include <glm/vec2.hpp>

namespace Engine {
class Button;
class Camera;
class Transform;
} // namespace Engine

// Builds the main screen in front of the board's camera and the managers behind it: the
// top bar (coins, income, level and experience), the production bar with its tap control,
// the shop, the menu, and every panel and pop-up. Scene object names are stable: scripts
// press controls and list open panels by them.
void BuildMainScreen(Engine::Camera& camera);

// A centred panel with its title over a dimmed screen, hidden until opened. Returns the panel;
// its parent is the overlay, named `name`, that is shown and hidden.
Engine::Transform& Popup(Engine::Transform& root, const char* name, const char* title,
                         glm::vec2 size);
// The round close control in a panel's top right corner.
Engine::Button& CloseButton(Engine::Transform& panel, const char* name,
                            std::function<void()> onClick);

// Registers the screen's templates: the shop row and the music source.
void RegisterScreenTemplates();
