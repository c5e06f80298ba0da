#include "platform/desktop/DesktopNotifications.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <string>

#include "platform/Log.h"

extern char** environ;

namespace Engine {

DesktopNotifications::~DesktopNotifications() {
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
    // The texts go as plain arguments, never through a shell.
    std::string program = "notify-send";
    std::string appName = "--app-name=Purrmerge";
    std::string title = notification.title;
    std::string message = notification.message;
    char* argv[] = {program.data(), appName.data(), title.data(), message.data(), nullptr};
#ifndef __EMSCRIPTEN__
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) == 0)
        running_.push_back(pid);
#else
    (void)argv; // a page starts no programs: the log line above is the reminder
#endif
}

void DesktopNotifications::Reap() {
    std::erase_if(running_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

} // namespace Engine
