/*
 * Passes the game's app-wide requests to the current backend and decides where its data lives.
 * With no backend set, requests do nothing and questions get an empty or false answer. The data
 * path, quit flags and dropped file are statics shared by the whole program.
 */
#include "platform/Application.h"

#include <cstdlib>

#include "platform/Backend.h"
#include "platform/Log.h"
#include "platform/Statics.h"

namespace Engine {
namespace {
std::filesystem::path& DataPath() {
    // The default is worked out once, at the first use, even when that use sets another path.
    static std::filesystem::path path = Application::DefaultDataPath();
    return path;
}
} // namespace

const std::filesystem::path& Application::persistentDataPath() {
    return DataPath();
}

void Application::SetPersistentDataPath(const std::filesystem::path& path) {
    DataPath() = path;
}

std::filesystem::path Application::DefaultDataPath() {
    return UserFolder("XDG_DATA_HOME", ".local/share", "purrmerge-data");
}

std::filesystem::path Application::UserFolder(const char* variable, const char* underHome,
                                              const char* fallback) {
    // An empty variable counts as unset. With XDG_DATA_HOME=/data the data folder is
    // /data/purrmerge; with only HOME=/home/cat it is /home/cat/.local/share/purrmerge.
    if (const char* xdg = std::getenv(variable); xdg && *xdg)
        return std::filesystem::path(xdg) / "purrmerge";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / underHome / "purrmerge";
    return std::filesystem::current_path() / fallback;
}

void Application::OpenURL(std::string_view url) {
    if (backend_) backend_->OpenURL(url);
}

bool Application::screenshotsAreDownloads() {
    return backend_ && backend_->screenshotsAreDownloads();
}

void Application::CaptureScreenshot(const std::filesystem::path& path, int factor) {
    if (backend_) backend_->CaptureScreenshot(path, factor);
}

void Application::SetClipboardText(std::string_view text) {
    if (backend_) backend_->SetClipboardText(text);
}

std::string Application::ClipboardText() {
    return backend_ ? backend_->ClipboardText() : std::string();
}

void Application::ReadClipboard(std::function<void(std::string)> then) {
    // then is called even without a backend, so the caller is not left waiting.
    if (backend_)
        backend_->ReadClipboard(std::move(then));
    else
        then({});
}

bool Application::HandOverFile(const std::filesystem::path& file) {
    return backend_ && backend_->HandOverFile(file);
}

bool Application::ChooseFile(std::string_view extension) {
    return backend_ && backend_->ChooseFile(extension);
}

ENGINE_ON_RESET(ForgetQuitRequest) {
    // Clears a restart request too; the next line takes a waiting file only to drop it.
    Application::ResetQuitRequest();
    (void)Application::TakeDroppedFile();
    Application::onClipboardRefused.Clear();
}

} // namespace Engine
