#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Wenlo {

// The outer layer of a record file: an MS-NRBF serialization stream holding exactly one string
// object (header, string record with object id 1, message end).

// The stream bytes for text, which must be shorter than 2 GiB (the format's length limit).
std::string WriteRecordStream(std::string_view text);

struct RecordStreamText {
    std::optional<std::string> text; // the string object's bytes
    std::string reason;              // why the bytes are not such a stream, when text is empty
};

// Accepts what conforming writers write: a length prefix of up to five groups, also with
// redundant zero groups, and any bytes after the message end (ignored). Gives a reason for
// anything else.
RecordStreamText ReadRecordStream(std::string_view bytes);

} // namespace Wenlo
