/*
 * Holds the started coroutines in one vector and owns their frames until they finish or are
 * stopped. Start runs the first step at once; later steps run from the two resume walks, according
 * to the wait each promise recorded. Finished entries stay as empty slots until Compact, so
 * indices remain valid while steps start or stop other sequences.
 */
#include "platform/CoroutineScheduler.h"

#include <algorithm>

#include "platform/Time.h"

namespace Engine {

CoroutineScheduler::~CoroutineScheduler() {
    for (Entry& entry : entries_)
        if (entry.handle) entry.handle.destroy();
}

// Ids begin at 1, so an empty handle matches no entry. An exception thrown in the first step
// reaches the caller from here.
CoroutineHandle CoroutineScheduler::Start(CoroutineHost& host, Coroutine coroutine) {
    Coroutine::Handle handle = coroutine.release();
    if (!handle) return {};
    entries_.push_back({handle, &host, ++nextId_});
    ++host.running;
    uint64_t id = entries_.back().id;
    Resume(entries_.size() - 1);
    return {id};
}

void CoroutineScheduler::Stop(CoroutineHandle handle) {
    for (Entry& entry : entries_) {
        if (entry.id != handle.id || !entry.handle) continue;
        entry.stopped = true;
        // A frame cannot be destroyed while its own code is running, so Resume finishes it once
        // the step suspends.
        if (!entry.resuming) Finish(entry);
        return;
    }
}

void CoroutineScheduler::StopAll(const CoroutineHost& host) {
    if (host.running == 0) return;
    for (Entry& entry : entries_) {
        if (entry.host != &host || !entry.handle) continue;
        entry.stopped = true;
        if (!entry.resuming) {
            Finish(entry);
            continue;
        }
        // A sequence that stops its own host is destroyed once it has suspended; by then the
        // host may be gone, so it is let go of now.
        --entry.host->running;
        // With no host here, Finish will not lower the running count a second time.
        entry.host = nullptr;
    }
}

void CoroutineScheduler::Resume(size_t index) {
    // The handle is copied out because the step may start sequences and move the entries.
    Coroutine::Handle handle = entries_[index].handle;
    entries_[index].resuming = true;
    SetTimed(entries_[index], false);
    handle.promise().wait = WaitKind::None;
    handle.resume();
    Entry& entry = entries_[index]; // the vector may have grown while the step ran
    entry.resuming = false;
    if (handle.done() || entry.stopped) {
        // The error lives in the promise, which Finish destroys with the frame, so it is taken out
        // first and thrown once the bookkeeping is done.
        std::exception_ptr error = handle.promise().error;
        Finish(entry);
        if (error) std::rethrow_exception(error);
        return;
    }
    const WaitKind wait = handle.promise().wait;
    SetTimed(entry, wait == WaitKind::Seconds || wait == WaitKind::NextFrame);
}

void CoroutineScheduler::Finish(Entry& entry) {
    SetTimed(entry, false);
    entry.handle.destroy();
    entry.handle = {};
    ++finished_;
    if (entry.host) --entry.host->running;
    entry.host = nullptr;
}

void CoroutineScheduler::SetTimed(Entry& entry, bool timed) {
    if (entry.timed == timed) return;
    entry.timed = timed;
    if (timed)
        ++timed_;
    else
        --timed_;
}

void CoroutineScheduler::ResumeAfterUpdate() {
    // Only a sequence waiting for seconds or the next frame can be due here.
    if (timed_ == 0) return;
    // Sequences started during the walk lie beyond this count; Start has already run their first
    // step.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = entries_[i];
        if (!entry.handle || entry.stopped || entry.resuming) continue;
        const auto& promise = entry.handle.promise();
        bool due =
            (promise.wait == WaitKind::Seconds && Time::timeAsDouble() >= promise.resumeAt) ||
            (promise.wait == WaitKind::NextFrame && Time::frameCount() > promise.afterFrame);
        if (due) Resume(i);
    }
}

void CoroutineScheduler::ResumeEndOfFrame() {
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = entries_[i];
        if (!entry.handle || entry.stopped || entry.resuming) continue;
        if (entry.handle.promise().wait == WaitKind::EndOfFrame) Resume(i);
    }
}

// Erasing shifts the later entries, which would break the indices that Resume and the walks hold.
void CoroutineScheduler::Compact() {
    if (finished_ == 0) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
    finished_ = 0;
}

size_t CoroutineScheduler::running() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.handle; }));
}

} // namespace Engine
