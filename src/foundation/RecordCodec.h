#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Wenlo {

// A record file's bytes: the stream of one string that is Base64 of the enciphered UTF-8 JSON.

// nullopt only when the cipher settings are unusable (logged); nothing should be written then.
std::optional<std::string> EncodeRecordFile(std::string_view jsonText);

struct RecordFileText {
    std::optional<std::string> json; // the deciphered text, not yet checked to be JSON
    std::string reason;              // why json is empty
    // json is empty because the cipher settings are unusable, not because the file is damaged:
    // the file should be left alone.
    bool cipherUnavailable = false;
};

RecordFileText DecodeRecordFile(std::string_view bytes);

// True when text parses as one JSON object.
bool IsJsonObjectText(std::string_view text);

} // namespace Wenlo
