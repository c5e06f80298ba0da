/*
 * Checks the record files down to their bytes, and how the game creates, saves, reads and repairs
 * them. A file has three layers: JSON text, enciphered and written as Base64, inside a binary
 * stream that gives the string's length. Each test has folders of its own and runs a headless
 * driver on them, and a second driver stands for the next launch. A record is opened by the first
 * call to its instance(), so a file prepared by a test must be in place before that call.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "foundation/Base64.h"
#include "foundation/CipherSettings.h"
#include "foundation/Cryptography.h"
#include "foundation/FileDelegate.h"
#include "foundation/PlayerPrefs.h"
#include "foundation/RecordCodec.h"
#include "foundation/RecordStream.h"
#include "platform/headless/HeadlessDriver.h"
#include "state/AchievementData.h"
#include "state/DoubleSpeedRecord.h"
#include "state/GameData.h"
#include "state/OfflineData.h"
#include "support/GameFolders.h"

namespace {

using TestSupport::ReadBytes;
using TestSupport::WriteBytes;

// Compared as text after deciphering, so the order of the fields and the way 0.0 is written count
// as much as the values.
constexpr const char* kNewGame =
    R"({"enableNotification":true,"enableAutoPlay":false,"unlockedSpace":6,"unlockedCat":0,)"
    R"("experience":0,"level":0,"enableMusic":true,"enableSound":true,"_coin":0.0,"catDatas":[]})";

// The string inside the file, read by hand from the stream layout.
std::string StreamString(const std::string& file) {
    // The least a file can hold: 17 bytes of header, 5 before the string, one byte of length and
    // the closing byte, which makes 24.
    EXPECT_GE(file.size(), 24u);
    // The length 17 is given because the bytes contain zeros; built from the literal alone, the
    // string would end at the first of them.
    EXPECT_EQ(
        file.substr(0, 17),
        std::string("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00", 17));
    EXPECT_EQ(file.substr(17, 5), std::string("\x06\x01\x00\x00\x00", 5));
    // The length is stored seven bits to a byte, lowest first, and a set top bit says that another
    // byte follows. The bytes 0xac 0x02 give 44 + 2 * 128 = 300.
    size_t length = 0, shift = 0, at = 22;
    while (true) {
        unsigned char b = static_cast<unsigned char>(file[at++]);
        length |= static_cast<size_t>(b & 0x7f) << shift;
        shift += 7;
        if ((b & 0x80) == 0) break;
    }
    // Only the closing byte may follow the string, so data left over at the end is caught too.
    EXPECT_EQ(file.size(), at + length + 1);
    EXPECT_EQ(file.back(), '\x0b');
    return file.substr(at, length);
}

class RecordFilesTest : public ::testing::Test {
  protected:
    TestSupport::GameFolders folders;
};

TEST_F(RecordFilesTest, FirstRunWritesNewGameFilesThatReadBackEqual) {
    {
        // The inner block ends the first run before the file is taken apart and the second driver
        // starts, so what the second run shows must have come from disk.
        Engine::HeadlessDriver driver;
        driver.Start([] {});
        EXPECT_EQ(GameData::instance().unlockedSpace, 6);
        // The results are dropped on purpose: the first call opens the record, and with no file
        // there it writes one.
        OfflineData::instance();
        DoubleSpeedRecord::instance();
        AchievementData::instance();
        Wenlo::PlayerPrefs::instance();
        for (const char* name :
             {"GameData", "OfflineData", "Data", "ArchivementData", "PlayerPrefs"})
            EXPECT_TRUE(std::filesystem::exists(folders.record(name))) << name;
        // Five records are opened, yet the message about starting up may appear only once.
        EXPECT_EQ(driver.CountLogged("<color=#0000ffff>FileDelegate Initialized.</color>"), 1);
    }
    std::string text = StreamString(ReadBytes(folders.record("GameData")));
    EXPECT_EQ(Wenlo::Cryptography::Decrypt(text), kNewGame);

    Engine::HeadlessDriver again;
    again.Start([] {});
    GameData& game = GameData::instance();
    EXPECT_TRUE(game.enableMusic && game.enableSound && game.enableNotification);
    EXPECT_FALSE(game.enableAutoPlay);
    EXPECT_EQ(game.coin(), 0.0);
    EXPECT_TRUE(game.catDatas.empty());
    EXPECT_EQ(OfflineData::instance().lastOfflineTime, Wenlo::DateTime());
}

TEST_F(RecordFilesTest, QuitSavesEveryOpenedRecordOnceInFirstAccessOrder) {
    {
        Engine::HeadlessDriver driver;
        driver.Start([] {});
        // OfflineData is opened before GameData and must be saved first. The records that this run
        // never opens must not be saved at all, hence the count of two.
        OfflineData::instance();
        GameData::instance().SetCoin(42);
        GameData::instance().catDatas.push_back({3, 2, true, false});
        // Empties the log so that only the lines written while quitting are counted.
        Engine::Debug::Clear();
        driver.Quit();
        std::vector<std::string> saved;
        for (const auto& entry : Engine::Debug::Entries())
            if (entry.text.rfind("File saved, event", 0) == 0) saved.push_back(entry.text);
        ASSERT_EQ(saved.size(), 2u);
        EXPECT_NE(saved[0].find("(OfflineData).ea"), std::string::npos);
        EXPECT_NE(saved[1].find("(GameData).ea"), std::string::npos);
    }
    Engine::HeadlessDriver again;
    again.Start([] {});
    EXPECT_EQ(GameData::instance().coin(), 42.0);
    EXPECT_EQ(GameData::instance().catDatas, (std::vector<CatRecord>{{3, 2, true, false}}));
}

TEST_F(RecordFilesTest, PauseSavesOnlyWhenGoingToTheBackgroundAndWhenAskedFor) {
    Engine::HeadlessDriver driver;
    driver.Start([] {});
    GameData::instance().SetCoin(7);
    // Resume comes first, while no pause has been logged yet, so the count of 0 shows that coming
    // back doesn't save as a pause does. The same line must then appear once after the real pause.
    driver.Resume();
    EXPECT_EQ(driver.CountLogged("File saved, event OnApplicationPause(True)\n" +
                                 folders.record("GameData").string()),
              0);
    driver.Pause();
    EXPECT_EQ(driver.CountLogged("File saved, event OnApplicationPause(True)\n" +
                                 folders.record("GameData").string()),
              1);
}

TEST_F(RecordFilesTest, WithoutOnPauseOnlyQuitSaves) {
    // The asset is changed before the driver starts, so the run begins with a list of save events
    // that names only OnQuit.
    folders.ChangeAsset("Device", R"({"logType":["Info","Error"],"saveEvent":["OnQuit"]})");
    Engine::HeadlessDriver driver;
    driver.Start([] {});
    GameData::instance();
    std::string before = ReadBytes(folders.record("GameData"));
    GameData::instance().SetCoin(99);
    driver.Pause();
    EXPECT_EQ(ReadBytes(folders.record("GameData")), before);
    driver.Quit();
    EXPECT_NE(ReadBytes(folders.record("GameData")), before);
}

TEST_F(RecordFilesTest, MissingFieldsGetNewGameValuesAndTheFileIsKeptAsItWas) {
    // Mixes fields the game knows, fields left out and one it doesn't know. The kept copy checked
    // at the end holds the original bytes, so "future" survives there whatever the record itself
    // does with it.
    std::string json = R"({"unlockedCat":4,"_coin":12.5,"future":[1,2]})";
    std::string file = *Wenlo::EncodeRecordFile(json);
    WriteBytes(folders.record("GameData"), file);
    Engine::HeadlessDriver driver;
    driver.Start([] {});
    GameData& game = GameData::instance();
    EXPECT_EQ(game.unlockedCat, 4);
    EXPECT_EQ(game.coin(), 12.5);
    EXPECT_EQ(game.unlockedSpace, 6);
    EXPECT_TRUE(game.enableMusic);
    EXPECT_TRUE(driver.Logged("GameData: field \"unlockedSpace\" is missing; it takes the "
                              "new-game value"));
    auto kept = TestSupport::KeptCopiesOf(folders.record("GameData"));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadBytes(kept[0]), file);
}

// The bytes come from a function, called inside the test. The static table below is therefore
// built without enciphering anything before the fixture's folders exist.
struct Damage {
    const char* name;
    std::string (*make)();
};

// Wraps a text in a well-formed stream without enciphering it, so that a case can damage an inner
// layer and leave the outer one whole.
std::string Frame(std::string_view text) {
    return Wenlo::WriteRecordStream(text);
}

// The cases go from the outside in: the stream, the Base64, the cipher's block length, the JSON
// and then its content. The last adds 16 MiB of zeros behind a good stream, so the size alone must
// be enough to refuse the file.
const Damage kDamages[] = {
    {"first byte not 0x00",
     [] {
         std::string f = Frame("e30=");
         f[0] = 0x01;
         return f;
     }},
    {"object not a string",
     [] {
         std::string f = Frame(*Wenlo::Cryptography::Encrypt("{}"));
         // Byte 17 comes right after the header and marks what follows as a string with 0x06;
         // everything else in the file stays valid.
         f[17] = 0x07;
         return f;
     }},
    {"not Base64", [] { return Frame("this is not base64!"); }},
    {"length not a multiple of 16",
     [] { return Frame(Wenlo::EncodeBase64(std::string(15, 'x'))); }},
    {"JSON rejected", [] { return Frame(*Wenlo::Cryptography::Encrypt("{\"unlockedSpace\":")); }},
    {"JSON array, not an object", [] { return Frame(*Wenlo::Cryptography::Encrypt("[1,2]")); }},
    {"empty file", [] { return std::string(); }},
    {"empty string", [] { return Frame(""); }},
    {"an enciphered empty object", [] { return *Wenlo::EncodeRecordFile("{}"); }},
    {"another record's file in its place",
     [] {
         // Every layer of this file reads well, but none of its fields belongs to GameData.
         return *Wenlo::EncodeRecordFile(R"({"buyCatLevel":3,"fuseCatLevel":9,"opeBoxLevel":2})");
     }},
    {"levels nested 100000 deep",
     [] {
         // The brackets are balanced, so only the depth is wrong. A reader that calls itself for
         // each level could run out of stack here instead of refusing the file.
         return *Wenlo::EncodeRecordFile(R"({"level":)" + std::string(100000, '[') +
                                         std::string(100000, ']') + "}");
     }},
    {"larger than 16 MiB, even if the stream would read",
     [] { return Frame(*Wenlo::Cryptography::Encrypt("{}")) + std::string(16 << 20, '\0'); }},
};

TEST_F(RecordFilesTest, DamagedFilesAreReplacedAndKeptBeside) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        std::string bad = damage.make();
        // Copies kept by the case before are removed, so the single copy found below must come
        // from this one.
        for (const auto& kept : TestSupport::KeptCopiesOf(folders.record("GameData")))
            std::filesystem::remove(kept);
        WriteBytes(folders.record("GameData"), bad);
        // Each case has a driver of its own, started after the bad file is written, so GameData is
        // opened from that file.
        Engine::HeadlessDriver driver;
        driver.Start([] {});
        EXPECT_EQ(GameData::instance().unlockedSpace, 6);
        EXPECT_TRUE(driver.Logged(
            "Can't deserialize, file format not found.\nAttemping create another file... "));
        auto kept = TestSupport::KeptCopiesOf(folders.record("GameData"));
        ASSERT_EQ(kept.size(), 1u);
        // The copy must match the bad file byte for byte, while the record's own file now holds a
        // whole new game.
        EXPECT_EQ(ReadBytes(kept[0]), bad);
        EXPECT_EQ(Wenlo::Cryptography::Decrypt(StreamString(ReadBytes(folders.record("GameData")))),
                  kNewGame);
    }
}

TEST_F(RecordFilesTest, FailedSaveLogsAndLeavesThePreviousFileIntact) {
    Engine::HeadlessDriver driver;
    driver.Start([] {});
    GameData::instance();
    std::string before = ReadBytes(folders.record("GameData"));
    // No temporary file beside the record can be made: folders with a file in them stand at
    // both of its names.
    for (const char* name : {".tmp/inside", ".tmp2/inside"})
        std::filesystem::create_directories(folders.record("GameData").string() + name);
    GameData::instance().SetCoin(5);
    // Only errors logged from here on count, so the one found below belongs to the failed save.
    Engine::Debug::Clear();
    GameData::Save();
    bool logged = false;
    for (const auto& entry : Engine::Debug::Entries())
        logged = logged || (entry.level == Engine::LogLevel::Error &&
                            entry.text.find("(GameData).ea") != std::string::npos);
    EXPECT_TRUE(logged);
    EXPECT_EQ(ReadBytes(folders.record("GameData")), before);
    EXPECT_EQ(GameData::instance().coin(), 5.0) << "the record in memory stays as it was";
    // With both obstacles gone the same call succeeds, so a failed save must leave nothing behind
    // that blocks later ones.
    std::filesystem::remove_all(folders.record("GameData").string() + ".tmp");
    std::filesystem::remove_all(folders.record("GameData").string() + ".tmp2");
    GameData::Save();
    EXPECT_NE(ReadBytes(folders.record("GameData")), before) << "the next save tries again";
}

TEST_F(RecordFilesTest, FileWrittenByIndependentToolsIsRead) {
    // Skipped where the shell finds no openssl, since this test needs a second implementation of
    // the cipher.
    if (std::system("command -v openssl >/dev/null 2>&1") != 0) GTEST_SKIP() << "no openssl tool";
    // The key comes from the game's own derivation; the enciphering and the stream are what gets
    // made independently. AES-256 takes a key of 32 bytes.
    auto key = Wenlo::Cryptography::DeriveKey(Wenlo::CipherSettings::instance()->passwordHash,
                                              Wenlo::CipherSettings::instance()->saltKey, 1000, 32);
    ASSERT_TRUE(key);
    // Writes each byte as two digits, the high half first, as openssl expects on its command line.
    // The unsigned loop variable keeps bytes from 0x80 up from becoming negative indexes.
    auto hex = [](std::string_view bytes) {
        static const char* digits = "0123456789abcdef";
        std::string out;
        for (unsigned char c : bytes) {
            out += digits[c >> 4];
            out += digits[c & 15];
        }
        return out;
    };
    std::string json = R"({"unlockedCat":9,"_coin":1234.0})";
    // With -nopad openssl takes only whole blocks of 16 bytes, so the text is filled up with
    // zeros. The outer remainder keeps a text that already fits as it is: this one has 32 bytes
    // and gets none.
    std::string padded = json + std::string((16 - json.size() % 16) % 16, '\0');
    auto plain = folders.data() / "plain.bin";
    WriteBytes(plain, padded);
    std::string command = "openssl enc -aes-256-cbc -nopad -base64 -A -K " + hex(*key) + " -iv " +
                          hex(Wenlo::CipherSettings::instance()->viKey) + " -in " + plain.string() +
                          " -out " + (folders.data() / "cipher.txt").string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string base64 = ReadBytes(folders.data() / "cipher.txt");
    // A line end left here would be counted in the length and become part of the string in the
    // file.
    while (!base64.empty() && (base64.back() == '\n' || base64.back() == '\r'))
        base64.pop_back();
    // The stream layout, built by hand.
    std::string file(
        "\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00\x06\x01\x00\x00\x00",
        22);
    size_t n = base64.size();
    // Writes the length the way StreamString reads it. The 32 bytes above make 44 characters of
    // Base64, which is below 0x80, so the loop is skipped and one byte holds it; 300 would become
    // 0xac 0x02.
    while (n >= 0x80) {
        file += static_cast<char>((n & 0x7f) | 0x80);
        n >>= 7;
    }
    file += static_cast<char>(n);
    file += base64;
    file += '\x0b';
    WriteBytes(folders.record("GameData"), file);

    Engine::HeadlessDriver driver;
    driver.Start([] {});
    EXPECT_EQ(GameData::instance().unlockedCat, 9);
    EXPECT_EQ(GameData::instance().coin(), 1234.0);
}

TEST_F(RecordFilesTest, DoubleSpeedRecordIsNamedAfterItsNestedType) {
    Engine::HeadlessDriver driver;
    driver.Start([] {});
    // Month 6, hour 9 and minute 5 have one digit each, which shows that the parts of the time are
    // written as plain numbers without leading zeros.
    DoubleSpeedRecord::instance().endTime = Wenlo::DateTime(2024, 6, 15, 9, 5, 30);
    DoubleSpeedRecord::Save();
    EXPECT_EQ(Wenlo::Cryptography::Decrypt(StreamString(ReadBytes(folders.record("Data")))),
              R"({"endTime":{"Year":2024,"Month":6,"Day":15,"Hour":9,"Minute":5,"Second":30}})");
}

} // namespace
