#pragma once

#include <nlohmann/json.hpp>

#include "foundation/DateTime.h"
#include "foundation/File.h"

// The moment from which offline earnings are counted; all zero means none yet.
class OfflineData : public Wenlo::Serializable<OfflineData> {
  public:
    static constexpr std::string_view typeName = "OfflineData";
    Wenlo::DateTime lastOfflineTime;
};

void to_json(nlohmann::ordered_json& json, const OfflineData& data);
void from_json(const nlohmann::ordered_json& json, OfflineData& data);
