/*
 * Runs a work to its end before returning: in place under Emscripten, elsewhere on a thread
 * started for it.
 */
#include "platform/Worker.h"

#ifndef __EMSCRIPTEN__
#include <thread>
#endif

namespace Engine {

void RunOnWorker(const std::function<void()>& work) {
#ifdef __EMSCRIPTEN__
    work();
#else
    std::thread worker(work);
    worker.join();
#endif
}

bool WorkerThreadsAvailable() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return true;
#endif
}

} // namespace Engine
