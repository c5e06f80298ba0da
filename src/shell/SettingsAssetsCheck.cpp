/*
 * Looks through the shipped assets and the configuration for values the game could not use, and
 * returns one message for each problem instead of stopping at the first. The small checks in the
 * unnamed namespace append to a shared list that CheckSettingsAssets hands out. Its result is
 * meant to be passed on to CheckNumberRanges, which leaves out what was told already.
 * CheckPictures works on its own: it has PicturesNamed list the pictures and asks for them all in
 * one call.
 */
#include "shell/SettingsAssetsCheck.h"

#include <algorithm>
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
#include "platform/SampleAdSettings.h"
#include "shell/AssetNumbers.h"
#include "shell/CodeArt.h"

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
    // Nothing may write to the log between this call and the reading of its last entry below, or
    // the message would tell of something else.
    const T* asset = T::instance();
    if (!asset) {
        const auto& log = Engine::Debug::Entries();
        problems.push_back(log.empty() ? std::string(T::typeName) + ": the asset could not be read"
                                       : log.back().text);
    }
    return asset;
}

void CheckCipher(Problems& problems) {
    // An asset that did not load was noted by Loaded already, so the check ends here and adds no
    // second message for the same cause.
    if (!Loaded<Wenlo::CipherSettings>(problems)) return;
    if (auto problem = Wenlo::Cryptography::SettingsProblem())
        problems.push_back(*problem + ", so no record could be read or saved");
}

void CheckDevice(Problems& problems) {
    const Wenlo::Device* device = Loaded<Wenlo::Device>(problems);
    if (!device) return;
    // The flags are bits, so joined they are also the highest value allowed: with Info 1 and Error
    // 2, the values 0 to 3 pass, while 4 or a negative number is reported.
    if (device->logType < 0 || device->logType > (Wenlo::LogType::Info | Wenlo::LogType::Error))
        problems.push_back(String::format("Device.logType = {0} has flags other than Info (1) and "
                                          "Error (2)",
                                          device->logType));
    // There is a single flag here, so only 0 and 1 pass.
    if (device->saveEvent < 0 || device->saveEvent > Wenlo::SaveEvent::OnPause)
        problems.push_back(String::format("Device.saveEvent = {0} has flags other than OnPause "
                                          "(1)",
                                          device->saveEvent));
    // The length of 3 is given because the set holds a zero character: without it the string would
    // end there, and only the two slashes would be looked for.
    if (device->fileType.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
        problems.push_back("Device.fileType = " + Quoted(device->fileType) +
                           " would put the records outside the data folder");
}

// Whether name is the name of a member of E, from 0 to last.
template <class E> bool Names(const std::string& name, E last) {
    // Tries each value in turn, so the members of E must be numbered from 0 without gaps, and
    // callers must pass the last one. A member added behind it would be reported as unknown until
    // the caller names it instead. The comparison is exact, upper and lower case included.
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
    std::vector<std::string_view> clips;
    // The views point into the asset's own strings, which stay unchanged during this check.
    for (const Wenlo::AudioData& entry : audio->audioList)
        clips.push_back(entry.clip);
    // All clips are asked for in one call, and the answers come in the order of the list: found[i]
    // belongs to audioList[i].
    const std::vector<bool> found = Engine::Resources::ClipsExist(clips);
    for (size_t i = 0; i < audio->audioList.size(); ++i) {
        const Wenlo::AudioData& entry = audio->audioList[i];
        std::string path = String::format("Audio.audioList[{0}]", i);
        if (!Names(entry.key, Wenlo::AudioList::Capture))
            problems.push_back(path + ".key = " + Quoted(entry.key) +
                               " is no sound of the game, so it would never play");
        if (!found[i])
            problems.push_back(path + ".clip = " + Quoted(entry.clip) +
                               " names no sound in audio/ (.ogg or .wav)");
    }
    // Both templates are optional: an empty name is accepted, and only a name that is set must
    // exist.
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
        // Each entry is compared with those before it, so the message names the later one: with
        // the same key at 1 and 4, entry 4 is reported.
        for (size_t j = 0; j < i; ++j)
            if (pool->initData[j].key == entry.key)
                problems.push_back(path + ".key = " + Quoted(entry.key) +
                                   " is listed twice, so its copies would be lost");
        // Both ends are allowed: 0 makes no copies up front, and 1000 still passes.
        if (entry.poolAmount < 0 || entry.poolAmount > maxPoolAmount)
            problems.push_back(String::format(
                "{0}.poolAmount = {1} is outside 0..{2}: the pool grows by itself, and copies "
                "made up front only take memory",
                path, entry.poolAmount, maxPoolAmount));
        // Unlike the audio templates, the source may not be left empty here unless a template has
        // the empty name.
        CheckTemplate(problems, path + ".source", entry.source);
    }
}

// Not read by a type of its own before the first ad: checked here like every other asset.
void CheckSampleAds(Problems& problems) {
    const std::string name(Engine::SampleAdSettings::assetName);
    auto json = Engine::Resources::LoadJson(name);
    if (!json) {
        const auto& log = Engine::Debug::Entries();
        problems.push_back(log.empty() ? name + ": the asset could not be read" : log.back().text);
        return;
    }
    // Problem answers with an empty string when the settings are fine, so only a text that says
    // something becomes a message, with the asset's name in front.
    if (std::string problem = Engine::SampleAdSettings::Problem(*json); !problem.empty())
        problems.push_back(name + ": " + problem);
}

} // namespace

