#pragma once

#include <filesystem>

namespace Engine {

// How many times the output's pixels a screenshot asked at factor is made at: as asked on the
// desktop; in a page at most once, as its canvas is already at the screen's pixels and twice
// that costs a phone's page over 100 MB of memory, which WebAssembly never gives back.
int CaptureFactor(int factor);
// After a screenshot was written to path: a page offers it as a download, a desktop leaves it.
void CaptureWritten(const std::filesystem::path& path);

} // namespace Engine
