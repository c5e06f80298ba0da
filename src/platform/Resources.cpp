#include "platform/Resources.h"

#include <fstream>

#include "platform/Log.h"

namespace Engine {
namespace {

std::filesystem::path& RootPath() {
    static std::filesystem::path root = PURRMERGE_SOURCE_ASSETS;
    return root;
}

std::filesystem::path FirstExisting(const std::filesystem::path& base,
                                    std::initializer_list<const char*> endings) {
    std::error_code error;
    for (const char* ending : endings) {
        std::filesystem::path candidate = base;
        candidate += ending;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return {};
}

} // namespace

void Resources::SetRoot(const std::filesystem::path& root) {
    RootPath() = root;
}

const std::filesystem::path& Resources::Root() {
    return RootPath();
}

std::optional<nlohmann::ordered_json> Resources::LoadJson(std::string_view name) {
    std::filesystem::path path = RootPath() / (std::string(name) + ".json");
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("Asset \"" + std::string(name) + "\" not found: " + path.string());
        return std::nullopt;
    }
    try {
        return nlohmann::ordered_json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        Debug::LogError("Asset \"" + std::string(name) + "\" is not valid JSON (" + path.string() +
                        "): " + e.what());
        return std::nullopt;
    }
}

std::filesystem::path Resources::PicturePath(std::string_view name) {
    return FirstExisting(RootPath() / "art" / std::string(name), {".svg", ".png"});
}

std::filesystem::path Resources::ClipPath(std::string_view name) {
    return FirstExisting(RootPath() / "audio" / std::string(name), {".ogg", ".wav"});
}

} // namespace Engine
