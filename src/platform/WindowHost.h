#pragma once

#include <optional>

#include <glm/vec2.hpp>

namespace Engine {

// What holds the game's window: a desktop, with its displays and window manager, or a page,
// whose canvas the window is.

// Whether a window can open: a desktop needs a display (DISPLAY or WAYLAND_DISPLAY set), a page
// has its canvas.
bool DisplayAvailable();
// The size of the page the window fills, in CSS pixels; none on a desktop, where the window
// has a place and size of its own.
std::optional<glm::ivec2> FilledPageSize();
// Whether the platform's own frames set the beat (a page's animation frames, which stop while
// it is hidden); else the loop paces itself, and waits for events while the game is away.
bool PlatformPacesFrames();

} // namespace Engine
