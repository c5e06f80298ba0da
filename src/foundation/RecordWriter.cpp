/*
 * Writes record files on a background thread and collects the outcomes. Queue and QueueSet put
 * files into waiting_, Run takes them all as one set, and TakeOutcomes hands the results to the
 * caller. mutex_ guards the lists and flags, but is released during the background write. One
 * condition variable serves both Run and Wait, hence notify_all throughout.
 */
#include "foundation/RecordWriter.h"

#include <algorithm>

#include "foundation/SafeFile.h"
#include "platform/Statics.h"
#include "platform/Worker.h"

namespace Wenlo {

RecordWriter& RecordWriter::shared() {
    static RecordWriter writer;
    return writer;
}

// A new game starts once everything of the last one is on the disk; its outcomes are its own.
ENGINE_ON_RESET(FinishEarlierWrites) {
    RecordWriter& writer = RecordWriter::shared();
    // Must come before TakeOutcomes, or a write still under way could report into the new game.
    writer.Wait();
    std::vector<RecordWriter::Outcome> dropped;
    writer.TakeOutcomes(dropped);
}

RecordWriter::~RecordWriter() {
    {
        // Setting the flag under the lock keeps Run from missing it between testing its condition
        // and going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // Run returns only when nothing is waiting, so this also finishes the queued writes. The
    // thread does not exist if nothing was ever handed to it.
    if (thread_.joinable()) thread_.join();
}

void RecordWriter::Queue(const std::filesystem::path& path, std::string bytes) {
    std::vector<SavedFile> files;
    files.push_back({path, std::move(bytes)});
    QueueSet(std::move(files));
}

void RecordWriter::QueueSet(std::vector<SavedFile> files) {
    if (files.empty()) return;
    if (!Engine::WorkerThreadsAvailable()) {
        // Written at once; the outcome is reported the same way.
        std::optional<std::string> error = WriteAsOneSet(files);
        std::lock_guard lock(mutex_);
        outcomes_.push_back(
            {files.empty() ? std::filesystem::path() : files[0].path, std::move(error)});
        hasOutcomes_.store(true, std::memory_order_release);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        for (SavedFile& file : files)
            AddWaiting(std::move(file));
        // The thread starts with the first set and is then kept for later ones.
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    changed_.notify_all();
}

void RecordWriter::AddWaiting(SavedFile file) {
    // The caller must hold mutex_. Newer bytes take the place of the older ones: with A and B
    // waiting, a new A leaves the order A, B.
    auto same = std::find_if(waiting_.begin(), waiting_.end(),
                             [&](const SavedFile& waiting) { return waiting.path == file.path; });
    if (same != waiting_.end())
        same->bytes = std::move(file.bytes);
    else
        waiting_.push_back(std::move(file));
}

void RecordWriter::Wait() {
    std::unique_lock lock(mutex_);
    // writing_ is needed as well, because Run empties waiting_ before it starts to write.
    changed_.wait(lock, [this] { return waiting_.empty() && !writing_; });
}

void RecordWriter::TakeOutcomes(std::vector<Outcome>& into) {
    if (!hasOutcomes_.load(std::memory_order_acquire)) return;
    std::lock_guard lock(mutex_);
    for (Outcome& outcome : outcomes_)
        into.push_back(std::move(outcome));
    outcomes_.clear();
    // Cleared under mutex_, under which it is also set, so no outcome added meanwhile can be
    // hidden.
    hasOutcomes_.store(false, std::memory_order_relaxed);
}

void RecordWriter::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        // Tested in place of stopping_, so that files queued before the shutdown are still
        // written.
        if (waiting_.empty()) return; // stopping, with nothing left to write
        // Everything waiting goes as one set: files queued apart are of saves after each other.
        std::vector<SavedFile> files = std::move(waiting_);
        // A moved-from vector has no guaranteed contents; this makes it surely empty.
        waiting_.clear();
        writing_ = true;
        // Lets other threads queue files while the disk is busy.
        lock.unlock();
        std::optional<std::string> error = WriteAsOneSet(files);
        lock.lock();
        writing_ = false;
        // The whole set yields one outcome, under the path of its first file.
        outcomes_.push_back({std::move(files[0].path), std::move(error)});
        hasOutcomes_.store(true, std::memory_order_release);
        changed_.notify_all();
    }
}

} // namespace Wenlo
