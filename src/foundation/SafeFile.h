#pragma once

#include <cstdint>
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

// Whether writes wait for the disk (fsync of the file and its folder); on by default. Off only
// for files nobody keeps, such as a throw-away folder's, where the syncs were most of the cost.
void SetDiskSyncs(bool on);
bool diskSyncs();

// The temporary names a write of path takes, in the same folder so that the rename cannot
// cross file systems: path + ".tmp", or path + ".tmp2" while something that is not the game's
// to remove (a folder with files in it) stands at the first; that is said once a run.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);
std::filesystem::path SpareTemporaryPathFor(const std::filesystem::path& path);

// Writes bytes to a fresh temporary file for path (its name in temporary) and syncs them to
// the disk; removes it on failure.
std::optional<std::string> WriteTemporaryFile(const std::filesystem::path& path,
                                              std::string_view bytes,
                                              std::filesystem::path& temporary);

// Renames the temporary file over path and syncs the folder; removes it on failure.
std::optional<std::string> ReplaceWithTemporaryFile(const std::filesystem::path& path,
                                                    const std::filesystem::path& temporary);

// Syncs the folder that holds path, so that renames and removals in it last.
std::optional<std::string> SyncFolderOf(const std::filesystem::path& path);

// Tells one version of a file from another without reading it: which file it is (a rename over
// it makes another), its size and when it was last changed.
struct FileStamp {
    uint64_t device = 0, inode = 0, size = 0;
    int64_t modifiedSeconds = 0, modifiedNanoseconds = 0;
    int64_t changedSeconds = 0, changedNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at path, or nullopt when there is none.
std::optional<FileStamp> StampOf(const std::filesystem::path& path);

// The whole file, or nullopt when it can't be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// A saved file read with care: only a regular file is opened (a FIFO would hang, a device could
// give bytes without end), and nothing larger than a limit is taken into memory.
struct SavedFileRead {
    enum class Result {
        Read,       // bytes hold the whole file
        Missing,    // nothing at the path
        Unreadable, // it is there but can't be opened or read, or it is not a regular file
        TooLarge,   // a regular file larger than the limit; not read
    };
    Result result = Result::Missing;
    std::string bytes;
    std::string reason; // why it is unreadable or too large
    FileStamp stamp;    // of the file that was read
};

SavedFileRead ReadSavedFile(const std::filesystem::path& path, size_t limit);

} // namespace Wenlo
