/*
 * Turns one board record into JSON and back, and looks up its kind. The key "isSupriseBox" is
 * spelled differently from the member and must stay the same in both directions.
 */
#include "state/CatRecord.h"

#include "foundation/JsonField.h"

// catId must be a valid index; at throws for one that isn't.
GameConfig::Cat CatRecord::GetCat() const {
    return GameConfig::instance()->catData.cats.at(catId);
}

void to_json(nlohmann::ordered_json& json, const CatRecord& record) {
    json = {{"mapId", record.mapId},
            {"catId", record.catId},
            {"isUnboxed", record.isUnboxed},
            {"isSupriseBox", record.isSurpriseBox}};
}

void from_json(const nlohmann::ordered_json& json, CatRecord& record) {
    Wenlo::ReadField(json, "mapId", record.mapId);
    Wenlo::ReadField(json, "catId", record.catId);
    Wenlo::ReadField(json, "isUnboxed", record.isUnboxed);
    Wenlo::ReadField(json, "isSupriseBox", record.isSurpriseBox);
}
