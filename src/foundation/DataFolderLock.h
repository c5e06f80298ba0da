#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Wenlo {

// One game per data folder: an advisory lock (flock) on a file in the folder, held while this
// object lives. The system drops it when the process ends, also when it is killed, so a
// crash never leaves the folder locked. Anything else that writes the saved records (the
// game, tools) takes it first.
class DataFolderLock {
  public:
    static constexpr std::string_view kFileName = "purrmerge.lock";

    // The lock on folder, taken at once or not at all (it never waits); null, with one line
    // saying why in error, when another process holds it or it can't be taken at all (no
    // permission, a folder, a symlink or anything but a file in its place): running unlocked
    // would let two copies write the same records.
    static std::unique_ptr<DataFolderLock> Take(const std::filesystem::path& folder,
                                                std::string& error);
    // Take on the app's data folder; prints the error line to standard error.
    static std::unique_ptr<DataFolderLock> TakeForGame();

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool held() const { return fd_ >= 0; }

  private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

} // namespace Wenlo
