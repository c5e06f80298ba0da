#include "platform/headless/HeadlessBackend.h"

#include "platform/GameObject.h"

namespace Engine {

void HeadlessBackend::PlayOneShot(AudioSource& source, std::string_view clip) {
    sounds.push_back({source.gameObject().name(), std::string(clip), true, source.mute()});
}

void HeadlessBackend::Play(AudioSource& source) {
    sounds.push_back({source.gameObject().name(), source.clip, false, source.mute()});
}

} // namespace Engine
