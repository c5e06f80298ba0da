#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "config/GameConfig.h"

// The saved description of one cat or box on the board (Cat::Data).
struct CatRecord {
    int32_t mapId = 0;          // the space it stands on
    int32_t catId = 0;          // the cat kind; for a box, the kind inside
    bool isUnboxed = false;     // false while still in its box
    bool isSurpriseBox = false; // opened through the spinner

    CatRecord() = default;
    CatRecord(int32_t mapId, int32_t catId, bool isUnboxed, bool isSurpriseBox)
        : mapId(mapId), catId(catId), isUnboxed(isUnboxed), isSurpriseBox(isSurpriseBox) {}

    // A copy of the kind's configuration.
    GameConfig::Cat GetCat() const;

    bool operator==(const CatRecord&) const = default;
};

void to_json(nlohmann::ordered_json& json, const CatRecord& record);
void from_json(const nlohmann::ordered_json& json, CatRecord& record);
