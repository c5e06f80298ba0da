/*
 * Stores four progress counters, raises an event after each write, and converts six levels to and
 * from JSON. The counters are left out of the JSON.
 */
#include "state/ArchivementData.h"

#include "foundation/JsonField.h"
#include "platform/Statics.h"

// Static events keep their listeners across a reset unless they are cleared here.
ENGINE_ON_RESET(ForgetProgressListeners) {
    ArchivementData::onBuyCatProgress.Clear();
    ArchivementData::onFuseCatProgress.Clear();
    ArchivementData::onOpenBoxProgress.Clear();
    ArchivementData::onTapBoxProgress.Clear();
}

// The value is stored before the event is raised, so a listener reading the counter gets the new
// number; the other setters keep the same order.
void ArchivementData::SetBuyCatProgress(int32_t value) {
    _buyCatProgress = value;
    onBuyCatProgress.Invoke();
}

void ArchivementData::SetFuseCatProgress(int32_t value) {
    _fuseCatProgress = value;
    onFuseCatProgress.Invoke();
}

void ArchivementData::SetOpenBoxProgress(int32_t value) {
    _openBoxProgress = value;
    onOpenBoxProgress.Invoke();
}

void ArchivementData::SetTapBoxProgress(int32_t value) {
    _tapBoxProgress = value;
    onTapBoxProgress.Invoke();
}

void to_json(nlohmann::ordered_json& json, const ArchivementData& data) {
    json = {{"buyCatLevel", data.buyCatLevel},         {"fuseCatLevel", data.fuseCatLevel},
            {"opeBoxLevel", data.opeBoxLevel},         {"reachCatLevel", data.reachCatLevel},
            {"reachLevelLevel", data.reachLevelLevel}, {"tapBoxLevel", data.tapBoxLevel}};
}

// These keys must stay the same as in to_json, "opeBoxLevel" included, or a saved level is not
// found again.
void from_json(const nlohmann::ordered_json& json, ArchivementData& data) {
    Wenlo::ReadField(json, "buyCatLevel", data.buyCatLevel);
    Wenlo::ReadField(json, "fuseCatLevel", data.fuseCatLevel);
    Wenlo::ReadField(json, "opeBoxLevel", data.opeBoxLevel);
    Wenlo::ReadField(json, "reachCatLevel", data.reachCatLevel);
    Wenlo::ReadField(json, "reachLevelLevel", data.reachLevelLevel);
    Wenlo::ReadField(json, "tapBoxLevel", data.tapBoxLevel);
}
