/*
 * Replaces files by way of a temporary in the same folder, and reads files back after checking
 * what was opened. A write clears a temporary name, creates the file there, writes, syncs and
 * closes it, then renames it over the target and syncs the folder. Errors travel back as an
 * optional text, empty on success, which Failure builds from errno, so it has to run before any
 * cleanup call. ReadWholeFile answers a failure with nullopt alone, while ReadSavedFile says why
 * and stamps what it read. The sync switch and the list of folders already told of are shared by
 * the whole process.
 */
#include "foundation/SafeFile.h"

#include <atomic>
#include <cerrno>
#include <mutex>
#include <set>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/Statics.h"

namespace Wenlo {
namespace {

// Owns a POSIX file descriptor; Close reports the error that a plain destructor would lose.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time, by then perhaps another file's number.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // fd_ becomes -1 before the close, so the destructor leaves it alone even when the close
    // fails.
    bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

  private:
    int fd_;
};

std::string Quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

std::string Reason(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// Reads errno first, so call it straight after the failing call.
std::string Failure(const std::filesystem::path& path, std::string_view step,
                    const std::filesystem::path& subject) {
    int error = errno;
    return "Can't write " + Quoted(path) + ": " + std::string(step) + " of " + Quoted(subject) +
           " failed: " + Reason(error);
}

// One write may take only part of the bytes: if it takes 4 of 10, remove_prefix leaves 6 for the
// next turn. An interrupted call took nothing and is repeated; on other errors errno is left for
// the caller's Failure. Empty input succeeds without a call.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Atomic, so that a switch on one thread may meet a write on another without a data race.
std::atomic<bool> syncs{true};

} // namespace

std::optional<std::string> SyncFolderOf(const std::filesystem::path& path) {
    if (!diskSyncs()) return std::nullopt;
    std::filesystem::path folder = path.parent_path();
    // A bare name such as "save.json" has an empty parent, which open would refuse; its folder is
    // the working one.
    if (folder.empty()) folder = ".";
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid() || ::fsync(fd.get()) != 0) return Failure(path, "sync", folder);
    return std::nullopt;
}

namespace {

// Whatever a crash or someone else left at the temporary name goes first: a file, a symlink
// (removed, not what it points to), a FIFO or an empty folder. False with errno set when it
// stays.
bool RemoveLeftover(const std::filesystem::path& temporary) {
    struct stat status {};
    // A failed lstat counts as nothing in the way. If something stands there after all, O_EXCL in
    // WriteTemporaryFile makes the create fail rather than write into it.
    if (::lstat(temporary.c_str(), &status) != 0) return true;
    // A folder only when empty: what someone put in one is not the game's to delete.
    return (S_ISDIR(status.st_mode) ? ::rmdir(temporary.c_str()) : ::unlink(temporary.c_str())) ==
           0;
}

// The folders in the way that this run has told of: a save that keeps meeting one says so once.
struct FoldersInTheWay {
    std::mutex mutex;
    std::set<std::filesystem::path> told;
};

FoldersInTheWay& InTheWay() {
    static FoldersInTheWay folders;
    return folders;
}

void TellFolderInTheWay(const std::filesystem::path& temporary,
                        const std::filesystem::path& spare) {
    FoldersInTheWay& folders = InTheWay();
    {
        std::lock_guard lock(folders.mutex);
        // insert reports false for a path already in the set, so a repeated meeting ends here. The
        // lock covers only the set and is released before the warning is logged.
        if (!folders.told.insert(temporary).second) return;
    }
    Engine::Debug::LogWarning("A folder with files in it stands at " + Quoted(temporary) +
                              ", where the game writes a save before it renames it into place; "
                              "it is not the game's to delete, so the save goes through " +
                              Quoted(spare) + " instead. Move the folder away to stop this.");
}

// Takes a temporary name for path: its leftover removed, or the spare name when a folder with
// files in it stands there.
std::optional<std::string> TakeTemporaryName(const std::filesystem::path& path,
                                             std::filesystem::path& temporary) {
    temporary = TemporaryPathFor(path);
    const std::filesystem::path spare = SpareTemporaryPathFor(path);
    if (RemoveLeftover(temporary)) {
        // A spare left by an earlier run goes too, if it can.
        (void)RemoveLeftover(spare);
        return std::nullopt;
    }
    // rmdir may report a folder with files in it by either code. Only that case moves on to the
    // spare name; another error, such as a missing permission, ends the write.
    if (errno != ENOTEMPTY && errno != EEXIST)
        return Failure(path, "removing the leftover", temporary);
    TellFolderInTheWay(temporary, spare);
    // Set before the second removal, so that both a success and the failure message refer to the
    // spare name.
    temporary = spare;
    if (RemoveLeftover(temporary)) return std::nullopt;
    return Failure(path, "removing the leftover", temporary);
}

} // namespace

// After a reset the same folder is told of again.
ENGINE_ON_RESET(ForgetFoldersInTheWay) {
    std::lock_guard lock(InTheWay().mutex);
    InTheWay().told.clear();
}

void SetDiskSyncs(bool on) {
    syncs = on;
}

bool diskSyncs() {
    return syncs;
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    // Appends to the name itself: "a/save.json" becomes "a/save.json.tmp", where /= would have
    // made a path below it.
    temporary += ".tmp";
    return temporary;
}

std::filesystem::path SpareTemporaryPathFor(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".tmp2";
    return temporary;
}

