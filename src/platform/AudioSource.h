#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"

namespace Engine {

class AudioSource;

// What the backend does with sound. The headless one only records.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    virtual void PlayOneShot(AudioSource& source, std::string_view clip) = 0;
    virtual void Play(AudioSource& source) = 0;
    virtual void Stop(AudioSource& source) = 0;
    virtual void MuteChanged(AudioSource& source) = 0;

    static AudioDevice* current() { return current_; }
    static void SetCurrent(AudioDevice* device) { current_ = device; }

  private:
    static inline AudioDevice* current_ = nullptr;
};

// A sound source: plays clips once (overlapping), or plays its own clip (looping if set).
// A muted source still plays, unheard.
class AudioSource : public Component {
  public:
    std::string clip;
    bool loop = false;
    bool playOnAwake = false;
    float volume = 1.0f;

    bool mute() const { return mute_; }
    void SetMute(bool mute);

    void PlayOneShot(std::string_view oneShot);
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }

    void Start() override;
    void OnDestroy() override;

  private:
    bool mute_ = false;
    bool playing_ = false;
};

} // namespace Engine
