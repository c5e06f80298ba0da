#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

// The app's resources: settings assets (JSON files named after their type), pictures
// (assets/art/NAME.svg or .png) and sound clips (assets/audio/NAME.ogg or .wav).
class Resources {
  public:
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    // The asset NAME.json, parsed. A missing or unreadable asset logs a clear error and gives
    // null. The same bytes read again give the same parse, shared, not a copy of it.
    static std::shared_ptr<const nlohmann::ordered_json> LoadJson(std::string_view name);

    // Full paths of a picture or a clip; empty when no such file exists.
    static std::filesystem::path PicturePath(std::string_view name);
    static std::filesystem::path ClipPath(std::string_view name);
    // Whether each picture (each clip) exists, as PicturePath (ClipPath) would find it. Each
    // folder is listed once: looking for each name took a call to the file system apiece.
    static std::vector<bool> PicturesExist(const std::vector<std::string_view>& names);
    static std::vector<bool> ClipsExist(const std::vector<std::string_view>& names);
};

} // namespace Engine
