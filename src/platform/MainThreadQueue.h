#pragma once

#include <functional>

namespace Engine {

// Work handed over from other threads (ad notifications, later services) to run on the main
// thread at the start of the next frame, in the order it was posted.
class MainThreadQueue {
  public:
    // Any thread.
    static void Post(std::function<void()> work);
    // Main thread: runs what was posted before this call; work posted while it runs waits
    // for the next frame.
    static void RunPending();
    // Main thread: drops whatever waits (a new game must not run an earlier game's work).
    static void Clear();
};

} // namespace Engine
