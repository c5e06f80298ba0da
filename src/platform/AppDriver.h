#pragma once

#include <glm/vec2.hpp>

#include "platform/App.h"
#include "platform/Keyboard.h"
#include "platform/PointerRouter.h"

namespace Engine {

class HeadlessBackend;

// Plays a running app as a player would, every press through the same pointer routing as a
// mouse, each frame it runs of a fixed time. The headless driver is one; the browser's page
// drives its running game with another.
class AppDriver {
  public:
    virtual ~AppDriver() = default;

    virtual App& app() = 0;
    Scene& scene() { return app().scene(); }
    // The game time of each frame this driver runs.
    virtual float frameTime() const = 0;
    // The backend that keeps what the game played and scheduled, where there is one.
    virtual const HeadlessBackend* recorder() const { return nullptr; }

    void Frames(int count);
    // Runs frames until at least this much time has passed on the frame clock (game time, too,
    // while the game is not paused).
    void Seconds(float seconds);

    // Each of these queues the pointer event and runs one frame.
    void MoveScreen(glm::vec2 screen);
    void PressScreen(glm::vec2 screen);
    void ReleaseScreen(glm::vec2 screen);
    void MoveWorld(glm::vec2 world);
    void PressWorld(glm::vec2 world);
    void ReleaseWorld(glm::vec2 world);
    glm::vec2 WorldToScreen(glm::vec2 world) const;

    // The app goes to the background (true) or comes back (false), as a hidden window does.
    virtual void SetHidden(bool hidden) { app().Pause(hidden); }
    void Pause() { SetHidden(true); }
    void Resume() { SetHidden(false); }
    // A key as the window gives it, then one frame.
    void Key(KeyCode key);
    void Quit() { app().Quit(); }

  protected:
    // One frame of frameTime().
    virtual void Frame() { app().Frame(); }

  private:
    void Pointer(PointerRouter::Kind kind, glm::vec2 screen);
};

} // namespace Engine
