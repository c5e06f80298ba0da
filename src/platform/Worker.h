#pragma once

#include <functional>

namespace Engine {

// Runs work on the worker thread and waits for it, one work at a time. One thread serves the
// whole run (a thread started for each piece of work cost more than the work); work handed over
// from a work runs in place, and so does the main thread's, which would only wait. In the
// browser, where threads would need cross-origin isolation, every work runs in place: the
// caller waits either way, so nothing changes.
void RunOnWorker(const std::function<void()>& work);

// False in the browser: a thread of one's own cannot start there, so such work runs in place.
bool WorkerThreadsAvailable();

} // namespace Engine
