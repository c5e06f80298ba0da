#pragma once

#include <csignal>
#include <filesystem>
#include <string_view>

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
    // Safe to call from a signal handler: the app quits at the end of the frame.
    static void Quit() { quitRequested_ = 1; }
    static bool quitRequested() { return quitRequested_ != 0; }

    static void SetBackend(Backend* backend) { backend_ = backend; }
    static void ResetQuitRequest() { quitRequested_ = 0; }

  private:
    static inline Backend* backend_ = nullptr;
    static inline volatile std::sig_atomic_t quitRequested_ = 0;
};

} // namespace Engine
