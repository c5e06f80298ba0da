#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Wenlo {

// Copies of saved files that the game could not use as they were, kept beside them as
// NAME.damaged-YYYYMMDD-HHMMSS (device clock; "-2", "-3" … when that name is taken). They never
// replace each other; the newest kKeptCopies of a file stay. Each is readable and writable by
// the owner of the folder, so the player can put it back.
inline constexpr size_t kKeptCopies = 5;

// Moves the damaged file at path aside; nullopt, with the reason, when it can't be moved.
struct KeptCopy {
    std::optional<std::filesystem::path> path;
    std::string error; // when path is empty
};
KeptCopy KeepDamagedFile(const std::filesystem::path& path);

// Keeps bytes, the file at path as it was read, beside it; the file itself stays.
KeptCopy KeepCopyAsItWas(const std::filesystem::path& path, std::string_view bytes);

} // namespace Wenlo
