#pragma once

#include <string>
#include <vector>

#include "foundation/AudioList.h"
#include "foundation/ManagerSingleton.h"
#include "foundation/ScriptableSingleton.h"
#include "platform/AudioSource.h"

namespace Wenlo {

struct AudioData {
    std::string key;  // an AudioList member's name
    std::string clip; // the clip's asset name
};

// The sound catalogue, with one source for effects and one for music made at set-up.
class Audio : public ScriptableSingleton<Audio> {
  public:
    static constexpr std::string_view typeName = "Audio";
    static constexpr std::string_view defaultResourcePath = "Assets/Wenlo/Audio/Resources/";

    std::vector<AudioData> audioList;
    std::string backgrounMusicdConfig; // optional template of the music source
    std::string soundEffectConfig;     // optional template of the effect source

    static Engine::AudioSource* soundEffect() { return soundEffect_.get(); }
    static Engine::AudioSource* backgroundMusic() { return backgroundMusic_.get(); }

    static void Play(AudioList key, AudioCategory category);

    void OnInitialized() override;

  private:
    static Engine::AudioSource& MakeSource(const std::string& templateName,
                                           const char* fallbackName);

    static inline Engine::Ref<Engine::AudioSource> soundEffect_;
    static inline Engine::Ref<Engine::AudioSource> backgroundMusic_;
};

void from_json(const nlohmann::ordered_json& json, Audio& audio);

// Brings the sound catalogue up while the scene is created.
class AudioInitiator : public ManagerSingleton<AudioInitiator> {
  public:
    void Awake() override;
};

} // namespace Wenlo
