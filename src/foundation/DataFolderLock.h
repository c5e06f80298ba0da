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

    // The lock on folder, taken at once or not at all (it never waits); null when another
    // process holds it, with one line saying so in error. When the lock file can't be made
    // (a read-only folder) nothing can be saved there anyway: the lock holds nothing and
    // error says why.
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
