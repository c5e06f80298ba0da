#pragma once

#include <memory>
#include <string>

#include "platform/Backend.h"
#include "platform/sdl/SdlBackend.h"

namespace Engine {

// The browser's backend: SDL draws, plays and takes the pointer as on the desktop; what a page
// does differently goes to the page (WebPage.h): links open in a new tab, files the game
// hands over are downloads, the clipboard is the browser's, files come from its chooser.
class WebBackend : public Backend {
  public:
    explicit WebBackend(std::unique_ptr<SdlBackend> sdl) : sdl_(std::move(sdl)) {}

    SdlBackend& sdl() { return *sdl_; }

    float BeginFrame(App& app) override { return sdl_->BeginFrame(app); }
    void Present(Scene& scene) override { sdl_->Present(scene); }
    AudioDevice& audio() override { return sdl_->audio(); }
    void CaptureScreenshot(const std::filesystem::path& path, int factor) override {
        sdl_->CaptureScreenshot(path, factor);
    }
    bool screenshotsAreDownloads() const override { return true; }
    void OpenURL(std::string_view url) override;
    NotificationScheduler& notifications() override { return sdl_->notifications(); }
    // The browser's clipboard, which a page writes and reads only when the browser lets it:
    // a refused write is told through Application::onClipboardRefused.
    void SetClipboardText(std::string_view text) override;
    std::string ClipboardText() override { return sdl_->ClipboardText(); }
    void ReadClipboard(std::function<void(std::string)> then) override;
    bool HandOverFile(const std::filesystem::path& file) override;
    bool ChooseFile(std::string_view extension) override;
    void ToggleFullScreen() override { sdl_->ToggleFullScreen(); }

  private:
    std::unique_ptr<SdlBackend> sdl_;
};

} // namespace Engine
