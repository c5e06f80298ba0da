#include "platform/MainThreadQueue.h"

#include <mutex>
#include <vector>

#include "platform/Statics.h"

namespace Engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
    // Swapped with pending each frame, so both keep their capacity and a steady frame
    // allocates nothing.
    std::vector<std::function<void()>> running;
};

Queue& queue() {
    static Queue instance;
    return instance;
}

} // namespace

ENGINE_ON_RESET(ForgetPostedWork) {
    MainThreadQueue::Clear();
}

void MainThreadQueue::Post(std::function<void()> work) {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    q.pending.push_back(std::move(work));
}

void MainThreadQueue::RunPending() {
    Queue& q = queue();
    {
        std::lock_guard lock(q.mutex);
        if (q.pending.empty()) return;
        q.running.swap(q.pending);
    }
    for (auto& work : q.running)
        work();
    q.running.clear();
}

void MainThreadQueue::Clear() {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    q.pending.clear();
}

} // namespace Engine
