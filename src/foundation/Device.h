#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/ScriptableSingleton.h"

namespace Wenlo {

// Which log lines the file layer writes.
enum LogType : int32_t { Info = 1, Error = 2 };
// Whether records are also saved when the app goes to the background.
enum SaveEvent : int32_t { OnQuit = 0, OnPause = 1 };

// File settings of the saved records.
class Device : public ScriptableSingleton<Device> {
  public:
    static constexpr std::string_view typeName = "Device";

    int32_t logType = 0;
    int32_t saveEvent = SaveEvent::OnQuit;
    std::string fileDirectory = "/Wenlo/File/Files";
    std::string fileType = ".ea";
    // Every opened record is also saved after this many seconds of play; 0 switches it off.
    float autosaveSeconds = 30;

    bool encrypt() const { return true; }
    bool logs(LogType type) const { return (logType & type) != 0; }
    bool savesOn(SaveEvent event) const { return (saveEvent & event) != 0; }

    // The persistent storage folder joined with fileName.
    static std::filesystem::path filePath(std::string_view fileName);
    // The persistent storage folder, whatever directory is.
    static std::filesystem::path path(std::string_view directory);
    template <class T> static std::filesystem::path filePath() {
        return path(settings().fileDirectory) /
               ("(" + std::string(T::typeName) + ")" + settings().fileType);
    }

    // The asset, or the class defaults while the asset is missing.
    static const Device& settings();
};

void from_json(const nlohmann::ordered_json& json, Device& device);

} // namespace Wenlo
