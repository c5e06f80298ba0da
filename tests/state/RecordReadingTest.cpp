/*
 * Checks how a record file in an unusual form, or with values of a wrong type or out of range,
 * becomes a record in memory, and what that leaves in the log and on disk. The reading tests write
 * the file first, then start a driver or harness, and only then call instance(), because the file
 * has to be in place when the record is opened. Where a value had to be changed they look for a
 * line in the log and mostly for one kept copy of the file as it was. The last test goes the other
 * way and decodes what GameData::Save wrote.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "config/GameConfig.h"
#include "foundation/Cryptography.h"
#include "foundation/PlayerPrefs.h"
#include "foundation/RecordCodec.h"
#include "foundation/RecordStream.h"
#include "platform/headless/HeadlessDriver.h"
#include "state/AchievementData.h"
#include "state/GameData.h"
#include "support/GameFolders.h"
#include "support/GameHarness.h"

namespace {

using Json = nlohmann::ordered_json;
using TestSupport::KeptCopiesOf;
using TestSupport::ReadBytes;
using TestSupport::WriteBytes;

// The fields stand in the order to_json writes them, since ordered_json compares objects in field
// order. GameWith relies on the layout as well: no space after a colon, no comma inside a single
// value, and catDatas last.
const std::string kGame =
    R"({"enableNotification":false,"enableAutoPlay":true,"unlockedSpace":9,"unlockedCat":3,)"
    R"("experience":5,"level":2,"enableMusic":false,"enableSound":false,"_coin":12.5,)"
    R"("catDatas":[{"mapId":1,"catId":2,"isUnboxed":true,"isSupriseBox":false}]})";

// Takes text and not a Json object, so that a test can seal what dump() would refuse, such as a
// string with a byte that is not UTF-8. The result is dereferenced at once, so the text must be
// one that can be encoded.
std::string Sealed(std::string_view json) {
    return *Wenlo::EncodeRecordFile(json);
}

// kGame with one field's text replaced.
std::string GameWith(const std::string& key, const std::string& value) {
    // The key must be one of kGame's. The value is pasted in as raw JSON, so a text has to bring
    // its own quotes.
    std::string text = kGame;
    // Skips two quotes, the key and the colon: for level that is 5 + 3 = 8 characters, which lands
    // on the 2.
    size_t at = text.find("\"" + key + "\":") + key.size() + 3;
    // A single value ends at the next comma. The board has commas of its own, so its end is the
    // closing brace, the last character of the text.
    size_t end = key == "catDatas" ? text.size() - 1 : text.find(',', at);
    return text.substr(0, at) + value + text.substr(end);
}

// The stream of text with a length prefix of five groups, as some writers make it.
std::string LongPrefixStream(const std::string& text) {
    // An empty text gives the bytes that stand before any text. The cut to 22 drops the length and
    // end byte that follow them, so that both can be written by hand.
    std::string stream = Wenlo::WriteRecordStream("");
    stream.resize(22);
    size_t length = text.size();
    // Seven bits to a byte, lowest first, with the high bit saying that more follow. A length of
    // 300 gives AC 82 80 80 and then 00 after the loop, where AC 02 would do.
    for (int group = 0; group < 4; ++group)
        stream += static_cast<char>(((length >> (7 * group)) & 0x7F) | 0x80);
    stream += static_cast<char>(length >> 28);
    return stream + text + "\x0B";
}

// The last piece gets a line break too: 40 characters become lines of 16, 16 and 8.
std::string WithLineBreaks(const std::string& base64) {
    std::string out;
    for (size_t i = 0; i < base64.size(); i += 16)
        out += base64.substr(i, 16) + "\r\n";
    return out;
}

// Goes through to_json, so that one comparison covers the whole record as it would be saved.
Json Saved(const GameData& game) {
    Json json;
    to_json(json, game);
    return json;
}

class RecordReadingTest : public ::testing::Test {
  protected:
    TestSupport::GameFolders folders;
};

// Each form is read in a start of its own. The expected record is kGame with at most one field
// taken from a new GameData, which shows that a bad field does not pull its neighbours down with
// it.
TEST_F(RecordReadingTest, EveryConformingFormIsReadAndABadFieldResetsAlone) {
    struct Form {
        const char* name;
        std::string file;
        const char* resetField; // the one field that takes its new-game value, if any
        const char* warning;    // what the warning line says, if one is due
    };
    const std::string cipher = *Wenlo::Cryptography::Encrypt(kGame);
    // 4294967303 is 2^32 + 7, so a plain cut to 32 bits would quietly give 7; the new-game value
    // is expected instead. The bad board entry names no resetField because only the "x" is
    // dropped: the entry after it equals kGame's, and so does the whole record.
    const Form forms[] = {
        {"the shortest form", Sealed(kGame), nullptr, nullptr},
        {"a length prefix of five groups", LongPrefixStream(cipher), nullptr, nullptr},
        {"bytes after the message end", Wenlo::WriteRecordStream(cipher) + "\x0B\x01tail", nullptr,
         nullptr},
        {"Base64 in lines", Wenlo::WriteRecordStream(WithLineBreaks(cipher)), nullptr, nullptr},
        {"a text that is not UTF-8 in an unknown field",
         Sealed(R"({"note":"caf)"
                "\xE9"
                R"(",)" +
                kGame.substr(1)),
         nullptr, nullptr},
        {"a bool given as a number", Sealed(GameWith("enableMusic", "1")), "enableMusic",
         "\"enableMusic\" holds 1"},
        {"coins given as null", Sealed(GameWith("_coin", "null")), "_coin", "\"_coin\" holds null"},
        {"a whole number beyond 32 bits", Sealed(GameWith("unlockedCat", "4294967303")),
         "unlockedCat", "\"unlockedCat\" holds 4294967303"},
        {"a level given as text", Sealed(GameWith("level", "\"two\"")), "level",
         "\"level\" holds \"two\""},
        {"experience with a fraction", Sealed(GameWith("experience", "2.5")), "experience",
         "\"experience\" holds 2.5"},
        {"the board given as an object", Sealed(GameWith("catDatas", "{}")), "catDatas",
         "\"catDatas\" holds {}"},
        {"a board entry that is no record",
         Sealed(GameWith("catDatas",
                         R"(["x",{"mapId":1,"catId":2,"isUnboxed":true,"isSupriseBox":false}])")),
         nullptr, "\"catDatas[0]\" holds \"x\""},
    };
    const Json newGame = Saved(GameData());
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        // A copy kept for the form before would spoil the count below.
        for (const auto& kept : KeptCopiesOf(folders.record("GameData")))
            std::filesystem::remove(kept);
        WriteBytes(folders.record("GameData"), form.file);
        // The test counts on a new start making instance() read the file again, although earlier
        // rounds have already opened the record.
        Engine::HeadlessDriver driver;
        driver.Start([] {});
        Json expected = Json::parse(kGame);
        if (form.resetField) expected[form.resetField] = newGame[form.resetField];
        EXPECT_EQ(Saved(GameData::instance()), expected);

        // form.warning is tested before find, which may not be given a null pointer.
        bool warned = false;
        for (const auto& entry : Engine::Debug::Entries())
            warned = warned || (entry.level == Engine::LogLevel::Warning && form.warning &&
                                entry.text.starts_with("GameData: field ") &&
                                entry.text.find(form.warning) != std::string::npos);
        EXPECT_EQ(warned, form.warning != nullptr);
        auto kept = KeptCopiesOf(folders.record("GameData"));
        // A form that is merely unusual must leave no trace, neither a copy nor a changed byte. A
        // read that lost something must leave exactly one copy.
        if (form.warning) {
            ASSERT_EQ(kept.size(), 1u) << "the file as it was, before a save changes it";
            EXPECT_EQ(ReadBytes(kept[0]), form.file);
        } else {
            EXPECT_TRUE(kept.empty());
            EXPECT_EQ(ReadBytes(folders.record("GameData")), form.file) << "nothing rewritten";
        }
    }
}

// Numbers out of range move to the nearest valid one: unlockedCat from 999 to kinds - 1,
// unlockedSpace from -4 to 0, a catId of -1 to 0.
TEST_F(RecordReadingTest, KindsAndSpacesOutsideTheConfigurationAreFittedNotFatal) {
    // The first kind and the first space past the configured ones.
    const int32_t kinds = TestSupport::GameHarness::Kinds();
    const std::string kind = std::to_string(kinds);
    const std::string space = std::to_string(TestSupport::GameHarness::Spaces());
    // Entries 0 to 2 have a bad kind, entry 3 is in range, and entries 4 and 5 lie just past the
    // last space and before the first. The expected board needs a configuration of at least six
    // kinds, or kind 5 would be changed, and at least four spaces.
    const std::string file =
        Sealed(R"({"unlockedCat":999,"unlockedSpace":-4,"catDatas":[)"
               R"({"mapId":0,"catId":)" +
               kind +
               R"(,"isUnboxed":true,"isSupriseBox":false},)"
               R"({"mapId":1,"catId":-1,"isUnboxed":true,"isSupriseBox":false},)"
               R"({"mapId":2,"catId":999,"isUnboxed":false,"isSupriseBox":true},)"
               R"({"mapId":3,"catId":5,"isUnboxed":true,"isSupriseBox":false},)"
               R"({"mapId":)" +
               space +
               R"(,"catId":1,"isUnboxed":true,"isSupriseBox":false},)"
               R"({"mapId":-1,"catId":1,"isUnboxed":true,"isSupriseBox":false}]})");
    {
        TestSupport::GameHarness game;
        // Written to the harness's folders, not the fixture's, and before Start.
        WriteBytes(game.folders().record("GameData"), file);
        game.Start();
        game.driver().Seconds(60); // boxes drop, and their kinds come from unlockedCat
        GameData& data = GameData::instance();
        EXPECT_EQ(data.unlockedCat, kinds - 1);
        EXPECT_EQ(data.unlockedSpace, 0);
        for (const CatRecord& cat : data.catDatas)
            EXPECT_TRUE(cat.catId >= 0 && cat.catId < kinds && cat.mapId >= 0 &&
                        cat.mapId < TestSupport::GameHarness::Spaces())
                << cat.mapId << " " << cat.catId;
        // Only the first four are compared in full, since boxes dropped during the minute may
        // stand after them. The range check above covers those too.
        const std::vector<CatRecord> seated(data.catDatas.begin(), data.catDatas.begin() + 4);
        EXPECT_EQ(seated, (std::vector<CatRecord>{{0, kinds - 1, true, false},
                                                  {1, 0, true, false},
                                                  {2, kinds - 1, false, true},
                                                  {3, 5, true, false}}));
        // The index in a line is the entry's place in the file. Lines are matched by their
        // beginning, so the wording after the value is left open.
        const std::vector<std::string> warnings = {
            "GameData: field \"unlockedCat\" is 999",
            "GameData: field \"catDatas[0].catId\" is " + kind,
            "GameData: field \"catDatas[1].catId\" is -1",
            "GameData: field \"catDatas[4].mapId\" is " + space,
            "GameData: field \"unlockedSpace\" is -4"};
        for (const std::string& line : warnings) {
            bool found = false;
            for (const auto& entry : Engine::Debug::Entries())
                found = found || entry.text.starts_with(line);
            EXPECT_TRUE(found) << line;
        }
        auto kept = KeptCopiesOf(game.folders().record("GameData"));
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ReadBytes(kept[0]), file);
        // Quitting saves the record, so the copy was compared before this. Afterwards the file
        // holds the fitted values, and the save has added no second copy.
        game.driver().Quit();
        auto saved = Wenlo::DecodeRecordFile(ReadBytes(game.folders().record("GameData"))).json;
        ASSERT_TRUE(saved);
        EXPECT_EQ(Json::parse(*saved)["unlockedCat"], kinds - 1) << "the fitted record was saved";
        EXPECT_EQ(KeptCopiesOf(game.folders().record("GameData")).size(), 1u);
    }
}

// The board seats the first cat of each space: a later entry on the same space would be income
// from no cat on the board, so it is left out, and many such are told in a few lines.
TEST_F(RecordReadingTest, ACatOnASpaceAnEarlierOneTakesIsLeftOut) {
    // Spaces 0, 1 and 2 come in turn with kinds 1, 2 and 3, so the first three entries fill them
    // and the other 997 come too late.
    std::string cats;
    for (int i = 0; i < 1000; ++i)
        cats += (i ? "," : "") + std::string(R"({"mapId":)") + std::to_string(i % 3) +
                R"(,"catId":)" + std::to_string(i % 3 + 1) +
                R"(,"isUnboxed":true,"isSupriseBox":false})";
    TestSupport::GameHarness game;
    WriteBytes(game.folders().record("GameData"), Sealed(R"({"catDatas":[)" + cats + "]}"));
    game.Start();
    GameData& data = GameData::instance();
    EXPECT_EQ(data.catDatas, (std::vector<CatRecord>{
                                 {0, 1, true, false}, {1, 2, true, false}, {2, 3, true, false}}));
    const auto& kinds = GameConfig::instance()->catData.cats;
    // If the entries left out still earned, kind 1 would be counted 334 times and kinds 2 and 3
    // 333 times each.
    EXPECT_EQ(data.CoinPerSeconds(), kinds[1].coin + kinds[2].coin + kinds[3].coin);
    // Of the 997 left out, three get a line each and a fourth line counts the remaining 994.
    int told = 0;
    for (const auto& entry : Engine::Debug::Entries())
        told += entry.text.starts_with("GameData: field \"catDatas[") ||
                        entry.text.starts_with("GameData: and ")
                    ? 1
                    : 0;
    EXPECT_EQ(told, 4) << "three lines and how many more";
    EXPECT_TRUE(game.driver().Logged(
        "GameData: and 994 more cats on a space taken by an earlier one are left out"));
}

// -2147483648 is the lowest int32_t, so it still reads as a whole number and is raised to 0 just
// as -3 is. The valid level between them stays, and two changed fields make a single kept copy.
TEST_F(RecordReadingTest, ANegativeAchievementLevelReadsAsTheFirstWithAWarning) {
    // The file and the log lines spell the name ArchivementData, unlike the class.
    WriteBytes(folders.record("ArchivementData"),
               Sealed(R"({"buyCatLevel":-3,"fuseCatLevel":2,"tapBoxLevel":-2147483648})"));
    Engine::HeadlessDriver driver;
    driver.Start([] {});
    const AchievementData& data = AchievementData::instance();
    EXPECT_EQ(data.buyCatLevel, 0);
    EXPECT_EQ(data.fuseCatLevel, 2);
    EXPECT_EQ(data.tapBoxLevel, 0);
    EXPECT_TRUE(driver.Logged("ArchivementData: field \"buyCatLevel\" is -3, below the first "
                              "level; it becomes 0"));
    EXPECT_EQ(KeptCopiesOf(folders.record("ArchivementData")).size(), 1u);
}

// Key and value belong together by index, so a pair stays or goes as a whole. Int has 3 keys for 2
// values and keeps 2 pairs; Float has 1 key for 2 values and keeps 1; Bool loses y because "no" is
// not a bool; String has a text where its key list belongs and ends up empty.
TEST_F(RecordReadingTest, PreferenceListsOfDifferentLengthsKeepTheirCommonPairs) {
    WriteBytes(folders.record("PlayerPrefs"),
               Sealed(R"({"Int":{"Keys":["0","1","2"],"Values":[4,7]},)"
                      R"("Float":{"Keys":["a"],"Values":[0.5,9]},)"
                      R"("Bool":{"Keys":["x","y"],"Values":[true,"no"]},)"
                      R"("String":{"Keys":"k","Values":[]}})"));
    Engine::HeadlessDriver driver;
    driver.Start([] {});
    Wenlo::PlayerPrefs& prefs = Wenlo::PlayerPrefs::instance();
    EXPECT_EQ(prefs.Int.Keys, (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(prefs.Int.Values, (std::vector<int32_t>{4, 7}));
    EXPECT_EQ(prefs.Float.Keys, (std::vector<std::string>{"a"}));
    EXPECT_EQ(prefs.Bool.Keys, (std::vector<std::string>{"x"})) << "the unreadable pair only";
    EXPECT_TRUE(prefs.String.Keys.empty());
    EXPECT_TRUE(driver.Logged(
        "PlayerPrefs: field \"Int.Values\" has 2 values for 3 keys; the pairs up to the shorter "
        "list are kept"));
    EXPECT_EQ(KeptCopiesOf(folders.record("PlayerPrefs")).size(), 1u);
}

// JSON has no infinity or NaN, and nlohmann writes both as null. A null _coin is reset on reading,
// as the forms above show, so an overflowed count saved that way would be gone at the next start.
TEST_F(RecordReadingTest, CoinsThatOverflowedAreSavedAsNumbers) {
    struct Case {
        double coin;
        double saved;
        bool error;
    };
    // Infinities become the largest finite double of their sign, without an error. NaN has no
    // nearest number, so it alone gives 0 and the error line.
    const Case cases[] = {
        {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::max(), false},
        {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::lowest(), false},
        {std::nan(""), 0, true},
        {1e300, 1e300, false},
    };
    for (const Case& c : cases) {
        Engine::HeadlessDriver driver;
        driver.Start([] {});
        GameData::instance().SetCoin(c.coin);
        GameData::Save();
        auto text = Wenlo::DecodeRecordFile(ReadBytes(folders.record("GameData"))).json;
        ASSERT_TRUE(text);
        Json json = Json::parse(*text);
        ASSERT_TRUE(json["_coin"].is_number()) << c.coin;
        // The comparison is exact, so the saved text needs enough digits to give back the same
        // double.
        EXPECT_EQ(json["_coin"].get<double>(), c.saved);
        // Checked both ways: the 1e300 round follows the NaN round and expects no such line, so
        // each round has to begin with an empty log.
        EXPECT_EQ(driver.Logged("GameData: the coin count is not a number; it is saved as 0"),
                  c.error);
    }
}

} // namespace
