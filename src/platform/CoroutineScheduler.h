#pragma once

#include <memory>
#include <vector>

#include "platform/Coroutine.h"

namespace Engine {

class Component;

// Runs the timed sequences of one scene. Sequences are resumed in two places of the frame:
// after the per-frame step (seconds and next-frame waits) and at the end of the frame.
class CoroutineScheduler {
  public:
    CoroutineScheduler() = default;
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;
    ~CoroutineScheduler();

    CoroutineHandle Start(Component& host, Coroutine coroutine);
    void Stop(CoroutineHandle handle);
    void StopAll(const Component& host);

    void ResumeAfterUpdate();
    void ResumeEndOfFrame();
    // Drops finished entries; call once per frame, outside of any resume.
    void Compact();

    size_t running() const;

  private:
    struct Entry {
        Coroutine::Handle handle;
        Component* host = nullptr;
        uint64_t id = 0;
        bool stopped = false;
        bool resuming = false;
    };

    void Resume(size_t index);
    void Finish(Entry& entry);

    std::vector<Entry> entries_;
    uint64_t nextId_ = 0;
};

} // namespace Engine
