/*
 * Keeps a source's mute and playing state and passes changes to the current AudioDevice; without a
 * device the state still changes, but nothing is told of it.
 */
#include "platform/AudioSource.h"

namespace Engine {

void AudioSource::SetMute(bool mute) {
    if (mute_ == mute) return;
    mute_ = mute;
    if (AudioDevice* device = AudioDevice::current()) device->MuteChanged(*this);
}

void AudioSource::PlayOneShot(std::string_view oneShot) {
    if (AudioDevice* device = AudioDevice::current()) device->PlayOneShot(*this, oneShot);
}

void AudioSource::Play() {
    playing_ = true;
    if (AudioDevice* device = AudioDevice::current()) device->Play(*this);
}

void AudioSource::Stop() {
    playing_ = false;
    if (AudioDevice* device = AudioDevice::current()) device->Stop(*this);
}

void AudioSource::Start() {
    if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::OnDestroy() {
    // Only Play sets playing_, so a source that played just one-shots sends no Stop here.
    if (playing_) Stop();
}

} // namespace Engine
