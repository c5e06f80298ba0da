/*
 * Reads the file settings from their JSON asset and answers where saved records live. Flag fields
 * become bit masks, and a malformed value throws with the field's name in the message. Other code
 * reads the result through settings(), which works with or without the asset.
 */
#include "foundation/Device.h"

#include "platform/Application.h"
#include "platform/AssetFields.h"

namespace Wenlo {

namespace {
// Accepts a ready-made integer mask or a list of names whose bits are joined: ["Info", "Error"]
// gives 1 | 2 = 3. A missing key or an empty list gives 0, and an unknown name throws, so a
// misspelling is not silently dropped.
int32_t Flags(const nlohmann::ordered_json& json, const char* key,
              std::initializer_list<std::pair<const char*, int32_t>> names) {
    if (!json.contains(key)) return 0;
    const auto& value = json.at(key);
    if (value.is_number_integer()) return Engine::AssetInt(json, key, "", 0);
    if (!value.is_array())
        throw std::runtime_error("\"" + std::string(key) + "\" must be a list of names, not " +
                                 value.dump());
    int32_t flags = 0;
    for (size_t i = 0; i < value.size(); ++i) {
        const auto& name = value[i];
        const std::string text =
            Engine::AssetText(name, std::string(key) + "[" + std::to_string(i) + "]");
        bool known = false;
        for (const auto& [flag, bit] : names)
            if (text == flag) {
                flags |= bit;
                known = true;
            }
        if (!known) throw std::runtime_error(std::string(key) + ": unknown flag " + name.dump());
    }
    return flags;
}
} // namespace

void from_json(const nlohmann::ordered_json& json, Device& device) {
    device.logType = Flags(json, "logType", {{"Info", LogType::Info}, {"Error", LogType::Error}});
    // OnQuit is 0 and adds no bit; File::Register hooks the save on quitting without asking for
    // it.
    device.saveEvent =
        Flags(json, "saveEvent", {{"OnQuit", SaveEvent::OnQuit}, {"OnPause", SaveEvent::OnPause}});
    device.fileDirectory = Engine::AssetText(json, "fileDirectory", "", device.fileDirectory);
    device.fileType = Engine::AssetText(json, "fileType", "", device.fileType);
    device.autosaveSeconds =
        Engine::AssetFloat(json, "autosaveSeconds", "", device.autosaveSeconds);
    // Written as a negated comparison so that NaN is refused too.
    if (!(device.autosaveSeconds >= 0))
        throw std::runtime_error("autosaveSeconds must be 0 (off) or more");
}

std::filesystem::path Device::filePath(std::string_view fileName) {
    return Engine::Application::persistentDataPath() / std::string(fileName);
}

std::filesystem::path Device::path(std::string_view) {
    return Engine::Application::persistentDataPath();
}

const Device& Device::settings() {
    static const Device defaults;
    const Device* asset = instance();
    return asset ? *asset : defaults;
}

} // namespace Wenlo
