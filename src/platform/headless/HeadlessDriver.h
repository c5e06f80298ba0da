#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/App.h"
#include "platform/headless/HeadlessBackend.h"

namespace Engine {

// Runs the game headless and plays it like a player would: every press goes through the
// same pointer routing as a mouse. Used by the tests and the scripted driver.
// Making a driver forgets all class-wide state of an earlier game in this process.
class HeadlessDriver {
  public:
    explicit HeadlessDriver(float frameTime = 1.0f / 60.0f);
    ~HeadlessDriver();

    App& app() { return *app_; }
    Scene& scene() { return app_->scene(); }
    HeadlessBackend& backend() { return *backend_; }

    void Start(const std::function<void()>& build) { app_->Start(build); }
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

    void Pause() { app_->Pause(true); }
    void Resume() { app_->Pause(false); }
    // A key as the window gives it, then one frame.
    void Key(KeyCode key) {
        app_->PressKey(key);
        Frames(1);
    }
    void Quit() { app_->Quit(); }

    bool Logged(std::string_view line) const;
    int CountLogged(std::string_view line) const;
    int CountSound(std::string_view clip) const;

  private:
    void Pointer(PointerRouter::Kind kind, glm::vec2 screen);

    HeadlessBackend* backend_;
    std::unique_ptr<App> app_;
};

} // namespace Engine