std::optional<std::string> WriteTemporaryFile(const std::filesystem::path& path,
                                              std::string_view bytes,
                                              std::filesystem::path& temporary) {
    if (auto error = TakeTemporaryName(path, temporary)) return error;
    // Made fresh: never written through a symlink planted there, nor into a FIFO.
    FileDescriptor fd(::open(temporary.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                             S_IRUSR | S_IWUSR));
    // Nothing is unlinked here, because this call created no file.
    if (!fd.valid()) return Failure(path, "create", temporary);
    std::optional<std::string> error;
    // The steps run in this order and the first failure ends the chain, so its errno is the one
    // reported. The sync needs the descriptor still open, and the close is checked because a write
    // error can surface as late as that.
    if (!WriteAll(fd.get(), bytes))
        error = Failure(path, "write", temporary);
    else if (diskSyncs() && ::fsync(fd.get()) != 0)
        error = Failure(path, "sync", temporary);
    else if (!fd.Close())
        error = Failure(path, "close", temporary);
    // Comes after the message is built, since unlink may overwrite errno.
    if (error) ::unlink(temporary.c_str());
    return error;
}

std::optional<std::string> ReplaceWithTemporaryFile(const std::filesystem::path& path,
                                                    const std::filesystem::path& temporary) {
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        // The message is taken first, while errno still belongs to the rename.
        std::string error = Failure(path, "rename", temporary);
        ::unlink(temporary.c_str());
        return error;
    }
    return SyncFolderOf(path);
}

std::optional<std::string> WriteFileAtomically(const std::filesystem::path& path,
                                               std::string_view bytes) {
    std::filesystem::path temporary;
    if (auto error = WriteTemporaryFile(path, bytes, temporary)) return error;
    return ReplaceWithTemporaryFile(path, temporary);
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    // Non-blocking and regular files only: a FIFO or a device would hold the reader.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.valid()) return std::nullopt;
    struct stat status {};
    // Looks at the open descriptor, not the path, so the file checked is the very one read below.
    if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    std::string contents;
    char buffer[8192];
    while (true) {
        ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        // Only a count of 0 is the end; a short read is not. A file of 20000 bytes may come as
        // 8192, 8192 and 3616, then 0.
        if (count == 0) return contents;
        contents.append(buffer, static_cast<size_t>(count));
    }
}

} // namespace Wenlo

namespace Wenlo {

namespace {

// The values follow the order in which FileStamp declares its fields; neighbours share a type, so
// a swap would compile unnoticed.
FileStamp StampFrom(const struct stat& status) {
    return {
        static_cast<uint64_t>(status.st_dev),         static_cast<uint64_t>(status.st_ino),
        static_cast<uint64_t>(status.st_size),        static_cast<int64_t>(status.st_mtim.tv_sec),
        static_cast<int64_t>(status.st_mtim.tv_nsec), static_cast<int64_t>(status.st_ctim.tv_sec),
        static_cast<int64_t>(status.st_ctim.tv_nsec)};
}

} // namespace

std::optional<FileStamp> StampOf(const std::filesystem::path& path) {
    struct stat status {};
    // Follows symlinks, so the stamp is that of the file a link points to.
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return StampFrom(status);
}

SavedFileRead ReadSavedFile(const std::filesystem::path& path, size_t limit) {
    using Result = SavedFileRead::Result;
    // A failed result carries no bytes and an empty stamp, so what was read before the failure is
    // dropped.
    auto fail = [](Result result, std::string reason) {
        return SavedFileRead{result, "", std::move(reason), {}};
    };
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        int error = errno;
        // Only ENOENT means there is no saved file. Other errors, such as a folder that may not be
        // searched, are Unreadable, so a caller does not take a file it can't reach for an absent
        // one.
        if (error == ENOENT) return {Result::Missing, "", "", {}};
        return fail(Result::Unreadable, Reason(error));
    }
    if (!S_ISREG(status.st_mode)) return fail(Result::Unreadable, "it is not a regular file");
    // Non-blocking, in case a FIFO takes the file's place between the two looks.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.valid()) return fail(Result::Unreadable, Reason(errno));
    // Replaces the first look, since the path may have come to name another file before the open.
    // Type, size and stamp from here on belong to the file being read.
    if (::fstat(fd.get(), &status) != 0) return fail(Result::Unreadable, Reason(errno));
    if (!S_ISREG(status.st_mode)) return fail(Result::Unreadable, "it is not a regular file");
    // A size equal to the limit is accepted: with a limit of 65536, a file of 65536 bytes is read
    // and one of 65537 is refused.
    if (static_cast<uint64_t>(status.st_size) > limit)
        return fail(Result::TooLarge, "it has " + std::to_string(status.st_size) +
                                          " bytes, more than a saved record can have (" +
                                          std::to_string(limit) + ")");
    // The stamp is taken before the first read, so a change made during the reading can show as a
    // difference from a later StampOf.
    SavedFileRead read{Result::Read, "", "", StampFrom(status)};
    char buffer[8192];
    while (true) {
        ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            return fail(Result::Unreadable, Reason(errno));
        }
        if (count == 0) return read;
        read.bytes.append(buffer, static_cast<size_t>(count));
        // The size seen earlier is no promise, so the limit is checked again after each block;
        // bytes can pass it by one buffer at most.
        if (read.bytes.size() > limit)
            return fail(Result::TooLarge,
                        "it grew beyond " + std::to_string(limit) + " bytes while it was read");
    }
}

} // namespace Wenlo
