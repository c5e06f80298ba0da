#pragma once

#include <functional>
#include <memory>

#include "platform/AdService.h"
#include "platform/Backend.h"
#include "platform/Background.h"
#include "platform/Keyboard.h"
#include "platform/Scene.h"

namespace Engine {

// The running app: one scene, one backend, one ad service, the frame loop and the app's life
// events. The platform hands over its backend and its ad service; neither may be null.
class App {
  public:
    App(std::unique_ptr<Backend> backend, std::unique_ptr<AdService> ads);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Scene& scene() { return scene_; }
    Backend& backend() { return *backend_; }

    // Builds the scene; creation steps run once everything is built.
    void Start(const std::function<void()>& build);
    // One frame: events, steps, drawing, end of frame. In the background no game frame runs:
    // under a full-screen ad only the ad counts down, takes presses and is drawn; hidden,
    // nothing runs at all.
    void Frame();
    // The window is hidden (true) or shown again (false).
    void Pause(bool hidden) { SetBackground(BackgroundReason::Hidden, hidden); }
    // The pause callbacks run when the first reason comes (with true) and when the last one
    // goes (with false); a reason set twice counts once.
    void SetBackground(BackgroundReason reason, bool on);
    // A key as the window gives it: the game's keys go to the frame's keyboard (under a
    // full-screen ad Esc presses the ad's close control), full screen to the backend.
    void PressKey(KeyCode key);
    // Quit callbacks run once; later calls do nothing.
    void Quit();

    // Whether the game is paused: the app is in the background for any reason.
    bool paused() const { return background_.active(); }
    bool hidden() const { return background_.holds(BackgroundReason::Hidden); }
    bool quit() const { return quit_; }

  private:
    void AdFrame();

    std::unique_ptr<Backend> backend_;
    std::unique_ptr<AdService> ads_;
    Scene scene_;
    Background background_;
    bool quit_ = false;
};

} // namespace Engine
