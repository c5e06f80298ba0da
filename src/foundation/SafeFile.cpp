#include "foundation/SafeFile.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "platform/Log.h"

namespace Wenlo {
namespace {

// Owns a POSIX file descriptor; Close reports the error that a plain destructor would lose.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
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

std::optional<std::string> SyncFolder(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid() || ::fsync(fd.get()) != 0) return Failure(path, "sync", folder);
    return std::nullopt;
}

} // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

std::optional<std::string> WriteTemporaryFile(const std::filesystem::path& path,
                                              std::string_view bytes) {
    std::filesystem::path temporary = TemporaryPathFor(path);
    FileDescriptor fd(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!fd.valid()) return Failure(path, "create", temporary);
    std::optional<std::string> error;
    if (!WriteAll(fd.get(), bytes))
        error = Failure(path, "write", temporary);
    else if (::fsync(fd.get()) != 0)
        error = Failure(path, "sync", temporary);
    else if (!fd.Close())
        error = Failure(path, "close", temporary);
    if (error) ::unlink(temporary.c_str());
    return error;
}

std::optional<std::string> ReplaceWithTemporaryFile(const std::filesystem::path& path) {
    std::filesystem::path temporary = TemporaryPathFor(path);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        std::string error = Failure(path, "rename", temporary);
        ::unlink(temporary.c_str());
        return error;
    }
    return SyncFolder(path);
}

std::optional<std::string> WriteFileAtomically(const std::filesystem::path& path,
                                               std::string_view bytes) {
    if (auto error = WriteTemporaryFile(path, bytes)) return error;
    return ReplaceWithTemporaryFile(path);
}

std::optional<std::filesystem::path> KeepDamagedCopy(const std::filesystem::path& path) {
    std::filesystem::path copy = path;
    copy += ".damaged";
    if (::rename(path.c_str(), copy.c_str()) != 0) {
        int error = errno;
        Engine::Debug::LogError("Can't keep the damaged file " + Quoted(path) + " as " +
                                Quoted(copy) + ": " + Reason(error));
        return std::nullopt;
    }
    return copy;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) return std::nullopt;
    std::string contents;
    char buffer[8192];
    while (true) {
        ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (count == 0) return contents;
        contents.append(buffer, static_cast<size_t>(count));
    }
}

} // namespace Wenlo
