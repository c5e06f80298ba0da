#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// Where the window was and how big, so that the next run opens it the same way. The size
// and position are those of the window when it is not full screen.
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullScreen = false;

    bool operator==(const WindowPlacement&) const = default;
};

namespace WindowSettings {

// Nothing when there is no file yet; nothing with a reason in `problem` when the file is
// damaged or holds sizes no window can have.
std::optional<WindowPlacement> Read(const std::filesystem::path& file, std::string& problem);
// False, with the reason, when the file cannot be written.
bool Write(const std::filesystem::path& file, const WindowPlacement& placement,
           std::string& problem);

} // namespace WindowSettings
} // namespace Engine
