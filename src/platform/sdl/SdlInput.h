#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "platform/PointerRouter.h"
#include "platform/draw/ScreenMapping.h"
#include "platform/sdl/SdlHandles.h"

namespace Engine {

class App;

namespace Sdl {

// Turns SDL events into the app's: the left mouse button or the first finger into pointer
// events in reference pixels, the game's keys into the scene's keyboard, F11 and Alt+Enter
// into full screen and back, minimising and hiding into a pause, closing into quitting.
class SdlInput {
  public:
    void Handle(const SDL_Event& event, App& app, const ScreenMapping& mapping);
    // Pauses or resumes the app once for the frame's events: a window that is shown,
    // hidden and shown again while it opens does not pause at all.
    void EndEvents(App& app);

    static void ToggleFullScreen(SDL_Window* window);

  private:
    static void Pointer(App& app, PointerRouter::Kind kind, glm::vec2 window,
                        const ScreenMapping& mapping);
    static void Key(const SDL_KeyboardEvent& key, App& app);
    void Finger(const SDL_TouchFingerEvent& finger, App& app, const ScreenMapping& mapping);

    std::optional<SDL_FingerID> finger_;
    std::optional<bool> hidden_; // as the frame's last window event left it
};

} // namespace Sdl
} // namespace Engine
