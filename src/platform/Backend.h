#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

class App;
class AudioDevice;
class NotificationScheduler;
class Scene;

// What a platform provides under the engine: events and frame time, drawing, sound,
// screen capture, opening web addresses, and local notifications.
// Headless and SDL2 are the two we have.
class Backend {
  public:
    virtual ~Backend() = default;

    // Polls the platform's events (pointer, pause, quit) into the app and returns the
    // frame time to run.
    virtual float BeginFrame(App& app) = 0;
    virtual void Present(Scene& scene) = 0;
    virtual AudioDevice& audio() = 0;
    // Captures the next drawn frame into a PNG file, size multiplied by factor.
    virtual void CaptureScreenshot(const std::filesystem::path& path, int factor) = 0;
    virtual void OpenURL(std::string_view url) = 0;
    virtual NotificationScheduler& notifications() = 0;
    // Full screen on or off; a backend without a window has nothing to do.
    virtual void ToggleFullScreen() {}
};

} // namespace Engine
