#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/AudioSource.h"
#include "platform/Object.h"
#include "platform/sdl/NameMap.h"
#include "platform/sdl/SdlHandles.h"

namespace Engine::Sdl {

// Sound through SDL_mixer: one-shots overlap on a group of effect channels, a looping
// source plays on a channel of its own. Clips load once by name. A muted source plays on
// at volume 0. Without an audio device everything is silent, which is said once.
class SdlAudio {
  public:
    static constexpr int kMusicChannel = 0;
    static constexpr int kEffectChannels = 16;
    static constexpr int kChannels = kEffectChannels + 1;

    SdlAudio();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool available() const { return open_; }

    void PlayOneShot(AudioSource& source, std::string_view clip);
    void Play(AudioSource& source);
    void Stop(AudioSource& source);
    void MuteChanged(AudioSource& source);
    // Every channel holds still while the app is in the background, as a phone's sound does.
    void SetAway(bool away);

  private:
    Mix_Chunk* Clip(std::string_view name);
    int FreeEffectChannel() const;
    std::string Open();
    void Start(int channel, AudioSource& source, Mix_Chunk* chunk, bool loop);

    bool open_ = false;
    bool mixer_ = false;
    bool away_ = false;
    // A clip that cannot be loaded stays here as null, so it is reported once.
    NameMap<ChunkPtr> clips_;
    std::array<Ref<AudioSource>, kChannels> owners_;
};

} // namespace Engine::Sdl
