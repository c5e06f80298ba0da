/*
 * Turns what the game shows of its time-away features into JSON values, read from the live objects
 * at the moment of the call. Where a feature or a display it needs is absent, the answer is JSON
 * null, so a caller can tell "not there" from an empty text.
 */
#include "tools/TimeAwayJson.h"

#include "features/DoubleSpeed.h"
#include "features/OfflineRewards.h"
#include "platform/GameObject.h"
#include "platform/LocalNotifications.h"
#include "platform/Scene.h"

namespace TimeAwayJson {

using Json = nlohmann::ordered_json;

Json DoubleSpeed() {
    // Inside this namespace plain DoubleSpeed names this function; the leading :: reaches the
    // class.
    const ::DoubleSpeed* bonus = ::DoubleSpeed::instance.get();
    if (!bonus || !bonus->durationDisplayer || !bonus->durationFiller) return nullptr;
    return {{"text", bonus->durationDisplayer->text()},
            {"fill", bonus->durationFiller->fillAmount()}};
}

Json OfflineReward(const Engine::Scene& scene) {
    const Engine::GameObject* holder = scene.Find("OfflineRewards");
    const OfflineRewards* offline = holder ? holder->GetComponent<OfflineRewards>() : nullptr;
    if (!offline || !offline->offlineRewardUI || !offline->offlineRewardUI->activeInHierarchy() ||
        !offline->rewardAmountDisplayer)
        return nullptr;
    return offline->rewardAmountDisplayer->text();
}

Json Reminder(const Engine::PendingNotifications& reminders) {
    if (reminders.pending().empty()) return nullptr;
    // back() needs a list that is not empty, which the check above ensures.
    const Engine::Notification& last = reminders.pending().back().notification;
    return {
        {"delayMinutes", last.delaySeconds / 60}, {"title", last.title}, {"message", last.message}};
}

} // namespace TimeAwayJson
