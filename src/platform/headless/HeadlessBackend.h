#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/AudioSource.h"
#include "platform/Backend.h"

namespace Engine {

// The deterministic backend: a fixed frame time, nothing drawn, and a record of every
// sound, capture, web address and message the game asked for.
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
    std::vector<Sound> sounds;
    std::vector<Capture> captures;
    std::vector<std::string> openedUrls;
    std::vector<std::string> messages; // "title: text"
    int framesPresented = 0;

    float BeginFrame(App&) override { return frameTime; }
    void Present(Scene&) override { ++framesPresented; }
    AudioDevice& audio() override { return *this; }
    void CaptureScreenshot(const std::filesystem::path& path, int factor) override {
        captures.push_back({path, factor});
    }
    void OpenURL(std::string_view url) override { openedUrls.emplace_back(url); }
    void ShowMessage(std::string_view title, std::string_view text) override {
        messages.push_back(std::string(title) + ": " + std::string(text));
    }

    void PlayOneShot(AudioSource& source, std::string_view clip) override;
    void Play(AudioSource& source) override;
    void Stop(AudioSource&) override {}
    void MuteChanged(AudioSource&) override {}
};

} // namespace Engine
