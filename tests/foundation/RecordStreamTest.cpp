/*
 * Pins the record stream byte by byte: a fixed 22-byte lead, a length prefix of variable size, the
 * text and one end byte. The writer is compared with hand-made bytes, and the reader must undo
 * what the writer gives. The reader is then fed streams damaged at one place after another, each
 * with its own reason, and unusual streams that it still has to accept.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/RecordStream.h"

using testing::HasSubstr;
using Wenlo::ReadRecordStream;
using Wenlo::WriteRecordStream;

namespace {

// Takes a list because the bytes include zeros, at which a string built from a plain literal would
// end.
std::string Bytes(std::initializer_list<unsigned char> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Offsets 0 to 21 of a record file: header record, then the string record with object id 1.
const std::string kLead = Bytes({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00,
                                 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00});

} // namespace

TEST(RecordStream, LayoutMatchesTheFormat) {
    struct Case {
        size_t length;
        std::string prefix;
    };
    // The prefix holds 7 bits a byte, lowest group first, with the high bit set while more follow.
    // 200 is 72 + 1 * 128, so it becomes 0x48 | 0x80 = 0xC8, then 0x01. The lengths around 127 and
    // 16383 are those where the prefix grows by a byte.
    const Case cases[] = {
        {0, Bytes({0x00})},
        {24, Bytes({0x18})},
        {127, Bytes({0x7F})},
        {128, Bytes({0x80, 0x01})},
        {200, Bytes({0xC8, 0x01})},
        {16383, Bytes({0xFF, 0x7F})},
        {16384, Bytes({0x80, 0x80, 0x01})},
    };
    for (const Case& c : cases) {
        std::string text(c.length, 'Q');
        EXPECT_EQ(WriteRecordStream(text), kLead + c.prefix + text + "\x0B") << c.length;
        EXPECT_EQ(ReadRecordStream(WriteRecordStream(text)).text, text) << c.length;
    }
}

TEST(RecordStream, ReaderRejectsDamagedStreamsWithAReason) {
    // 28 bytes: the lead (0 to 21), the prefix 0x04 at 22, four letters and the end byte. The
    // cases below cut or change it at these offsets.
    const std::string valid = WriteRecordStream("QUJD");
    struct Case {
        std::string name;
        std::string bytes;
        std::string_view reason;
    };
    // The header id is at offsets 5 to 8, the root record type at 17 and the object id at 18 to
    // 21. Cutting 3 bytes from the end takes the end byte and two letters, hence "4 bytes
    // announced, 2 present". The prefix FF FF FF FF 08 means 2^28 - 1 + 8 * 2^28 = 2415919103,
    // more than 2^31 - 1.
    const Case cases[] = {
        {"empty", "", "empty"},
        {"first byte not 0x00", "\x01" + valid.substr(1), "first byte is 0x01, not 0x00"},
        {"JSON instead of a stream", "{}", "first byte is 0x7b"},
        {"truncated header", valid.substr(0, 10), "serialization header record is truncated"},
        {"header id not -1", valid.substr(0, 5) + Bytes({0, 0, 0, 0}) + valid.substr(9),
         "serialization header"},
        {"ends after header", valid.substr(0, 17), "ends after the header"},
        {"object not a string", valid.substr(0, 17) + "\x0C" + valid.substr(18),
         "root record type is 0x0c, not 0x06 (string object)"},
        {"object id not 1", valid.substr(0, 18) + "\x02" + valid.substr(19), "object id"},
        {"truncated string record", valid.substr(0, 20), "string object record is truncated"},
        {"truncated prefix", kLead + Bytes({0x80}), "prefix is truncated"},
        {"prefix over 5 bytes", kLead + Bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x01}),
         "longer than 5 bytes"},
        {"prefix over 2^31 - 1", kLead + Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x08}), "exceeds"},
        {"truncated string", valid.substr(0, valid.size() - 3), "4 bytes announced, 2 present"},
        {"missing message end", valid.substr(0, valid.size() - 1), "message end record is missing"},
        {"wrong end record", valid.substr(0, valid.size() - 1) + "\x0C",
         "is 0x0c, not 0x0b (message end)"},
    };
    for (const Case& c : cases) {
        auto result = ReadRecordStream(c.bytes);
        EXPECT_EQ(result.text, std::nullopt) << c.name;
        EXPECT_THAT(result.reason, HasSubstr(c.reason)) << c.name;
    }
}

TEST(RecordStream, ReaderAcceptsWhatOtherConformingWritersWrite) {
    struct Case {
        std::string name;
        std::string bytes;
    };
    // 0x84 0x00 is 4 + 0 * 128, still 4, so a prefix longer than needed is accepted up to five
    // bytes. What follows the first end byte is ignored.
    const Case cases[] = {
        {"length in two groups, the second zero", kLead + Bytes({0x84, 0x00}) + "QUJD\x0B"},
        {"length in five groups", kLead + Bytes({0x84, 0x80, 0x80, 0x80, 0x00}) + "QUJD\x0B"},
        {"a second message end after the first", WriteRecordStream("QUJD") + "\x0B"},
        {"padding after the message end", WriteRecordStream("QUJD") + std::string(512, '\0')},
    };
    for (const Case& c : cases) {
        auto result = ReadRecordStream(c.bytes);
        EXPECT_EQ(result.text, "QUJD") << c.name << ": " << result.reason;
    }
}
