/*
 * Builds SDL events by hand, stamps them with the id of the backend's window and puts them in
 * SDL's queue, where the next poll finds them like real input.
 */
#include "MouseEvents.h"

namespace SdlTests {

bool PushMouseEvent(const Engine::SdlBackend& backend, Uint32 type, glm::vec2 reference) {
    glm::vec2 window = backend.ReferenceToWindow(reference);
    SDL_Event event{};
    event.type = type;
    Uint32 windowId = SDL_GetWindowID(backend.window());
    // Any type other than motion is filled in as a left button event.
    if (type == SDL_MOUSEMOTION) {
        event.motion.windowID = windowId;
        event.motion.x = static_cast<Sint32>(window.x);
        event.motion.y = static_cast<Sint32>(window.y);
    } else {
        event.button.windowID = windowId;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = static_cast<Sint32>(window.x);
        event.button.y = static_cast<Sint32>(window.y);
    }
    // SDL_PushEvent gives 1 on success, 0 when a filter drops the event and a negative value on
    // error.
    return SDL_PushEvent(&event) == 1;
}

bool PushWindowEvent(const Engine::SdlBackend& backend, Uint8 windowEvent) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(backend.window());
    event.window.event = windowEvent;
    return SDL_PushEvent(&event) == 1;
}

} // namespace SdlTests
