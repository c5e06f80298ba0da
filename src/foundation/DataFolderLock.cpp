/*
 * Opens or creates the lock file in the data folder, takes an exclusive flock on it without
 * waiting, and hands the open descriptor to an object whose destructor closes it. Each failure
 * ends in null and one line of text, which TakeForGame prints to standard error. The lock lasts
 * only while the descriptor is open, so the caller must keep the returned object for as long as it
 * uses the folder.
 */
#include "foundation/DataFolderLock.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Application.h"

namespace Wenlo {

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& folder,
                                                     std::string& error) {
    std::filesystem::path file = folder / kFileName;
    auto refuse = [&](const std::string& why) {
        error = "can't take the lock " + file.string() + " (" + why +
                "); the game runs only with it: fix or remove it, or choose another folder with "
                "--data-dir";
        return nullptr;
    };
    auto reason = [](int code) { return std::error_code(code, std::generic_category()).message(); };
    // Non-blocking, so that a FIFO in its place cannot hold the start.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY,
                    0600);
    if (fd < 0) return refuse(reason(errno));
    struct stat status {};
    // Checked on the open descriptor and not on the path, so the file examined is the very one
    // locked below.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return refuse("it is not a regular file");
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Saved first, since close may overwrite errno.
        int code = errno;
        ::close(fd);
        if (code == EWOULDBLOCK) {
            error = "another copy of the game is running on the data folder " + folder.string() +
                    "; close it first (or choose another folder with --data-dir)";
            return nullptr;
        }
        return refuse(reason(code));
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
    // Closing releases the lock; the file stays for the next start.
    if (fd_ >= 0) ::close(fd_);
}

} // namespace Wenlo
