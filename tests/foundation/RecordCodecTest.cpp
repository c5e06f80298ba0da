/*
 * Takes a record through its layers, from JSON to cipher text to record stream, and back. A
 * decoded result holds either the JSON or a reason, and a separate flag says that the cipher's
 * settings could not be had. The tests keep these two failures apart, so that a good file is not
 * taken for a damaged one.
 */
#include <gtest/gtest.h>

#include "foundation/Base64.h"
#include "foundation/Cryptography.h"
#include "foundation/RecordCodec.h"
#include "foundation/RecordStream.h"
#include "support/AssetOverride.h"

using Wenlo::DecodeRecordFile;
using Wenlo::EncodeRecordFile;

namespace {

const std::string kJson =
    R"({"coin":250.0,"level":3,"catDatas":[{"mapId":1,"catId":0,"isUnboxed":false}],"name":"虎斑"})";

} // namespace

TEST(RecordCodec, FileIsTheStreamOfTheCipherTextOfTheJson) {
    auto bytes = EncodeRecordFile(kJson);
    ASSERT_TRUE(bytes);
    // Undoes the layers one by one, so an encoder and decoder that merely agree with each other
    // would not pass.
    auto stream = Wenlo::ReadRecordStream(*bytes);
    ASSERT_TRUE(stream.text) << stream.reason;
    EXPECT_EQ(Wenlo::Cryptography::Decrypt(*stream.text), kJson);

    auto decoded = DecodeRecordFile(*bytes);
    EXPECT_EQ(decoded.json, kJson);
    EXPECT_TRUE(decoded.reason.empty());
}

TEST(RecordCodec, DamagedFilesGiveAReasonAndAreNotBlamedOnTheSettings) {
    // Each file gets further than the one before: nothing at all, no stream, a stream without
    // Base64, and Base64 whose 15 bytes don't decrypt.
    const std::string files[] = {
        "",
        "{}",
        Wenlo::WriteRecordStream("not Base64!"),
        Wenlo::WriteRecordStream(Wenlo::EncodeBase64(std::string(15, 'x'))),
    };
    for (const std::string& file : files) {
        auto decoded = DecodeRecordFile(file);
        EXPECT_EQ(decoded.json, std::nullopt) << file;
        EXPECT_FALSE(decoded.reason.empty()) << file;
        EXPECT_FALSE(decoded.cipherUnavailable) << file;
    }
}

TEST(RecordCodec, MissingSettingsAreNotADamagedFile) {
    auto bytes = EncodeRecordFile(kJson);
    ASSERT_TRUE(bytes);
    // The file is encoded before this line because encoding needs the settings as well, as the
    // next check shows.
    TestSupport::AssetOverride noAssets;
    EXPECT_EQ(EncodeRecordFile(kJson), std::nullopt);
    auto decoded = DecodeRecordFile(*bytes);
    EXPECT_EQ(decoded.json, std::nullopt);
    EXPECT_TRUE(decoded.cipherUnavailable);
}

TEST(RecordCodec, JsonObjectCheck) {
    struct Case {
        std::string_view text;
        bool isObject;
    };
    // A second object after the first, an unclosed brace and a byte that is not UTF-8 (0xFF) are
    // refused, as are valid JSON values that aren't objects.
    const Case cases[] = {
        {"{}", true},        {kJson, true}, {"[]", false},    {"1", false},
        {"", false},         {"{", false},  {"{} {}", false}, {"{\"a\":\"\xFF\"}", false},
        {"\x01\x02", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Wenlo::IsJsonObjectText(c.text), c.isObject) << c.text;
}
