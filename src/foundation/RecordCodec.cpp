/*
 * Turns JSON text into the bytes of a record file by enciphering it and wrapping the result in a
 * record stream, and undoes both steps in reverse order, giving a reason for the step that failed.
 */
#include "foundation/RecordCodec.h"

#include <nlohmann/json.hpp>

#include "foundation/Cryptography.h"
#include "foundation/RecordStream.h"
#include "platform/BoundedJson.h"

namespace Wenlo {

std::optional<std::string> EncodeRecordFile(std::string_view jsonText) {
    auto cipherText = Cryptography::Encrypt(std::string(jsonText));
    if (!cipherText) return std::nullopt;
    return WriteRecordStream(*cipherText);
}

RecordFileText DecodeRecordFile(std::string_view bytes) {
    // Tested before the bytes are looked at, so that unusable settings are not reported as a
    // damaged file.
    if (!Cryptography::IsReady()) return {std::nullopt, "the cipher settings are unusable", true};
    RecordStreamText stream = ReadRecordStream(bytes);
    if (!stream.text) return {std::nullopt, "not a record stream: " + stream.reason};
    auto json = Cryptography::Decrypt(*stream.text);
    if (!json) return {std::nullopt, "the string is not Base64 of whole 16-byte cipher blocks"};
    return {std::move(json), ""};
}

bool IsJsonObjectText(std::string_view text) {
    std::string reason;
    return Engine::ParseBoundedJson(text, reason).is_object();
}

} // namespace Wenlo
