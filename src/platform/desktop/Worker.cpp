#include "platform/Worker.h"

#include <thread>

namespace Engine {

void RunOnWorker(const std::function<void()>& work) {
    std::thread worker(work);
    worker.join();
}

bool WorkerThreadsAvailable() {
    return true;
}

} // namespace Engine