// The messages keep the order of the checks. For Monetization, AdMob and VideoAds only the loading
// is checked here, so the pointers that Loaded returns are dropped.
std::vector<std::string> CheckSettingsAssets() {
    Problems problems;
    CheckCipher(problems);
    CheckDevice(problems);
    CheckAudio(problems);
    CheckPool(problems);
    Loaded<Wenlo::Monetization>(problems);
    Loaded<Wenlo::AdMob>(problems);
    Loaded<Wenlo::VideoAds>(problems);
    CheckSampleAds(problems);
    return problems;
}

std::vector<std::string> CheckNumberRanges(const std::vector<std::string>& told) {
    Problems problems;
    for (std::string_view name : {"AdMob", "Device", "GameConfig", "Pool", "SampleAds"}) {
        auto json = Engine::Resources::LoadJson(name);
        // Skipping is right only if the caller ran the checks that load these assets and reports
        // their messages too.
        if (!json) continue; // told by the asset's own check
        for (std::string& line : CheckAssetNumbers(name, *json)) {
            // "GameConfig.bG.fadeSpeed = 0 is outside …": the field, or the asset as a whole,
            // may be told already.
            const std::string field = line.substr(0, line.find(" = ") + 3);
            // The cut keeps the " = " at the end, so a field does not match a longer one that
            // starts with the same letters. In the example above, field is
            // "GameConfig.bG.fadeSpeed = " and inConfig is "bG.fadeSpeed = ", for messages that
            // leave out the asset's name.
            const std::string inConfig = field.substr(field.find('.') + 1);
            const std::string asset(name);
            // A line counts as told if an earlier message starts with the same field, with or
            // without the asset's name, or is about the whole asset. The latter is recognised by
            // the name with a colon at the start or by the name in quotes anywhere, and it
            // silences every number of that asset.
            const bool known = std::any_of(told.begin(), told.end(), [&](const std::string& t) {
                return t.starts_with(field) || t.starts_with(inConfig) ||
                       t.starts_with(asset + ":") ||
                       t.find("\"" + asset + "\"") != std::string::npos;
            });
            // Moving the line out is fine, as field and inConfig are copies and the line is not
            // read again.
            if (!known) problems.push_back(std::move(line));
        }
    }
    return problems;
}

// Names are listed as they come, without removing duplicates, so a missing picture used by two
// fields is reported for both. That way each field to be corrected is named.
std::vector<NamedPicture> PicturesNamed(const GameConfig& config) {
    std::vector<NamedPicture> named;
    // The empty field marks a picture named by the code; CheckPictures chooses its wording by it.
    for (std::string_view name : kCodeArt)
        named.push_back({"", std::string(name)});
    auto add = [&named](std::string field, const std::string& name) {
        named.push_back({"GameConfig." + std::move(field), name});
    };
    for (size_t i = 0; i < config.bG.bgs.size(); ++i) {
        // Each background asks for two pictures: one called "room" would also need "room_side".
        add(String::format("bG.bgs[{0}]", i), config.bG.bgs[i]);
        // What lines the room beside a play area narrower than the window.
        add(String::format("bG.bgs[{0}] beside it", i), config.bG.bgs[i] + "_side");
    }
    const auto& icons = config.settingData;
    add("settingData.enableMusic", icons.enableMusic);
    add("settingData.disableMusic", icons.disableMusic);
    add("settingData.enableSound", icons.enableSound);
    add("settingData.disableSound", icons.disableSound);
    add("settingData.enableNotification", icons.enableNotification);
    add("settingData.disableNotification", icons.disableNotification);
    for (size_t i = 0; i < config.catData.cats.size(); ++i)
        add(String::format("catData.cats[{0}].render", i), config.catData.cats[i].render);
    const auto& looks = config.renderData.spaceRenders;
    for (size_t i = 0; i < looks.size(); ++i) {
        std::string path = String::format("renderData.spaceRenders[{0}]", i);
        add(path + ".normal", looks[i].normal);
        add(path + ".hint", looks[i].hint);
    }
    for (const auto& [field, entry] : config.achievementData.Entries()) {
        std::string path = "archivementData." + std::string(field);
        add(path + ".icon", entry->icon);
        add(path + ".lockIcon", entry->lockIcon);
    }
    return named;
}

std::vector<std::string> CheckPictures(const GameConfig& config) {
    Problems problems;
    // The views in names point into this list, so it has to outlive the call to PicturesExist and
    // must not change before it.
    const std::vector<NamedPicture> pictures = PicturesNamed(config);
    std::vector<std::string_view> names;
    for (const NamedPicture& picture : pictures)
        names.push_back(picture.name);
    // One answer for each name in the same order, so found[i] belongs to pictures[i] below.
    const std::vector<bool> found = Engine::Resources::PicturesExist(names);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const NamedPicture& picture = pictures[i];
        if (found[i]) continue;
        if (picture.field.empty())
            problems.push_back("art: " + Quoted(picture.name) +
                               " is missing (.svg or .png), and the game draws it");
        else
            problems.push_back(picture.field + " = " + Quoted(picture.name) +
                               " names no picture in art/ (.svg or .png)");
    }
    return problems;
}
