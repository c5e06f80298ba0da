#pragma once

#include <nlohmann/json.hpp>

#include "foundation/DateTime.h"
#include "foundation/File.h"

// The end of a running double-speed period (DoubleSpeed::Data); all zero means none runs.
class DoubleSpeedRecord : public Wenlo::Serializable<DoubleSpeedRecord> {
  public:
    // The record's file is named after the nested type's simple name.
    static constexpr std::string_view typeName = "Data";
    // The real date and time the period ends.
    Wenlo::DateTime endTime;

    // Starts a period now; a running one is replaced, not extended.
    void StartDoubleSpeed();
    void StopDoubleSpeed();
};

void to_json(nlohmann::ordered_json& json, const DoubleSpeedRecord& data);
void from_json(const nlohmann::ordered_json& json, DoubleSpeedRecord& data);
