/*
 * Answers the window questions for the browser build, where the page gives the size and paces the
 * frames.
 */
#include "platform/WindowHost.h"

#include "platform/web/WebPage.h"

namespace Engine {

bool DisplayAvailable() {
    return true;
}

std::optional<glm::ivec2> FilledPageSize() {
    glm::vec2 page = Web::PageSize();
    // The casts drop the fraction, so a page 390.6 wide counts as 390.
    return glm::ivec2(static_cast<int>(page.x), static_cast<int>(page.y));
}

bool PlatformPacesFrames() {
    return true;
}

} // namespace Engine
