#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "platform/AudioSource.h"
#include "platform/Backend.h"

struct SDL_Window;

namespace Engine {

// The desktop backend on SDL2: a resizable portrait window with the reference screen
// letterboxed in it, mouse and touch input, sound through SDL_mixer, PNG screenshots, reminders.
class SdlBackend : public Backend, public AudioDevice {
  public:
    // Opens the window. Without a display it gives nothing and sets error to one line. With a
    // settings file, the window opens where that file says and is written back when it goes.
    static std::unique_ptr<SdlBackend> Create(std::string& error,
                                              const std::filesystem::path& settingsFile = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Each frame then advances game time by exactly this many seconds, however long it took,
    // and frames follow each other as fast as they are drawn: runs that must repeat (tests)
    // see the same game time on a loaded machine as on an idle one. 0 goes back to the clock.
    void UseFixedStep(float seconds) { fixedStep_ = seconds; }
    float fixedStep() const { return fixedStep_; }
    // Draws one frame in this many, and every frame that is captured; the others run all
    // their steps undrawn. For long stretches of a test whose pixels are looked at now and then.
    void DrawOneFrameIn(int frames) { drawEvery_ = frames < 1 ? 1 : frames; }

    float BeginFrame(App& app) override;
    void Present(Scene& scene) override;
    AudioDevice& audio() override { return *this; }
    void CaptureScreenshot(const std::filesystem::path& path, int factor) override;
    void OpenURL(std::string_view url) override;
    // Reminders due while the window is minimised are shown on the desktop.
    NotificationScheduler& notifications() override;
    void SetClipboardText(std::string_view text) override;
    std::string ClipboardText() override;
    void ToggleFullScreen() override;

    void PlayOneShot(AudioSource& source, std::string_view clip) override;
    void Play(AudioSource& source) override;
    void Stop(AudioSource& source) override;
    void MuteChanged(AudioSource& source) override;

    SDL_Window* window() const;
    // The window point (as mouse events give it) over a point of the reference screen.
    glm::vec2 ReferenceToWindow(glm::vec2 reference) const;

    // Work done so far, to tell cached drawing from fresh work.
    struct Counters {
        int64_t pictureTextures = 0; // pictures rasterised or loaded
        int64_t textRenders = 0;
    };
    Counters counters() const;

  private:
    struct Impl;
    explicit SdlBackend(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
    std::filesystem::path settingsFile_;
    float fixedStep_ = 0;
    int drawEvery_ = 1;
    int undrawn_ = 0;
};

} // namespace Engine
