#include "state/ArchivementData.h"

#include "features/AVManager.h"
#include "foundation/JsonField.h"

namespace {
template <class Row> void Redraw() {
    if (AVManager* list = AVManager::instance.get()) list->UpdateProgress<Row>();
}
} // namespace

void ArchivementData::SetBuyCatProgress(int32_t value) {
    _buyCatProgress = value;
    Redraw<AVBuyCat>();
}

void ArchivementData::SetFuseCatProgress(int32_t value) {
    _fuseCatProgress = value;
    Redraw<AVFuseCat>();
}

void ArchivementData::SetOpenBoxProgress(int32_t value) {
    _openBoxProgress = value;
    Redraw<AVOpenBox>();
}

void ArchivementData::SetTapBoxProgress(int32_t value) {
    _tapBoxProgress = value;
    Redraw<AVTapBox>();
}

void to_json(nlohmann::ordered_json& json, const ArchivementData& data) {
    json = {{"buyCatLevel", data.buyCatLevel},         {"fuseCatLevel", data.fuseCatLevel},
            {"opeBoxLevel", data.opeBoxLevel},         {"reachCatLevel", data.reachCatLevel},
            {"reachLevelLevel", data.reachLevelLevel}, {"tapBoxLevel", data.tapBoxLevel}};
}

void from_json(const nlohmann::ordered_json& json, ArchivementData& data) {
    Wenlo::ReadField(json, "buyCatLevel", data.buyCatLevel);
    Wenlo::ReadField(json, "fuseCatLevel", data.fuseCatLevel);
    Wenlo::ReadField(json, "opeBoxLevel", data.opeBoxLevel);
    Wenlo::ReadField(json, "reachCatLevel", data.reachCatLevel);
    Wenlo::ReadField(json, "reachLevelLevel", data.reachLevelLevel);
    Wenlo::ReadField(json, "tapBoxLevel", data.tapBoxLevel);
}
