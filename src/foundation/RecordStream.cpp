#include "foundation/RecordStream.h"

#include <cstdint>

#include "foundation/String.h"

namespace Wenlo {
namespace {

constexpr size_t kMaxPrefixBytes = 5;
constexpr uint64_t kMaxLength = 0x7FFFFFFF;

std::string Hex(char byte) {
    return "0x" + String::toHex(static_cast<unsigned char>(byte), "");
}

RecordStreamText Reject(std::string reason) {
    return {std::nullopt, std::move(reason)};
}

// A record of fixed bytes. Its type byte is checked first, so that the reason says what was found.
struct FixedRecord {
    std::string_view bytes;
    std::string_view name;
    std::string_view missing; // the reason when the stream ends before the record
    std::string_view where;   // where the type byte stands
    std::string_view wrong;   // the reason when the bytes after the type differ
};

// Header: type 0x00, root id 1, header id -1, major version 1, minor version 0.
constexpr FixedRecord kHeader{{"\x00"
                               "\x01\x00\x00\x00"
                               "\xFF\xFF\xFF\xFF"
                               "\x01\x00\x00\x00"
                               "\x00\x00\x00\x00",
                               17},
                              "serialization header",
                              "the stream is empty",
                              "the first byte",
                              "the serialization header is not root id 1, no headers, version 1.0"};
// String object: type 0x06, object id 1.
constexpr FixedRecord kStringRecord{{"\x06\x01\x00\x00\x00", 5},
                                    "string object",
                                    "the stream ends after the header",
                                    "the root record type",
                                    "the string object id is not 1"};
constexpr FixedRecord kMessageEnd{"\x0B", "message end", "the message end record is missing",
                                  "the record after the string", ""};

// Takes record from the front of bytes; gives the reason when it is not there.
std::optional<std::string> Consume(std::string_view& bytes, const FixedRecord& record) {
    if (bytes.empty()) return std::string(record.missing);
    if (bytes[0] != record.bytes[0])
        return std::string(record.where) + " is " + Hex(bytes[0]) + ", not " +
               Hex(record.bytes[0]) + " (" + std::string(record.name) + ")";
    if (bytes.size() < record.bytes.size())
        return "the " + std::string(record.name) + " record is truncated";
    if (bytes.substr(0, record.bytes.size()) != record.bytes) return std::string(record.wrong);
    bytes.remove_prefix(record.bytes.size());
    return std::nullopt;
}

struct LengthPrefix {
    uint64_t length = 0;
    size_t size = 0; // bytes taken by the prefix; 0 when it is invalid
    std::string reason;
};

// 7-bit groups, lowest first, high bit set on every byte but the last.
LengthPrefix ReadLengthPrefix(std::string_view bytes) {
    uint64_t length = 0;
    for (size_t i = 0; i < kMaxPrefixBytes; ++i) {
        if (i == bytes.size()) return {0, 0, "the string length prefix is truncated"};
        auto byte = static_cast<unsigned char>(bytes[i]);
        length |= static_cast<uint64_t>(byte & 0x7F) << (7 * i);
        if ((byte & 0x80) != 0) continue;
        if (length > kMaxLength) return {0, 0, "the string length prefix exceeds 2^31 - 1"};
        return {length, i + 1, ""};
    }
    return {0, 0, "the string length prefix is longer than 5 bytes"};
}

} // namespace

std::string WriteRecordStream(std::string_view text) {
    std::string out(kHeader.bytes);
    out += kStringRecord.bytes;
    size_t length = text.size();
    while (length >= 0x80) {
        out += static_cast<char>((length & 0x7F) | 0x80);
        length >>= 7;
    }
    out += static_cast<char>(length);
    out += text;
    out += kMessageEnd.bytes;
    return out;
}

RecordStreamText ReadRecordStream(std::string_view bytes) {
    for (const FixedRecord* record : {&kHeader, &kStringRecord})
        if (auto reason = Consume(bytes, *record)) return Reject(std::move(*reason));

    LengthPrefix prefix = ReadLengthPrefix(bytes);
    if (prefix.size == 0) return Reject(prefix.reason);
    bytes.remove_prefix(prefix.size);
    if (bytes.size() < prefix.length)
        return Reject("the string is truncated: " + std::to_string(prefix.length) +
                      " bytes announced, " + std::to_string(bytes.size()) + " present");
    std::string text(bytes.substr(0, prefix.length));
    bytes.remove_prefix(prefix.length);

    // Whatever follows the message end is not part of the stream.
    if (auto reason = Consume(bytes, kMessageEnd)) return Reject(std::move(*reason));
    return {std::move(text), ""};
}

} // namespace Wenlo
