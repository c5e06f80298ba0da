/*
 * Returns the capture factor unchanged and does nothing about a written capture.
 */
#include "platform/CapturedScreens.h"

namespace Engine {

int CaptureFactor(int factor) {
    return factor;
}

void CaptureWritten(const std::filesystem::path&) {}

} // namespace Engine
