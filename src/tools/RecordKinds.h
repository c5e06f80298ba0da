#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// The saved records the game writes, for tools that look into a data folder.
struct RecordKind {
    std::string_view name; // its file is "(name).ea"
    // A record with one entry in every list: the field names and types a file may hold.
    nlohmann::ordered_json shape;
    // Reads json into the record and writes it back as the game would save it; throws when
    // the record's own reader refuses it.
    std::function<nlohmann::ordered_json(const nlohmann::ordered_json&)> reread;
    // What loading json will change to fit the game (a cat kind that does not exist, a level
    // below 0), one line each; empty when it loads as it stands.
    std::function<std::vector<std::string>(const nlohmann::ordered_json&)> loadChanges;
};

const std::vector<RecordKind>& RecordKinds();
const RecordKind* FindRecordKind(std::string_view name);

// The record file's text as the game writes it.
std::string RecordText(const nlohmann::ordered_json& json);
