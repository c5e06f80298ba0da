/*
 * Keeps the window's placement in a small JSON file. Read takes a bounded piece of the file,
 * parses it, and checks types and then ranges before it returns a placement. Write puts the text
 * in a neighbouring file and renames that over the real one, so a write that fails halfway leaves
 * the old settings in place.
 */
#include "platform/WindowSettings.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/BoundedJson.h"

namespace Engine::WindowSettings {
namespace {

constexpr int kMinSide = 90;
constexpr int kMaxSide = 32768;
constexpr int kMaxOffset = 1 << 20;

} // namespace

std::optional<WindowPlacement> Read(const std::filesystem::path& file, std::string& problem) {
    std::error_code error;
    // The overload with an error code does not throw; a check that fails also counts as no file,
    // and leaves problem untouched.
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    std::ifstream in(file);
    // A few numbers; anything longer is not this file.
    std::string text(4096, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer puts the stream in a failed state, so the count of bytes got
    // is used instead of that state.
    text.resize(static_cast<size_t>(in.gcount()));
    std::string reason;
    nlohmann::ordered_json json = Engine::ParseBoundedJson(text, reason);
    if (json.is_discarded() || !json.is_object()) {
        problem = "it is not a JSON object";
        return std::nullopt;
    }
    WindowPlacement placement;
    try {
        // A missing key or a value that does not convert, such as a string, throws and is caught
        // below; only fullScreen may be absent.
        placement.x = json.at("x").get<int>();
        placement.y = json.at("y").get<int>();
        placement.width = json.at("width").get<int>();
        placement.height = json.at("height").get<int>();
        placement.fullScreen = json.value("fullScreen", false);
    } catch (const nlohmann::json::exception& failure) {
        problem = failure.what();
        return std::nullopt;
    }
    auto side = [](int value) { return value >= kMinSide && value <= kMaxSide; };
    auto offset = [](int value) { return value >= -kMaxOffset && value <= kMaxOffset; };
    // A width of 89 is refused and 90 accepted. Positions may be negative, down to -1048576.
    if (!side(placement.width) || !side(placement.height) || !offset(placement.x) ||
        !offset(placement.y)) {
        problem = "its size or position is out of range";
        return std::nullopt;
    }
    return placement;
}

bool Write(const std::filesystem::path& file, const WindowPlacement& placement,
           std::string& problem) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    nlohmann::json json = {{"x", placement.x},
                           {"y", placement.y},
                           {"width", placement.width},
                           {"height", placement.height},
                           {"fullScreen", placement.fullScreen}};
    std::filesystem::path partial = file;
    partial += ".partial";
    {
        // The inner block closes the stream before the rename.
        std::ofstream out(partial, std::ios::trunc);
        out << json.dump(2) << "\n";
        if (!out.flush()) {
            // A folder that could not be created shows here as a failed write, and its own message
            // then gives the reason.
            problem = error ? error.message() : "it cannot be written";
            return false;
        }
    }
    std::filesystem::rename(partial, file, error);
    if (error) {
        // The message is copied first, because remove overwrites error.
        problem = error.message();
        std::filesystem::remove(partial, error);
        return false;
    }
    return true;
}

} // namespace Engine::WindowSettings
