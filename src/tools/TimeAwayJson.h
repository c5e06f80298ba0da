#pragma once

#include <nlohmann/json.hpp>

namespace Engine {
class PendingNotifications;
class Scene;
} // namespace Engine

// The state line's parts of the time-away features (docs/scripting.md).
namespace TimeAwayJson {

// {"text": the time left as shown, "fill": the bar}, or null without the bonus.
nlohmann::ordered_json DoubleSpeed();
// The coins on offer as the panel shows them while it is open, else null.
nlohmann::ordered_json OfflineReward(const Engine::Scene& scene);
// The pending reminder {"delayMinutes", "title", "message"} (the last scheduled), or null.
nlohmann::ordered_json Reminder(const Engine::PendingNotifications& reminders);

} // namespace TimeAwayJson
