#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Color.h"

namespace Engine {

// A local notification: shown by the system after a delay, while the app is away.
struct Notification {
    int64_t delaySeconds = 0;
    std::string title;
    std::string message;
    Color smallIconColor = Colors::white;
    int smallIcon = 0; // 0: the scheduler's bell
};

// The system's local-notification scheduler. Backends provide one; game code reaches it
// through current().
class NotificationScheduler {
  public:
    virtual ~NotificationScheduler() = default;
    // Returns the notification's number.
    virtual int Schedule(const Notification& notification) = 0;
    // Removes every notification of the app, pending or shown.
    virtual void CancelAll() = 0;

    static NotificationScheduler* current() { return current_; }
    static void SetCurrent(NotificationScheduler* scheduler) { current_ = scheduler; }

  private:
    static inline NotificationScheduler* current_ = nullptr;
};

// Keeps scheduled notifications until they are due on the device clock; a backend without a
// system scheduler shows them itself.
class PendingNotifications : public NotificationScheduler {
  public:
    struct Pending {
        Notification notification;
        int64_t dueAt = 0; // Clock::Seconds()
        int number = 0;
    };

    int Schedule(const Notification& notification) override;
    void CancelAll() override { pending_.clear(); }

    const std::vector<Pending>& pending() const { return pending_; }
    // Removes and returns those due at the clock's moment.
    std::vector<Notification> TakeDue();

  private:
    std::vector<Pending> pending_;
    int lastNumber_ = 0;
};

} // namespace Engine
