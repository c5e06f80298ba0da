#include "shell/SettingsAssetsCheck.h"

#include <functional>

#include "foundation/AdMob.h"
#include "foundation/Audio.h"
#include "foundation/CipherSettings.h"
#include "foundation/Cryptography.h"
#include "foundation/Device.h"
#include "foundation/Monetization.h"
#include "foundation/Pool.h"
#include "foundation/VideoAds.h"
#include "platform/Log.h"
#include "platform/Prefabs.h"
#include "platform/Resources.h"

namespace {

using Wenlo::String;

// Copies made up front; the pool grows by itself past them, so more only costs memory (a
// billion copies take tens of gigabytes before the first frame).
constexpr int32_t maxPoolAmount = 1000;

using Problems = std::vector<std::string>;

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The asset, or null after noting why it could not be read (the loader logged it last).
template <class T> const T* Loaded(Problems& problems) {
    const T* asset = T::instance();
    if (!asset) {
        const auto& log = Engine::Debug::Entries();
        problems.push_back(log.empty() ? std::string(T::typeName) + ": the asset could not be read"
                                       : log.back().text);
    }
    return asset;
}

void CheckCipher(Problems& problems) {
    if (!Loaded<Wenlo::CipherSettings>(problems)) return;
    if (auto problem = Wenlo::Cryptography::SettingsProblem())
        problems.push_back(*problem + ", so no record could be read or saved");
}

void CheckDevice(Problems& problems) {
    const Wenlo::Device* device = Loaded<Wenlo::Device>(problems);
    if (!device) return;
    if (device->logType < 0 || device->logType > (Wenlo::LogType::Info | Wenlo::LogType::Error))
        problems.push_back(String::format("Device.logType = {0} has flags other than Info (1) and "
                                          "Error (2)",
                                          device->logType));
    if (device->saveEvent < 0 || device->saveEvent > Wenlo::SaveEvent::OnPause)
        problems.push_back(String::format("Device.saveEvent = {0} has flags other than OnPause "
                                          "(1)",
                                          device->saveEvent));
    if (device->fileType.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
        problems.push_back("Device.fileType = " + Quoted(device->fileType) +
                           " would put the records outside the data folder");
}

// Whether name is the name of a member of E, from 0 to last.
template <class E> bool Names(const std::string& name, E last) {
    for (int i = 0; i <= static_cast<int>(last); ++i)
        if (Wenlo::NameOf(static_cast<E>(i)) == name) return true;
    return false;
}

void CheckTemplate(Problems& problems, const std::string& path, const std::string& name) {
    if (!Engine::Prefabs::Has(name))
        problems.push_back(path + " = " + Quoted(name) + " names no template");
}

void CheckAudio(Problems& problems) {
    const Wenlo::Audio* audio = Loaded<Wenlo::Audio>(problems);
    if (!audio) return;
    for (size_t i = 0; i < audio->audioList.size(); ++i) {
        const Wenlo::AudioData& entry = audio->audioList[i];
        std::string path = String::format("Audio.audioList[{0}]", i);
        if (!Names(entry.key, Wenlo::AudioList::Capture))
            problems.push_back(path + ".key = " + Quoted(entry.key) +
                               " is no sound of the game, so it would never play");
        if (Engine::Resources::ClipPath(entry.clip).empty())
            problems.push_back(path + ".clip = " + Quoted(entry.clip) +
                               " names no sound in audio/ (.ogg or .wav)");
    }
    if (!audio->backgrounMusicdConfig.empty())
        CheckTemplate(problems, "Audio.backgrounMusicdConfig", audio->backgrounMusicdConfig);
    if (!audio->soundEffectConfig.empty())
        CheckTemplate(problems, "Audio.soundEffectConfig", audio->soundEffectConfig);
}

void CheckPool(Problems& problems) {
    const Wenlo::Pool* pool = Loaded<Wenlo::Pool>(problems);
    if (!pool) return;
    for (size_t i = 0; i < pool->initData.size(); ++i) {
        const Wenlo::PoolData& entry = pool->initData[i];
        std::string path = String::format("Pool.initData[{0}]", i);
        if (!Names(entry.key, Wenlo::PoolList::ClickEffect))
            problems.push_back(path + ".key = " + Quoted(entry.key) +
                               " is no pooled effect of the game");
        for (size_t j = 0; j < i; ++j)
            if (pool->initData[j].key == entry.key)
                problems.push_back(path + ".key = " + Quoted(entry.key) +
                                   " is listed twice, so its copies would be lost");
        if (entry.poolAmount < 0 || entry.poolAmount > maxPoolAmount)
            problems.push_back(String::format(
                "{0}.poolAmount = {1} is outside 0..{2}: the pool grows by itself, and copies "
                "made up front only take memory",
                path, entry.poolAmount, maxPoolAmount));
        CheckTemplate(problems, path + ".source", entry.source);
    }
}

void CheckPicture(Problems& problems, const std::string& path, const std::string& name) {
    if (Engine::Resources::PicturePath(name).empty())
        problems.push_back("GameConfig." + path + " = " + Quoted(name) +
                           " names no picture in art/ (.svg or .png)");
}

void CheckPictures(Problems& problems, const std::string& path,
                   const std::vector<std::string>& names) {
    for (size_t i = 0; i < names.size(); ++i)
        CheckPicture(problems, String::format("{0}[{1}]", path, i), names[i]);
}

} // namespace

std::vector<std::string> CheckSettingsAssets() {
    Problems problems;
    CheckCipher(problems);
    CheckDevice(problems);
    CheckAudio(problems);
    CheckPool(problems);
    Loaded<Wenlo::Monetization>(problems);
    Loaded<Wenlo::AdMob>(problems);
    Loaded<Wenlo::VideoAds>(problems);
    return problems;
}

std::vector<std::string> CheckPictures(const GameConfig& config) {
    Problems problems;
    CheckPictures(problems, "bG.bgs", config.bG.bgs);
    const auto& icons = config.settingData;
    CheckPicture(problems, "settingData.enableMusic", icons.enableMusic);
    CheckPicture(problems, "settingData.disableMusic", icons.disableMusic);
    CheckPicture(problems, "settingData.enableSound", icons.enableSound);
    CheckPicture(problems, "settingData.disableSound", icons.disableSound);
    CheckPicture(problems, "settingData.enableNotification", icons.enableNotification);
    CheckPicture(problems, "settingData.disableNotification", icons.disableNotification);
    for (size_t i = 0; i < config.catData.cats.size(); ++i)
        CheckPicture(problems, String::format("catData.cats[{0}].render", i),
                     config.catData.cats[i].render);
    const auto& looks = config.renderData.spaceRenders;
    for (size_t i = 0; i < looks.size(); ++i) {
        std::string path = String::format("renderData.spaceRenders[{0}]", i);
        CheckPicture(problems, path + ".normal", looks[i].normal);
        CheckPicture(problems, path + ".hint", looks[i].hint);
    }
    for (const auto& [field, entry] : config.archivementData.Entries()) {
        std::string path = "archivementData." + std::string(field);
        CheckPicture(problems, path + ".icon", entry->icon);
        CheckPicture(problems, path + ".lockIcon", entry->lockIcon);
    }
    return problems;
}
