#include "platform/MainThreadQueue.h"

#include <atomic>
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
    // Whether pending holds any: each frame asks, without the lock while nothing waits.
    std::atomic<bool> posted = false;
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
    q.posted.store(true, std::memory_order_release);
}

void MainThreadQueue::RunPending() {
    Queue& q = queue();
    if (!q.posted.load(std::memory_order_acquire)) return;
    {
        std::lock_guard lock(q.mutex);
        q.running.swap(q.pending);
        q.posted.store(false, std::memory_order_relaxed);
    }
    for (auto& work : q.running)
        work();
    q.running.clear();
}

void MainThreadQueue::Clear() {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    q.pending.clear();
    q.posted.store(false, std::memory_order_relaxed);
}

} // namespace Engine
