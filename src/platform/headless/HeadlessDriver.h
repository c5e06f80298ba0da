#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/App.h"
#include "platform/AppDriver.h"
#include "platform/headless/HeadlessBackend.h"

namespace Engine {

// Runs the game headless and plays it like a player would: every press goes through the
// same pointer routing as a mouse. Used by the tests and the scripted driver.
// Making a driver forgets all class-wide state of an earlier game in this process.
class HeadlessDriver : public AppDriver {
  public:
    explicit HeadlessDriver(float frameTime = 1.0f / 60.0f);
    ~HeadlessDriver() override;

    App& app() override { return *app_; }
    float frameTime() const override { return backend_->frameTime; }
    const HeadlessBackend* recorder() const override { return backend_; }
    HeadlessBackend& backend() { return *backend_; }

    void Start(const std::function<void()>& build) { app_->Start(build); }

    bool Logged(std::string_view line) const;
    int CountLogged(std::string_view line) const;
    int CountSound(std::string_view clip) const;

  private:
    HeadlessBackend* backend_;
    std::unique_ptr<App> app_;
};

} // namespace Engine
