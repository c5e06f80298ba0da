#pragma once

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Event.h"

namespace Engine {

class Backend;

// App-wide services for game code: the private data folder, web addresses, screen capture
// and the request to quit.
class Application {
  public:
    static const std::filesystem::path& persistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& path);
    // $XDG_DATA_HOME/purrmerge, or ~/.local/share/purrmerge.
    static std::filesystem::path DefaultDataPath();
    // The game's folder under an XDG base folder: $variable/purrmerge, else
    // ~/underHome/purrmerge, else ./fallback.
    static std::filesystem::path UserFolder(const char* variable, const char* underHome,
                                            const char* fallback);

    static void OpenURL(std::string_view url);
    static void CaptureScreenshot(const std::filesystem::path& path, int factor);
    // The clipboard's text; empty without a backend.
    static void SetClipboardText(std::string_view text);
    static std::string ClipboardText();
    // The clipboard's text for then, at once or at a later frame (Backend::ReadClipboard).
    static void ReadClipboard(std::function<void(std::string)> then);
    // Raised when a text given to SetClipboardText was refused after the call returned (a
    // browser's page may write the clipboard only when the browser lets it).
    static inline Event<void()> onClipboardRefused;
    // A file the game wrote, handed to the player (Backend::HandOverFile).
    static bool HandOverFile(const std::filesystem::path& file);
    // Asks the player for a file (Backend::ChooseFile); it comes in as a dropped file.
    static bool ChooseFile(std::string_view extension);
    // A file the player dropped on the window, taken once.
    static void FileDropped(const std::filesystem::path& path) { droppedFile_ = path; }
    static std::optional<std::filesystem::path> TakeDroppedFile() {
        return std::exchange(droppedFile_, std::nullopt);
    }
    // Quits as Quit does, and the program then starts the game again (a new saved game is in
    // place).
    static void Restart() {
        restartRequested_ = 1;
        Quit();
    }
    static bool restartRequested() { return restartRequested_ != 0; }
    static bool screenshotsAreDownloads();
    // Safe to call from a signal handler: the app quits at the end of the frame.
    static void Quit() { quitRequested_ = 1; }
    static bool quitRequested() { return quitRequested_ != 0; }

    static void SetBackend(Backend* backend) { backend_ = backend; }
    static void ResetQuitRequest() {
        quitRequested_ = 0;
        restartRequested_ = 0;
    }

  private:
    static inline Backend* backend_ = nullptr;
    static inline volatile std::sig_atomic_t quitRequested_ = 0;
    static inline volatile std::sig_atomic_t restartRequested_ = 0;
    static inline std::optional<std::filesystem::path> droppedFile_;
};

} // namespace Engine
