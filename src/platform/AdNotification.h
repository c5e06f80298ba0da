#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/Event.h"

namespace Engine {

// One notification of an ad (loaded, closed, rewarded). Subscribed on the main thread,
// delivered from the ad service's own thread, so the list is guarded. Copies share one list:
// the service keeps a copy to deliver to after the ad itself is gone.
class AdNotification {
  public:
    uint64_t Add(std::function<void()> listener) {
        std::lock_guard lock(shared_->mutex);
        return shared_->listeners.Add(std::move(listener));
    }
    void Remove(uint64_t id) {
        std::lock_guard lock(shared_->mutex);
        shared_->listeners.Remove(id);
    }
    void Invoke() const {
        std::shared_ptr<const Event<void()>::List> snapshot;
        {
            std::lock_guard lock(shared_->mutex);
            snapshot = shared_->listeners.Snapshot();
        }
        for (const auto& listener : *snapshot)
            listener.call();
    }
    size_t size() const {
        std::lock_guard lock(shared_->mutex);
        return shared_->listeners.size();
    }

  private:
    struct Shared {
        mutable std::mutex mutex;
        Event<void()> listeners;
    };
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

} // namespace Engine
