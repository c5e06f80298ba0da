/*
 * Turns each request to play a sound into a record of its source's name, clip and mute state at
 * that moment.
 */
#include "platform/headless/HeadlessBackend.h"

#include "platform/GameObject.h"

namespace Engine {

void HeadlessBackend::Record(Sound sound) {
    // Dropping half at once makes the shift of the vector rare: with a capacity of 10, the
    // eleventh sound drops five and leaves six.
    if (soundCapacity != 0 && sounds.size() >= soundCapacity)
        sounds.erase(sounds.begin(),
                     sounds.begin() + static_cast<std::ptrdiff_t>(sounds.size() / 2));
    sounds.push_back(std::move(sound));
    ++soundsPlayed;
}

void HeadlessBackend::PlayOneShot(AudioSource& source, std::string_view clip) {
    Record({source.gameObject().name(), std::string(clip), true, source.mute()});
}

void HeadlessBackend::Play(AudioSource& source) {
    Record({source.gameObject().name(), source.clip, false, source.mute()});
}

} // namespace Engine
