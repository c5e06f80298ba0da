/*
 * Logs each notification that has come due and hands it to notify-send as a child process. The
 * process ids are kept so that ended children can be collected on the next ShowDue.
 */
#include "platform/DesktopNotifications.h"

#include <sys/wait.h>

#include <algorithm>
#include <string>

#include "platform/Log.h"
#include "platform/StartProgram.h"

namespace Engine {

DesktopNotifications::~DesktopNotifications() {
    // Blocks until each remaining child has ended.
    for (pid_t pid : running_)
        waitpid(pid, nullptr, 0);
}

void DesktopNotifications::ShowDue() {
    Reap();
    for (const Notification& due : pending_.TakeDue())
        Show(due);
}

void DesktopNotifications::Show(const Notification& notification) {
    Debug::Log("Reminder: " + notification.title + ": " + notification.message);
    // In a page nothing starts: the log line above is the reminder.
    if (std::optional<pid_t> pid = StartProgram(
            {"notify-send", "--app-name=Purrmerge", notification.title, notification.message}))
        running_.push_back(*pid);
}

void DesktopNotifications::Reap() {
    // WNOHANG makes waitpid return 0 while the child still runs; its pid, or -1 on an error, drops
    // the entry.
    std::erase_if(running_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

} // namespace Engine
