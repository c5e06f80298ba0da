/*
 * Delivers ad notifications in the order they were queued. On the web the caller of
 * WaitUntilDelivered runs them itself; elsewhere a worker thread takes them one by one, with the
 * queue and the busy flag guarded by one mutex.
 */
#include "platform/AdDeliveryThread.h"

namespace Engine {

#ifdef __EMSCRIPTEN__

AdDeliveryThread::AdDeliveryThread() = default;

AdDeliveryThread::~AdDeliveryThread() = default;

void AdDeliveryThread::Deliver(const AdNotification& notification) {
    queue_.push_back(notification);
}

void AdDeliveryThread::WaitUntilDelivered() {
    // What a delivery hands over is delivered in the same wait, as the thread would.
    while (!queue_.empty()) {
        AdNotification next = std::move(queue_.front());
        queue_.pop_front();
        next.Invoke();
    }
}

#else

AdDeliveryThread::AdDeliveryThread() : thread_([this](std::stop_token stop) { Run(stop); }) {}

AdDeliveryThread::~AdDeliveryThread() {
    {
        std::lock_guard lock(mutex_);
        // After a stop request the worker's wait still returns true while entries remain, so the
        // queue is emptied first; a delivery already running finishes before the join returns.
        queue_.clear();
    }
    thread_.request_stop();
    wake_.notify_all();
    thread_.join();
}

void AdDeliveryThread::Deliver(const AdNotification& notification) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(notification);
    }
    wake_.notify_one();
}

void AdDeliveryThread::WaitUntilDelivered() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the last notification is taken out before its listeners have
    // run.
    delivered_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void AdDeliveryThread::Run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !queue_.empty(); })) {
        AdNotification next = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        // Listeners run without the lock, so they can call Deliver themselves without a deadlock.
        lock.unlock();
        next.Invoke();
        lock.lock();
        busy_ = false;
        if (queue_.empty()) delivered_.notify_all();
    }
    busy_ = false;
    delivered_.notify_all();
}

#endif

} // namespace Engine
