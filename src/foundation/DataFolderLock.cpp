#include "foundation/DataFolderLock.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/Application.h"

namespace Wenlo {

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& folder,
                                                     std::string& error) {
    std::filesystem::path file = folder / kFileName;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = "can't make the lock file " + file.string() + ": " +
                std::error_code(errno, std::generic_category()).message();
        return std::unique_ptr<DataFolderLock>(new DataFolderLock(-1));
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        int reason = errno;
        ::close(fd);
        if (reason == EWOULDBLOCK) {
            error = "another copy of the game is running on the data folder " + folder.string() +
                    "; close it first (or choose another folder with --data-dir)";
            return nullptr;
        }
        error = "can't lock " + file.string() + ": " +
                std::error_code(reason, std::generic_category()).message();
        return std::unique_ptr<DataFolderLock>(new DataFolderLock(-1));
    }
    error.clear();
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

std::unique_ptr<DataFolderLock> DataFolderLock::TakeForGame() {
    std::string error;
    std::unique_ptr<DataFolderLock> lock = Take(Engine::Application::persistentDataPath(), error);
    if (!error.empty()) std::fprintf(stderr, "purrmerge: %s\n", error.c_str());
    return lock;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

} // namespace Wenlo
