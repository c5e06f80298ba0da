/*
 * Invokes ad notifications on a thread of their own, one at a time and in the order given. Deliver
 * queues them under the mutex and wakes Run, which signals WaitUntilDelivered once the queue is
 * empty and nothing is being invoked.
 */
#include "platform/AdDeliveryThread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Engine {

struct AdDeliveryThread::Delivery {
    void Run(std::stop_token stop);

    std::deque<AdNotification> queue;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::condition_variable delivered;
    // True while a notification is being invoked: it has left the queue by then, so an empty queue
    // alone does not mean all is delivered.
    bool busy = false;
    // Started by the first notification: a run that delivers none (a start to its first frame)
    // starts no thread.
    std::jthread thread;
};

AdDeliveryThread::AdDeliveryThread() : delivery_(std::make_unique<Delivery>()) {}

AdDeliveryThread::~AdDeliveryThread() {
    {
        // Run's wait succeeds while the queue holds something, even after a stop request, so
        // clearing it lets the loop end. A notification already being invoked is finished before
        // join returns.
        std::lock_guard lock(delivery_->mutex);
        delivery_->queue.clear();
    }
    if (!delivery_->thread.joinable()) return;
    delivery_->thread.request_stop();
    delivery_->wake.notify_all();
    delivery_->thread.join();
}

void AdDeliveryThread::Deliver(const AdNotification& notification) {
    {
        std::lock_guard lock(delivery_->mutex);
        delivery_->queue.push_back(notification);
        if (!delivery_->thread.joinable())
            delivery_->thread =
                std::jthread([d = delivery_.get()](std::stop_token stop) { d->Run(stop); });
    }
    delivery_->wake.notify_one();
}

void AdDeliveryThread::WaitUntilDelivered() {
    Delivery& d = *delivery_;
    std::unique_lock lock(d.mutex);
    d.delivered.wait(lock, [&d] { return d.queue.empty() && !d.busy; });
}

void AdDeliveryThread::Delivery::Run(std::stop_token stop) {
    std::unique_lock lock(mutex);
    while (wake.wait(lock, stop, [this] { return !queue.empty(); })) {
        AdNotification next = std::move(queue.front());
        queue.pop_front();
        busy = true;
        lock.unlock();
        // Invoked without the mutex, so a notification may itself call Deliver.
        next.Invoke();
        lock.lock();
        busy = false;
        if (queue.empty()) delivered.notify_all();
    }
    busy = false;
    delivered.notify_all();
}

} // namespace Engine
