/*
 * Renames in one step, failing with -1 and EEXIST in errno where the target exists.
 */
#include "platform/RenameNoReplace.h"

#include <cstdio>

#include <fcntl.h>

namespace Engine {

int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
}

} // namespace Engine
