#pragma once

#include <functional>
#include <memory>

#include "platform/AdService.h"
#include "platform/Backend.h"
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
    // One frame: events, steps, drawing, end of frame.
    void Frame();
    // The app goes to the background (true) or comes back (false).
    void Pause(bool paused);
    // Quit callbacks run once; later calls do nothing.
    void Quit();

    bool paused() const { return paused_; }
    bool quit() const { return quit_; }

  private:
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<AdService> ads_;
    Scene scene_;
    bool paused_ = false;
    bool quit_ = false;
};

} // namespace Engine
