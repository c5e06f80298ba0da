#pragma once

#include <functional>

namespace Engine {

// Runs work on the worker thread and waits for it. One thread serves the whole run (a thread
// started for each piece of work cost more than the work); work handed over from the worker
// itself runs in place. In the browser, where threads would need cross-origin isolation, it
// runs in place: the caller waits either way, so nothing changes.
void RunOnWorker(const std::function<void()>& work);

// False in the browser: a thread of one's own cannot start there, so such work runs in place.
bool WorkerThreadsAvailable();

} // namespace Engine
