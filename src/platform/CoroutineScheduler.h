#pragma once

#include <memory>
#include <vector>

#include "platform/Coroutine.h"

namespace Engine {

// Runs the timed sequences of one scene. Sequences are resumed in two places of the frame:
// after the per-frame step (seconds and next-frame waits) and at the end of the frame.
class CoroutineScheduler {
  public:
    CoroutineScheduler() = default;
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;
    ~CoroutineScheduler();

    CoroutineHandle Start(CoroutineHost& host, Coroutine coroutine);
    void Stop(CoroutineHandle handle);
    void StopAll(const CoroutineHost& host);

    void ResumeAfterUpdate();
    void ResumeEndOfFrame();
    // Drops finished entries; call once per frame, outside of any resume.
    void Compact();

    size_t running() const;

  private:
    struct Entry {
        Coroutine::Handle handle;
        CoroutineHost* host = nullptr;
        uint64_t id = 0;
        bool stopped = false;
        bool resuming = false;
        bool timed = false; // waits for seconds or the next frame (counted in timed_)
    };

    void Resume(size_t index);
    void Finish(Entry& entry);
    void SetTimed(Entry& entry, bool timed);

    std::vector<Entry> entries_;
    uint64_t nextId_ = 0;
    // Most frames have no sequence waiting for time to pass (the coin texts wait for the end
    // of the frame) and none that ended: these let the walks that would find nothing be left.
    size_t timed_ = 0;
    size_t finished_ = 0;
};

} // namespace Engine
