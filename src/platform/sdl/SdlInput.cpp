/*
 * Translates SDL events one at a time and passes them to the app. Pointer positions go through the
 * frame's ScreenMapping into the scene's pointer queue, and key presses go to the app directly.
 * Window events only note the latest visibility, so EndEvents must run after the frame's last
 * Handle call to turn that note into a pause or resume.
 */
#include "platform/sdl/SdlInput.h"

#include "platform/App.h"

namespace Engine::Sdl {

void SdlInput::Handle(const SDL_Event& event, App& app, const ScreenMapping& mapping) {
    using Kind = PointerRouter::Kind;
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // Mouse events that SDL makes up from touches are skipped, since Finger already handles
        // the touch and would otherwise press twice.
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            Pointer(app, Kind::Move, {event.motion.x, event.motion.y}, mapping);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
            Pointer(app, event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release,
                    {event.button.x, event.button.y}, mapping);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        Finger(event.tfinger, app, mapping);
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            hidden_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            hidden_ = false;
            break;
        default:
            break;
        }
        break;
    case SDL_KEYDOWN:
        // A held key counts once, so holding F11 does not flip full screen back and forth.
        if (!event.key.repeat) Key(event.key, app);
        break;
    case SDL_QUIT:
        app.Quit();
        break;
    default:
        break;
    }
}

void SdlInput::Key(const SDL_KeyboardEvent& key, App& app) {
    SDL_Keycode code = key.keysym.sym;
    bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    if (code == SDLK_F11 || (alt && (code == SDLK_RETURN || code == SDLK_KP_ENTER))) {
        app.PressKey(KeyCode::FullScreen);
        return;
    }
    // Comes after the full-screen check, which needs Alt. Shift is not in the mask, so Shift+S
    // still counts as S.
    if ((key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) return;
    switch (code) {
    case SDLK_SPACE:
        app.PressKey(KeyCode::Space);
        break;
    case SDLK_ESCAPE:
        app.PressKey(KeyCode::Escape);
        break;
    case SDLK_s:
        app.PressKey(KeyCode::S);
        break;
    case SDLK_m:
        app.PressKey(KeyCode::M);
        break;
    default:
        break;
    }
}

void SdlInput::ToggleFullScreen(SDL_Window* window) {
    if (!window) return;
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so the test holds in
    // either full-screen mode.
    bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlInput::Pointer(App& app, PointerRouter::Kind kind, glm::vec2 window,
                       const ScreenMapping& mapping) {
    app.scene().pointer().Queue(kind, mapping.WindowToReference(window));
}

void SdlInput::EndEvents(App& app) {
    // Without a window event this frame hidden_ is empty and the app keeps its state; an app that
    // is quitting is not paused.
    if (hidden_ && *hidden_ != app.hidden() && !app.quit()) app.Pause(*hidden_);
    hidden_.reset();
}

void SdlInput::Finger(const SDL_TouchFingerEvent& finger, App& app, const ScreenMapping& mapping) {
    using Kind = PointerRouter::Kind;
    // Finger positions are fractions of the window.
    glm::vec2 window = glm::vec2(finger.x, finger.y) * mapping.window();
    // Further fingers are ignored until the tracked one lifts. A touch at (0.5, 0.25) in a 400 by
    // 800 window lands at (200, 200).
    if (finger.type == SDL_FINGERDOWN && !finger_) {
        finger_ = finger.fingerId;
        Pointer(app, Kind::Press, window, mapping);
    } else if (finger_ && *finger_ == finger.fingerId) {
        if (finger.type == SDL_FINGERUP) finger_.reset();
        Pointer(app, finger.type == SDL_FINGERUP ? Kind::Release : Kind::Move, window, mapping);
    }
}

} // namespace Engine::Sdl
