/*
 * Reads the sound catalogue from its asset, makes one source for effects and one for music, and
 * plays catalogue entries by key. OnInitialized fills the two static source references that Play
 * uses; while a reference is empty, Play skips that sound without an error.
 */
#include "foundation/Audio.h"

#include "platform/AssetFields.h"
#include "platform/Prefabs.h"

namespace Wenlo {

void from_json(const nlohmann::ordered_json& json, Audio& audio) {
    const auto& list = Engine::AssetObjects(json, "audioList", "");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = "audioList[" + std::to_string(i) + "]";
        // Entries are appended in asset order, and that order matters because Play stops at the
        // first match.
        audio.audioList.push_back(
            {Engine::AssetText(list[i], "key", at), Engine::AssetText(list[i], "clip", at)});
    }
    // Left out or empty: the sources are made without a template.
    audio.backgrounMusicdConfig = Engine::AssetText(json, "backgrounMusicdConfig", "", "");
    audio.soundEffectConfig = Engine::AssetText(json, "soundEffectConfig", "", "");
}

Engine::AudioSource& Audio::MakeSource(const std::string& templateName, const char* fallbackName) {
    if (!templateName.empty()) {
        Engine::GameObject& copy = Engine::Prefabs::Instantiate(templateName, nullptr);
        // A template without an audio source still serves: its copy is given one.
        if (auto* source = copy.GetComponent<Engine::AudioSource>()) return *source;
        return copy.AddComponent<Engine::AudioSource>();
    }
    return Engine::GameObject::Create(fallbackName).AddComponent<Engine::AudioSource>();
}

void Audio::OnInitialized() {
    ScriptableSingleton::OnInitialized();
    soundEffect_ = Engine::Ref<Engine::AudioSource>(MakeSource(soundEffectConfig, "SoundEffect"));
    backgroundMusic_ =
        Engine::Ref<Engine::AudioSource>(MakeSource(backgrounMusicdConfig, "BackgroundMusic"));
    // The references are static and outlive a scene, so the objects behind them must survive a
    // scene change too.
    backgroundMusic_->gameObject().DontDestroyOnLoad();
    soundEffect_->gameObject().DontDestroyOnLoad();
}

void Audio::Play(AudioList key, AudioCategory category) {
    Audio* audio = instance();
    if (!audio) return;
    for (const AudioData& entry : audio->audioList) {
        // The first entry of that name wins, so a later duplicate is never played; a key without
        // an entry stays silent.
        if (entry.key != NameOf(key)) continue;
        if (category == AudioCategory::SoundEffect) {
            if (auto* source = soundEffect_.get()) source->PlayOneShot(entry.clip);
        } else if (category == AudioCategory::BackgroundMusic) {
            if (auto* source = backgroundMusic_.get()) {
                source->clip = entry.clip;
                source->Play();
            }
        }
        return;
    }
}

void AudioInitiator::Awake() {
    ManagerSingleton::Awake();
    Audio::Init();
}

} // namespace Wenlo
