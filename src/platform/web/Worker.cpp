/*
 * Runs the work on the calling thread, finished before RunOnWorker returns.
 */
#include "platform/Worker.h"

namespace Engine {

void RunOnWorker(const std::function<void()>& work) {
    work();
}

bool WorkerThreadsAvailable() {
    return false;
}

} // namespace Engine
