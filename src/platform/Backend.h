#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class App;
class AudioDevice;
class NotificationScheduler;
class Scene;

// What a platform provides under the engine: events and frame time, drawing, sound,
// screen capture, opening web addresses, local notifications, the clipboard and the files the
// player takes out or brings in.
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
    // True where a captured file goes to the player as a download (a browser's), not stays
    // at its path.
    virtual bool screenshotsAreDownloads() const { return false; }
    virtual void OpenURL(std::string_view url) = 0;
    virtual NotificationScheduler& notifications() = 0;
    // The system clipboard's text.
    virtual void SetClipboardText(std::string_view text) = 0;
    virtual std::string ClipboardText() = 0;
    // Reads the clipboard for then: at once, or at a later frame where the system asks the
    // player first (a browser's).
    virtual void ReadClipboard(std::function<void(std::string)> then) { then(ClipboardText()); }
    // Hands a file the game wrote over to the player: a browser offers it as a download and
    // drops the page's copy (true); elsewhere it stays where it is (false).
    virtual bool HandOverFile(const std::filesystem::path&) { return false; }
    // Asks the player to choose a file with this extension (a browser's file chooser); the
    // chosen one comes in at a later frame as a dropped file. False without a chooser.
    virtual bool ChooseFile(std::string_view /*extension*/) { return false; }
    // Full screen on or off; a backend without a window has nothing to do.
    virtual void ToggleFullScreen() {}
};

} // namespace Engine
