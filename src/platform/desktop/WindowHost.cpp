/*
 * Answers for a desktop, where a display counts as available when either variable is set and not
 * empty.
 */
#include "platform/WindowHost.h"

#include <cstdlib>

namespace Engine {
namespace {

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

} // namespace

bool DisplayAvailable() {
    return Set("DISPLAY") || Set("WAYLAND_DISPLAY");
}

std::optional<glm::ivec2> FilledPageSize() {
    return std::nullopt;
}

bool PlatformPacesFrames() {
    return false;
}

} // namespace Engine
