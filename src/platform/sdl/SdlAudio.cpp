#include "platform/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace Engine::Sdl {
namespace {

constexpr int kEffectGroup = 1;

int VolumeOf(const AudioSource& source) {
    if (source.mute()) return 0;
    return static_cast<int>(std::lround(std::clamp(source.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void LogSilent(const std::string& reason) {
    Debug::LogWarning("No audio device (" + reason + "); the game plays without sound");
}

// While SDL looks for a sound device, the sound libraries under it (ALSA) print their own
// complaints straight to the terminal; a quiet terminal gets our one line instead.
class QuietLibraries {
  public:
    QuietLibraries() {
        if (Debug::echoLevel() == LogLevel::Info) return;
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietLibraries() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietLibraries(const QuietLibraries&) = delete;
    QuietLibraries& operator=(const QuietLibraries&) = delete;

  private:
    int saved_ = -1;
};

} // namespace

SdlAudio::SdlAudio() {
    std::string failure = Open();
    if (!failure.empty()) LogSilent(failure);
}

// Why there is no sound; empty when the device is open.
std::string SdlAudio::Open() {
    QuietLibraries quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    Mix_Init(MIX_INIT_OGG);
    mixer_ = true;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
        return Mix_GetError();
    open_ = true;
    Mix_AllocateChannels(kChannels);
    // The music channel is never picked for effects.
    Mix_ReserveChannels(kMusicChannel + 1);
    Mix_GroupChannels(kMusicChannel + 1, kChannels - 1, kEffectGroup);
    if (std::string_view(SDL_GetCurrentAudioDriver()) == "dummy")
        return "SDL's dummy audio driver: sounds are mixed but not heard";
    return "";
}

SdlAudio::~SdlAudio() {
    if (open_) Mix_HaltChannel(-1);
    clips_.clear();
    if (open_) Mix_CloseAudio();
    if (mixer_) Mix_Quit();
    // SDL's audio subsystem stays up until the process ends: shutting down its ALSA driver
    // joins a device-watching thread that first scans every device once more, which kept the
    // game from quitting for up to two seconds after its save.
}

void SdlAudio::PlayOneShot(AudioSource& source, std::string_view clip) {
    if (!open_) return;
    if (Mix_Chunk* chunk = Clip(clip)) Start(FreeEffectChannel(), source, chunk, false);
}

void SdlAudio::Play(AudioSource& source) {
    if (!open_ || source.clip.empty()) return;
    if (Mix_Chunk* chunk = Clip(source.clip))
        Start(source.loop ? kMusicChannel : FreeEffectChannel(), source, chunk, source.loop);
}

void SdlAudio::Stop(AudioSource& source) {
    if (!open_) return;
    for (int channel = 0; channel < kChannels; ++channel)
        if (owners_[static_cast<size_t>(channel)] == &source) {
            Mix_HaltChannel(channel);
            owners_[static_cast<size_t>(channel)].reset();
        }
}

void SdlAudio::MuteChanged(AudioSource& source) {
    if (!open_) return;
    for (int channel = 0; channel < kChannels; ++channel)
        if (owners_[static_cast<size_t>(channel)] == &source) Mix_Volume(channel, VolumeOf(source));
}

Mix_Chunk* SdlAudio::Clip(std::string_view name) {
    if (auto found = clips_.find(name); found != clips_.end()) return found->second.get();
    ChunkPtr& chunk = clips_[std::string(name)];
    std::filesystem::path path = Resources::ClipPath(name);
    if (path.empty()) {
        Debug::LogError("Sound clip \"" + std::string(name) + "\" not found: no audio/" +
                        std::string(name) + ".ogg or .wav under " + Resources::Root().string());
        return nullptr;
    }
    chunk.reset(Mix_LoadWAV(path.c_str()));
    if (!chunk)
        Debug::LogError("Sound clip \"" + std::string(name) + "\" cannot be read (" +
                        path.string() + "): " + Mix_GetError());
    return chunk.get();
}

int SdlAudio::FreeEffectChannel() const {
    int channel = Mix_GroupAvailable(kEffectGroup);
    // All busy: the oldest effect gives way.
    return channel >= 0 ? channel : Mix_GroupOldest(kEffectGroup);
}

void SdlAudio::Start(int channel, AudioSource& source, Mix_Chunk* chunk, bool loop) {
    if (channel < 0 || channel >= kChannels) return;
    Mix_HaltChannel(channel);
    owners_[static_cast<size_t>(channel)] = Ref<AudioSource>(source);
    Mix_Volume(channel, VolumeOf(source));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0)
        Debug::LogError(std::string("A sound cannot be played: ") + Mix_GetError());
}

void SdlAudio::SetAway(bool away) {
    if (away == away_) return;
    away_ = away;
    if (!open_) return;
    if (away)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

} // namespace Engine::Sdl
