/*
 * Checks that a played game's records survive being written as a save code and read back, and that
 * text which is no usable code is refused with a one-line reason. PlayedSet supplies the records.
 * FramedCode wraps a chosen document in a valid prefix, checksum and compression, so that a test
 * can reach the checks that come after the frame. On success ReadSaveCode fills set; on refusal
 * set is empty and error holds the line to show.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include "foundation/Base64.h"
#include "state/RecordKinds.h"
#include "state/SaveCode.h"
#include "support/GameFolders.h"

namespace {

using Json = nlohmann::ordered_json;

// A played game's set: every record as its reader gives it back, so it reads back the same.
SaveSet PlayedSet() {
    SaveSet set;
    set.savedAt = "2026-12-24 03:15:00";
    // Rereading an empty object gives the form a reader produces itself, so the later comparison
    // of dumps isn't upset by fields that reading would add.
    for (const RecordKind& kind : RecordKinds())
        set.records[std::string(kind.name)] = kind.reread(Json::object());
    Json& game = set.records["GameData"];
    // The summary test rests on these values: level 4 is shown as level 5, unlockedCat 6 as 7
    // kinds, and 12500.75 coins as 12500.
    game["level"] = 4;
    game["unlockedCat"] = 6;
    game["_coin"] = 12500.75;
    for (int space = 0; space < 12; ++space)
        game["catDatas"].push_back(
            {{"mapId", space}, {"catId", space % 5}, {"isUnboxed", true}, {"isSupriseBox", false}});
    set.records["OfflineData"]["lastOfflineTime"]["Year"] = 2026;
    return set;
}

// A code framed as ours but holding document: to show what the checks after the frame catch.
std::string FramedCode(const std::string& document, int version = 1) {
    // compressBound gives the worst-case size, so the buffer has room even for a document that
    // doesn't shrink.
    uLongf size = compressBound(static_cast<uLong>(document.size()));
    std::string packed(size, '\0');
    // size goes in as the room available and comes back as the bytes used, hence the resize below.
    compress(reinterpret_cast<Bytef*>(packed.data()), &size,
             reinterpret_cast<const Bytef*>(document.data()), static_cast<uLong>(document.size()));
    packed.resize(size);
    // The checksum covers the compressed bytes, not the document, so a reader can check it before
    // unpacking.
    const uint32_t sum = static_cast<uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(packed.data()), static_cast<uInt>(packed.size())));
    std::string framed;
    // Most significant byte first: a sum of 0x12345678 is stored as 12 34 56 78.
    for (int shift = 24; shift >= 0; shift -= 8)
        framed += static_cast<char>((sum >> shift) & 0xff);
    std::string text = Wenlo::EncodeBase64(framed + packed);
    while (!text.empty() && text.back() == '=')
        text.pop_back();
    // Swaps the two Base64 characters that have a meaning in web addresses; the padding is already
    // gone.
    for (char& c : text)
        c = c == '+' ? '-' : c == '/' ? '_' : c;
    return "PM" + std::to_string(version) + "-" + text;
}

class SaveCodeTest : public ::testing::Test {
  protected:
    TestSupport::GameFolders folders;
};

// Comparing the dumps of ordered JSON also checks the order of records and fields, not just their
// values.
TEST_F(SaveCodeTest, AReadCodeGivesBackEveryRecordAsWritten) {
    const SaveSet set = PlayedSet();
    const std::string code = WriteSaveCode(set);
    SaveCodeRead read = ReadSaveCode(code);
    ASSERT_TRUE(read.set) << read.error;
    EXPECT_EQ(read.set->records.dump(), set.records.dump());
    EXPECT_EQ(read.set->savedAt, set.savedAt);
    EXPECT_EQ(code.rfind("PM1-", 0), 0u);
    // The search starts at index 4, just past "PM1-", and finding nothing means that the rest
    // stays within the alphabet.
    EXPECT_EQ(code.find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_", 4),
              std::string::npos)
        << "a code survives a web address and a chat unchanged";
    EXPECT_LT(code.size(), set.records.dump().size() / 2) << "compressed";
}

TEST_F(SaveCodeTest, ACodeWrappedOverLinesOrWithSpacesAroundItStillReads) {
    std::string code = WriteSaveCode(PlayedSet());
    std::string wrapped = "  ";
    // A code of 100 characters becomes pieces of 40, 40 and 20, each ended by CR LF, so the text
    // also ends in a line break.
    for (size_t i = 0; i < code.size(); i += 40)
        wrapped += code.substr(i, 40) + "\r\n";
    EXPECT_TRUE(ReadSaveCode(wrapped).set) << ReadSaveCode(wrapped).error;
}

TEST_F(SaveCodeTest, TheSummaryShowsLevelKindsCoinsAndTime) {
    EXPECT_EQ(DescribeSummary(Summarize(PlayedSet())),
              "level 5, 7 kinds, 12500 coins, saved 2026-12-24 03:15:00");
}

struct Damaged {
    const char* what;
    std::string code;
    // A fragment to look for in the error, not the whole message.
    const char* says;
};

TEST_F(SaveCodeTest, DamagedForeignAndFutureCodesAreRefusedWithTheirLine) {
    const std::string good = WriteSaveCode(PlayedSet());
    std::string changed = good;
    // A reference into the string, so the assignment below edits the code in place. Choosing
    // between A and B makes sure that the character really changes.
    char& middle = changed[good.size() / 2];
    middle = middle == 'A' ? 'B' : 'A';
    Json foreign = {{"program", "some-other-idle-game"},
                    {"savedAt", "2026-12-24 03:15:00"},
                    {"records", Json::object()}};
    // The right program name lets reading get as far as the records, where the wrong type of _coin
    // has to be noticed.
    Json badRecord = {{"program", "purrmerge"},
                      {"savedAt", "2026-12-24 03:15:00"},
                      {"records", PlayedSet().records}};
    badRecord["records"]["GameData"]["_coin"] = "lots";
    Json missing = badRecord;
    // The copy was taken after _coin was spoilt, so it is mended here; the absent PlayerPrefs is
    // then the one thing wrong.
    missing["records"]["GameData"]["_coin"] = 1;
    missing["records"].erase("PlayerPrefs");
    // The future-version case changes only the digit, as substr(3) keeps the dash and the payload.
    // Index 10 lies inside the payload, where a plus sign belongs to ordinary Base64 but not to
    // this alphabet.
    const Damaged cases[] = {
        {"one character changed", changed, "checksum does not match"},
        {"truncated", good.substr(0, good.size() - 7), "damaged"},
        {"only the start", "PM1-", "damaged"},
        {"empty", "", "it is empty"},
        {"white space", " \n ", "it is empty"},
        {"a future version", "PM2" + good.substr(3),
         "newer version of the game (save code version 2"},
        {"another program's text", "eyJzYXZlIjp7ImdvbGQiOjEwMH19", "not a Purrmerge save code"},
        {"another program's data in our frame", FramedCode(foreign.dump()),
         "another program's data"},
        {"not JSON inside", FramedCode("{\"program\": "), "another program's data"},
        {"a record of the wrong shape", FramedCode(badRecord.dump()),
         "GameData: _coin: expected a number"},
        {"a record missing", FramedCode(missing.dump()), "holds no PlayerPrefs record"},
        {"a letter outside the alphabet", good.substr(0, 10) + "+" + good.substr(11), "damaged"},
        {"10 MB of text", std::string(10u << 20, 'A'), "more than a code holds"},
    };
    for (const Damaged& c : cases) {
        SaveCodeRead read = ReadSaveCode(c.code);
        EXPECT_FALSE(read.set) << c.what;
        EXPECT_NE(read.error.find(c.says), std::string::npos) << c.what << ": " << read.error;
        EXPECT_EQ(read.error.rfind("the save code is refused: ", 0), 0u) << read.error;
        EXPECT_EQ(read.error.find('\n'), std::string::npos) << "one line";
    }
}

TEST_F(SaveCodeTest, AZipBombIsRefusedWithoutUnpackingItAll) {
    // 40 MB of spaces compress to a tiny fraction of that, so the length of the code gives no
    // hint; the limit has to act on the unpacked size.
    Json document = {{"program", "purrmerge"}, {"pad", std::string(40u << 20, ' ')}};
    SaveCodeRead read = ReadSaveCode(FramedCode(document.dump()));
    EXPECT_FALSE(read.set);
    EXPECT_NE(read.error.find("too large"), std::string::npos) << read.error;
}

} // namespace
