/*
 * Turns each delay into a due time when scheduled; TakeDue later removes and hands out what has
 * come due.
 */
#include "platform/LocalNotifications.h"

#include <algorithm>

#include "platform/Clock.h"

namespace Engine {

int PendingNotifications::Schedule(const Notification& notification) {
    pending_.push_back({notification, Clock::Seconds() + notification.delaySeconds, ++lastNumber_});
    return lastNumber_;
}

std::vector<Notification> PendingNotifications::TakeDue() {
    std::vector<Notification> due;
    if (pending_.empty()) return due;
    int64_t now = Clock::Seconds();
    // Those still waiting go to the front, the due ones behind, both in scheduling order; a dueAt
    // equal to now is due.
    auto kept = std::stable_partition(pending_.begin(), pending_.end(),
                                      [&](const Pending& p) { return p.dueAt > now; });
    for (auto it = kept; it != pending_.end(); ++it)
        due.push_back(std::move(it->notification));
    pending_.erase(kept, pending_.end());
    return due;
}

} // namespace Engine
