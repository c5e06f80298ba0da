#pragma once

#include <memory>

#include "platform/AdNotification.h"

namespace Engine {

// The sample ad service's own thread: notifications are delivered from here, as a phone's ad
// SDK delivers them from its own. A page has no threads: there the waiting caller delivers.
class AdDeliveryThread {
  public:
    AdDeliveryThread();
    // Drops what was not delivered yet and joins the thread.
    ~AdDeliveryThread();
    AdDeliveryThread(const AdDeliveryThread&) = delete;
    AdDeliveryThread& operator=(const AdDeliveryThread&) = delete;

    void Deliver(const AdNotification& notification);
    // Blocks until everything handed over so far has been delivered: a frame then sees
    // exactly the notifications of the frames before it, which keeps runs repeatable.
    void WaitUntilDelivered();

  private:
    // The platform's way of delivering (desktop/ and web/).
    struct Delivery;
    std::unique_ptr<Delivery> delivery_;
};

} // namespace Engine
