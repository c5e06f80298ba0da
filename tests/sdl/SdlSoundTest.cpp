/*
 * Plays a generated silent clip through an AudioSource and asks SDL_mixer which channels are busy
 * and how loud they are. Looping playback is expected on the music channel and one-shots on the
 * others, so the tests count the two apart. Checks follow the calls directly, with no frame
 * between, so the clip must outlast them.
 */
#include "WindowFixture.h"

#include <SDL2/SDL_mixer.h>

#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/sdl/SdlAudio.h"

namespace SdlTests {
namespace {

using Engine::Sdl::SdlAudio;

// A WAV file of silence: 16-bit mono PCM, long enough to still play while a test looks.
std::string SilentWav(int samples) {
    // Writes the low byte first, as WAV requires: 22050 is 0x5622, so four bytes come out as 22 56
    // 00 00.
    auto le = [](uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i)
            out += static_cast<char>((value >> (8 * i)) & 0xff);
        return out;
    };
    // Two bytes per sample: 441000 samples, or 20 seconds, take 882000 bytes.
    const uint32_t rate = 22050, dataBytes = static_cast<uint32_t>(samples) * 2;
    // The size after RIFF leaves out the first 8 bytes, so it is the data plus the 36 header bytes
    // that follow it. The byte rate is the sample rate times the 2 bytes of a mono frame.
    return "RIFF" + le(36 + dataBytes, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) +
           le(rate, 4) + le(rate * 2, 4) + le(2, 2) + le(16, 2) + "data" + le(dataBytes, 4) +
           std::string(dataBytes, '\0');
}

int PlayingEffects() {
    int playing = 0;
    for (int channel = 0; channel < SdlAudio::kChannels; ++channel)
        if (channel != SdlAudio::kMusicChannel && Mix_Playing(channel)) ++playing;
    return playing;
}

class SdlSoundTest : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Mix_QuerySpec returns 0 when no audio device has been opened.
        if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) GTEST_SKIP() << "no audio device";
        // Long enough to be still playing when checked, however slowly a loaded machine runs.
        WriteAsset("audio/tick.wav", SilentWav(22050 * 20));
        Start([this] {
            auto& object = Engine::GameObject::Create("speaker");
            source = &object.AddComponent<Engine::AudioSource>();
            source->clip = "tick";
        });
    }

    Engine::AudioSource* source = nullptr;
};

TEST_F(SdlSoundTest, OneShotsOverlapOnEffectChannels) {
    for (int i = 0; i < 3; ++i)
        source->PlayOneShot("tick");
    EXPECT_EQ(PlayingEffects(), 3);
    EXPECT_FALSE(Mix_Playing(SdlAudio::kMusicChannel));
    // More than the channels: the oldest give way, nothing fails.
    for (int i = 0; i < SdlAudio::kEffectChannels + 4; ++i)
        source->PlayOneShot("tick");
    // The three sounds from above still count, so the requests exceed the channels by seven and
    // the number playing must stop at the limit.
    EXPECT_EQ(PlayingEffects(), SdlAudio::kEffectChannels);
    EXPECT_EQ(CountLogged("sound cannot be played"), 0);
}

TEST_F(SdlSoundTest, LoopingSourcePlaysOnItsOwnChannelUntilStopped) {
    source->loop = true;
    source->Play();
    EXPECT_TRUE(Mix_Playing(SdlAudio::kMusicChannel));
    EXPECT_EQ(PlayingEffects(), 0);
    source->Stop();
    EXPECT_FALSE(Mix_Playing(SdlAudio::kMusicChannel));
}

TEST_F(SdlSoundTest, MutedSourcePlaysUnheardAndComesBackWhenUnmuted) {
    source->loop = true;
    source->Play();
    source->SetMute(true);
    source->PlayOneShot("tick");
    // Stays -1 if no channel is playing, which the assertion below catches before the value is
    // used as a channel; -1 would address all channels.
    int effect = -1;
    for (int channel = 1; channel < SdlAudio::kChannels; ++channel)
        if (Mix_Playing(channel)) effect = channel;
    ASSERT_GE(effect, 0) << "a muted source still plays";
    // A volume of -1 only asks for the current value and changes nothing.
    EXPECT_EQ(Mix_Volume(effect, -1), 0);
    EXPECT_EQ(Mix_Volume(SdlAudio::kMusicChannel, -1), 0);
    source->SetMute(false);
    // Unmuting has to reach sounds that are already playing, as neither is started again.
    EXPECT_EQ(Mix_Volume(effect, -1), MIX_MAX_VOLUME);
    EXPECT_EQ(Mix_Volume(SdlAudio::kMusicChannel, -1), MIX_MAX_VOLUME);
}

TEST_F(SdlSoundTest, MissingClipIsReportedOnce) {
    source->PlayOneShot("nothing");
    source->PlayOneShot("nothing");
    // The quotes are part of the search, so the entry must name the clip in quotes.
    EXPECT_EQ(CountLogged("\"nothing\""), 1);
    EXPECT_EQ(PlayingEffects(), 0);
}

} // namespace
} // namespace SdlTests
