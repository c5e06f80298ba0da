#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "foundation/SavedSet.h"

namespace Wenlo {

// Writes record files on a thread of its own, so that the frame never waits for the disk. It
// only gets finished bytes (made on the main thread) and never logs: what became of each
// write is collected for the main thread to report.
class RecordWriter {
  public:
    struct Outcome {
        std::filesystem::path path;
        std::optional<std::string> error; // empty when the file was written
    };

    static RecordWriter& shared();

    RecordWriter() = default;
    ~RecordWriter();
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    // Writes bytes to path atomically, soon. A write of the same path still waiting is dropped:
    // these bytes are newer.
    void Queue(const std::filesystem::path& path, std::string bytes);
    // Writes files as one set (SavedSet.h), soon; with whatever else waits, as one set too.
    void QueueSet(std::vector<SavedFile> files);
    // Returns once nothing is waiting or being written.
    void Wait();
    // The outcomes since the last call, oldest first.
    void TakeOutcomes(std::vector<Outcome>& into);

  private:
    void Run();
    void AddWaiting(SavedFile file);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<SavedFile> waiting_;
    std::vector<Outcome> outcomes_;
    // Whether outcomes_ holds any: each frame asks, without the lock while there are none.
    std::atomic<bool> hasOutcomes_ = false;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace Wenlo
