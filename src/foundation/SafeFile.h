#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Wenlo {

// Replaces the file at path with bytes so that a crash or power loss at any moment leaves
// either the old or the new contents. On failure the old file is untouched, no temporary file
// is left, and the message names the path and the reason. Same as WriteTemporaryFile followed
// by ReplaceWithTemporaryFile.
std::optional<std::string> WriteFileAtomically(const std::filesystem::path& path,
                                               std::string_view bytes);

// path + ".tmp", in the same folder so that the rename cannot cross file systems.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

// Writes bytes to TemporaryPathFor(path) and syncs them to the disk; removes it on failure.
std::optional<std::string> WriteTemporaryFile(const std::filesystem::path& path,
                                              std::string_view bytes);

// Renames the temporary file over path and syncs the folder; removes it on failure.
std::optional<std::string> ReplaceWithTemporaryFile(const std::filesystem::path& path);

// Moves a damaged file aside to path + ".damaged" (replacing an older one) and returns that
// name; nullopt, with a logged error, when it can't be moved.
std::optional<std::filesystem::path> KeepDamagedCopy(const std::filesystem::path& path);

// The whole file, or nullopt when it can't be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

} // namespace Wenlo
