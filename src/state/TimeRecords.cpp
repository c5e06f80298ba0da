/*
 * Converts two time records to and from JSON; the writer and the reader of each must use the same
 * key, or a saved time is not found again.
 */
#include "foundation/JsonField.h"
#include "state/DoubleSpeedRecord.h"
#include "state/OfflineData.h"

void to_json(nlohmann::ordered_json& json, const OfflineData& data) {
    json = {{"lastOfflineTime", data.lastOfflineTime}};
}

void from_json(const nlohmann::ordered_json& json, OfflineData& data) {
    Wenlo::ReadField(json, "lastOfflineTime", data.lastOfflineTime);
}

void to_json(nlohmann::ordered_json& json, const DoubleSpeedRecord& data) {
    json = {{"endTime", data.endTime}};
}

void from_json(const nlohmann::ordered_json& json, DoubleSpeedRecord& data) {
    Wenlo::ReadField(json, "endTime", data.endTime);
}

namespace {
// Initialising these constants is what calls KnowsRecord for both types; their values aren't read
// here.
const bool knownOffline = Wenlo::File::KnowsRecord<OfflineData>();
const bool knownDoubleSpeed = Wenlo::File::KnowsRecord<DoubleSpeedRecord>();
} // namespace
