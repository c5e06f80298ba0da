/*
 * Keeps a reminder scheduled only while the game is paused. Start and resume share one cancel, and
 * without a current scheduler both scheduling and cancelling do nothing.
 */
#include "shell/NotifyMe.h"

#include "platform/LocalNotifications.h"
#include "platform/Log.h"
#include "state/GameData.h"

namespace {
void CancelAll() {
    if (auto* scheduler = Engine::NotificationScheduler::current()) scheduler->CancelAll();
}
} // namespace

void NotifyMe::Start() {
    CancelAll(); // one left from a run that was killed while away
    Engine::Debug::Log("Call notifications");
}

void NotifyMe::OnApplicationPause(bool pause) {
    // A pause with reminders switched off falls through to the cancel below.
    if (pause && GameData::instance().enableNotification) {
        if (auto* scheduler = Engine::NotificationScheduler::current())
            scheduler->Schedule({int64_t{delayInMinus * 60}, title, message, notifyColor, 0});
        Engine::Debug::Log("Scheduled notification");
        return;
    }
    Engine::Debug::Log("Cancel Notification");
    CancelAll();
}
