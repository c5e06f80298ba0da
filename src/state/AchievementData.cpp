/*
 * Holds achievement progress, tells listeners about it, and moves the six levels to and from JSON.
 * Each setter stores its counter before raising the event, so a listener that reads the counter
 * sees the new value. The counters are not part of the JSON; only the levels are.
 */
#include "state/AchievementData.h"

#include <utility>

#include "foundation/JsonField.h"
#include "platform/Statics.h"

// The events are static and outlive any one record, so listeners from before a reset would still
// be called after it.
ENGINE_ON_RESET(ForgetProgressListeners) {
    AchievementData::onBuyCatProgress.Clear();
    AchievementData::onFuseCatProgress.Clear();
    AchievementData::onOpenBoxProgress.Clear();
    AchievementData::onTapBoxProgress.Clear();
}

void AchievementData::SetBuyCatProgress(int32_t value) {
    _buyCatProgress = value;
    onBuyCatProgress.Invoke();
}

void AchievementData::SetFuseCatProgress(int32_t value) {
    _fuseCatProgress = value;
    onFuseCatProgress.Invoke();
}

void AchievementData::SetOpenBoxProgress(int32_t value) {
    _openBoxProgress = value;
    onOpenBoxProgress.Invoke();
}

void AchievementData::SetTapBoxProgress(int32_t value) {
    _tapBoxProgress = value;
    onTapBoxProgress.Invoke();
}

void AchievementData::FitToConfiguration(std::vector<std::string>& changes) {
    // Saved names, as the file holds them.
    const std::pair<const char*, int32_t*> levels[] = {
        {"buyCatLevel", &buyCatLevel},         {"fuseCatLevel", &fuseCatLevel},
        {"opeBoxLevel", &openBoxLevel},        {"reachCatLevel", &reachCatLevel},
        {"reachLevelLevel", &reachLevelLevel}, {"tapBoxLevel", &tapBoxLevel}};
    // The pairs point at the members, so the repair is made in this object. A tapBoxLevel of -3
    // becomes 0 and adds one line to changes; levels of 0 and above pass with no upper limit.
    for (const auto& [name, level] : levels) {
        if (*level >= 0) continue;
        changes.push_back("field \"" + std::string(name) + "\" is " + std::to_string(*level) +
                          ", below the first level; it becomes 0");
        *level = 0;
    }
}

void to_json(nlohmann::ordered_json& json, const AchievementData& data) {
    json = {{"buyCatLevel", data.buyCatLevel},         {"fuseCatLevel", data.fuseCatLevel},
            {"opeBoxLevel", data.openBoxLevel},        {"reachCatLevel", data.reachCatLevel},
            {"reachLevelLevel", data.reachLevelLevel}, {"tapBoxLevel", data.tapBoxLevel}};
}

// The key "opeBoxLevel" differs from the member openBoxLevel. It must match to_json, and
// respelling it would leave levels already saved under it unread.
void from_json(const nlohmann::ordered_json& json, AchievementData& data) {
    Wenlo::ReadField(json, "buyCatLevel", data.buyCatLevel);
    Wenlo::ReadField(json, "fuseCatLevel", data.fuseCatLevel);
    Wenlo::ReadField(json, "opeBoxLevel", data.openBoxLevel);
    Wenlo::ReadField(json, "reachCatLevel", data.reachCatLevel);
    Wenlo::ReadField(json, "reachLevelLevel", data.reachLevelLevel);
    Wenlo::ReadField(json, "tapBoxLevel", data.tapBoxLevel);
}

namespace {
const bool known = Wenlo::File::KnowsRecord<AchievementData>();
} // namespace
