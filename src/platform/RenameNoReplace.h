#pragma once

#include <filesystem>

namespace Engine {

// Renames from to to unless to exists: 0, else -1 with errno (EEXIST when to is taken). Where
// the system has no such call (the browser) errno is ENOSYS, and the caller checks first.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace Engine
