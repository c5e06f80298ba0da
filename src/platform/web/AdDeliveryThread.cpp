#include "platform/AdDeliveryThread.h"

#include <deque>

namespace Engine {

struct AdDeliveryThread::Delivery {
    std::deque<AdNotification> queue;
};

AdDeliveryThread::AdDeliveryThread() : delivery_(std::make_unique<Delivery>()) {}

AdDeliveryThread::~AdDeliveryThread() = default;

void AdDeliveryThread::Deliver(const AdNotification& notification) {
    delivery_->queue.push_back(notification);
}

void AdDeliveryThread::WaitUntilDelivered() {
    // What a delivery hands over is delivered in the same wait, as the thread would.
    std::deque<AdNotification>& queue = delivery_->queue;
    while (!queue.empty()) {
        AdNotification next = std::move(queue.front());
        queue.pop_front();
        next.Invoke();
    }
}

} // namespace Engine
