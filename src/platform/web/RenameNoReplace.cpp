#include "platform/RenameNoReplace.h"

#include <cerrno>

namespace Engine {

// The browser's file system has no such call: the caller checks first.
int RenameNoReplace(const std::filesystem::path&, const std::filesystem::path&) {
    errno = ENOSYS;
    return -1;
}

} // namespace Engine
