#pragma once

#include <sys/types.h>

#include <vector>

#include "platform/LocalNotifications.h"

namespace Engine {

// The desktop has no scheduler for an app that is not running, so the window keeps the
// pending reminders and shows those that fall due while it is minimised: through the
// desktop's notify-send when there is one, always in the log.
class DesktopNotifications {
  public:
    DesktopNotifications() = default;
    ~DesktopNotifications();
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    PendingNotifications& scheduler() { return pending_; }
    // Called every frame while the window is away.
    void ShowDue();

  private:
    void Show(const Notification& notification);
    void Reap();

    PendingNotifications pending_;
    std::vector<pid_t> running_; // notify-send processes not yet waited for
};

} // namespace Engine
