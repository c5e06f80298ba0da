/*
 * Caps a capture's factor at 1 and turns the written file into a download, which removes it from
 * path.
 */
#include "platform/CapturedScreens.h"

#include <algorithm>

#include "platform/web/WebPage.h"

namespace Engine {

int CaptureFactor(int factor) {
    return std::min(factor, 1);
}

void CaptureWritten(const std::filesystem::path& path) {
    Web::OfferDownload(path);
}

} // namespace Engine
