#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "state/RecordKinds.h"
#include "state/SaveCode.h"

// The saved records in the data folder, as one set.

// A record file's JSON; nullopt in json when the file is not there, else error says why it
// can't be used.
struct RecordFileRead {
    std::optional<nlohmann::ordered_json> json;
    std::string error;
    bool missing = false;
};
std::filesystem::path RecordFilePath(const RecordKind& kind);
RecordFileRead ReadRecordFile(const RecordKind& kind);

// Every record of the folder, a missing file as its new-game record, taken now (device clock);
// nullopt with the reason when a file can't be read.
struct SaveSetRead {
    std::optional<SaveSet> set;
    std::string error;
    bool anyFile = false; // a record file was there: this is a game, not a folder never played in
};
SaveSetRead ReadFolderSet();

// Writes every record of set over the folder's files, as the game writes them. The caller
// holds the folder's lock. The reason when a file could not be written.
std::optional<std::string> WriteFolderSet(const SaveSet& set);

// The device clock as "YYYY-MM-DD HH:MM:SS".
std::string NowText();
