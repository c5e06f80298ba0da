#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/AudioSource.h"
#include "platform/Backend.h"
#include "platform/LocalNotifications.h"

namespace Engine {

// The deterministic backend: a fixed frame time, nothing drawn, and a record of every
// sound, capture, web address, message and pending notification the game asked for. The
// sound record can be bounded, as the log is, for runs that last days.
class HeadlessBackend : public Backend, public AudioDevice {
  public:
    struct Sound {
        std::string source;
        std::string clip;
        bool oneShot = true;
        bool muted = false;
    };
    struct Capture {
        std::filesystem::path path;
        int factor = 1;
    };

    explicit HeadlessBackend(float frameTime = 1.0f / 60.0f) : frameTime(frameTime) {}

    float frameTime;
    // The newest sounds; at most soundCapacity of them (0 keeps all), the older half dropped
    // when it is reached. soundsPlayed counts every sound, so the oldest kept one is number
    // soundsPlayed - sounds.size().
    std::vector<Sound> sounds;
    size_t soundCapacity = 0;
    // The bound for runs that last days: as many sounds as the program's log keeps lines.
    static constexpr size_t longRunSounds = 10000;
    uint64_t soundsPlayed = 0;
    std::vector<Capture> captures;
    std::vector<std::string> openedUrls;
    int framesPresented = 0;
    bool fullScreen = false;         // as F11 left it
    bool capturesDownloaded = false; // as a browser's page hands them, and files, over
    std::vector<std::filesystem::path> handedOver; // files handed over while capturesDownloaded
    bool fileChooser = false;                      // as a browser's page has one
    int filesAsked = 0;                            // the chooser's openings
    PendingNotifications reminders;                // kept, never shown

    float BeginFrame(App&) override { return frameTime; }
    void Present(Scene&) override { ++framesPresented; }
    AudioDevice& audio() override { return *this; }
    void CaptureScreenshot(const std::filesystem::path& path, int factor) override {
        captures.push_back({path, factor});
    }
    bool screenshotsAreDownloads() const override { return capturesDownloaded; }
    void OpenURL(std::string_view url) override { openedUrls.emplace_back(url); }
    NotificationScheduler& notifications() override { return reminders; }
    // The clipboard is this text.
    std::string clipboard;
    void SetClipboardText(std::string_view text) override { clipboard = text; }
    std::string ClipboardText() override { return clipboard; }
    void ToggleFullScreen() override { fullScreen = !fullScreen; }
    bool HandOverFile(const std::filesystem::path& file) override {
        if (capturesDownloaded) handedOver.push_back(file);
        return capturesDownloaded;
    }
    bool ChooseFile(std::string_view) override {
        if (fileChooser) ++filesAsked;
        return fileChooser;
    }

    void PlayOneShot(AudioSource& source, std::string_view clip) override;
    void Play(AudioSource& source) override;
    void Stop(AudioSource&) override {}
    void MuteChanged(AudioSource&) override {}

  private:
    void Record(Sound sound);
};

} // namespace Engine
