/*
 * Outside the browser build, renames in one kernel step that itself refuses a taken target; inside
 * it, fails at once.
 */
#include "platform/RenameNoReplace.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>

namespace Engine {

int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef __EMSCRIPTEN__
    (void)from;
    (void)to;
    errno = ENOSYS;
    return -1;
#else
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
#endif
}

} // namespace Engine
