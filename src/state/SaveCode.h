#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// A save code: the whole game (every saved record) in one line of text that can be pasted into
// a chat or kept as a file, read the same on every build of the game:
//
//   "PM" version "-" base64url(checksum + zlib(JSON))
//
// where the JSON is {"program":"purrmerge","savedAt":"YYYY-MM-DD HH:MM:SS","records":{NAME:
// record, ...}} and the checksum the CRC-32 of the compressed bytes, 4 bytes big-endian.
// docs/save-codes.md describes the format and how its version moves.

inline constexpr int kSaveCodeVersion = 1;
// Longer texts are refused before they are decoded: a real code is a few kilobytes.
inline constexpr size_t kMaxSaveCodeChars = 4u << 20;
// The file form of a code, "purrmerge-YYYYMMDD-HHMMSS" + this.
inline constexpr std::string_view kSaveCodeFileType = ".purrsave";

// Every record of one game, as the game saves them, and when they were taken.
struct SaveSet {
    nlohmann::ordered_json records = nlohmann::ordered_json::object(); // NAME -> record
    std::string savedAt; // "YYYY-MM-DD HH:MM:SS", the device's local time
};

std::string WriteSaveCode(const SaveSet& set);
// "purrmerge-YYYYMMDD-HHMMSS.purrsave" for a set taken at savedAt.
std::string SaveCodeFileName(const SaveSet& set);

// Reads a code as strictly as the record files are read at a start: the frame, the version,
// the checksum, the size, the program, then every record through the record's own shape check
// and reader. A set, or the one line saying why the code is refused.
struct SaveCodeRead {
    std::optional<SaveSet> set;
    std::string error;
};
SaveCodeRead ReadSaveCode(std::string_view text);

// What a set holds, to show beside the current game before it is replaced.
struct SaveSummary {
    int32_t level = 1; // as shown: the saved level + 1
    int32_t kinds = 1; // kinds of cat reached
    double coins = 0;
    std::string savedAt;
};
SaveSummary Summarize(const SaveSet& set);
// "level 4, 7 kinds, 12,5K coins, saved 2026-12-24 03:15:00"
std::string DescribeSummary(const SaveSummary& summary);
