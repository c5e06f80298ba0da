/*
 * Compares two ways of opening the five records: after ReadRecordsAhead, or each from its file at
 * first use. A played game's folder is held in memory as a map, changed for the case, and written
 * out before each run, so that both begin with the same bytes. OpenAll then gathers the records,
 * the log and the folder, and all three must agree. Digits are masked in names and lines, since
 * the runs may fall in different seconds.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/PlayerPrefs.h"
#include "foundation/RecordCodec.h"
#include "platform/headless/HeadlessDriver.h"
#include "state/AchievementData.h"
#include "state/DoubleSpeedRecord.h"
#include "state/GameData.h"
#include "state/OfflineData.h"
#include "state/RecordsAhead.h"
#include "support/GameFolders.h"
#include "support/GameHarness.h"

namespace {

using Json = nlohmann::ordered_json;
using TestSupport::ReadBytes;
using TestSupport::WriteBytes;

using Folder = std::map<std::string, std::string>; // file name -> bytes

// Kept copies are named after the second they were made in.
std::string WithoutDigits(std::string text) {
    // One # for each digit, so 12:05 gives ##:##. Numbers in log lines are masked too and match
    // when they have as many digits. The cast is needed because isdigit is undefined for negative
    // char values.
    for (char& c : text)
        if (std::isdigit(static_cast<unsigned char>(c))) c = '#';
    return text;
}

Folder FolderOf(const std::filesystem::path& data) {
    Folder files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data))
        if (entry.is_regular_file())
            files[WithoutDigits(std::filesystem::relative(entry.path(), data).string())] =
                ReadBytes(entry.path());
    return files;
}

// Clears the folder first, so nothing of an earlier run remains; an empty map leaves an empty
// folder, as for a new game. Names are written as FolderOf masked them.
void PutFolder(const std::filesystem::path& data, const Folder& files) {
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    for (const auto& [name, bytes] : files) {
        std::filesystem::create_directories((data / name).parent_path());
        WriteBytes(data / name, bytes);
    }
}

// The files that one folder has and the other has not, or has with other bytes.
std::vector<std::string> Differences(const Folder& a, const Folder& b) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : a)
        if (!b.contains(name) || b.at(name) != bytes) names.push_back(name);
    // Only missing names are added here, as the first loop has already named the files with other
    // bytes.
    for (const auto& [name, bytes] : b)
        if (!a.contains(name)) names.push_back(name);
    return names;
}

template <class T> Json Saved(const T& record) {
    Json json;
    to_json(json, record);
    return json;
}

// What opening every record leaves: the records, the log's lines, the folder.
struct Opened {
    // In the order OpenAll opens them, with GameData at index 0.
    std::vector<Json> records;
    std::vector<std::string> lines;
    Folder folder;
};

Opened OpenAll(const TestSupport::GameFolders& folders, bool readAhead,
               const std::function<void()>& between = {}) {
    Engine::HeadlessDriver driver;
    driver.Start([] {});
    // Drops the lines of the start itself, so that only those of reading and opening are compared.
    Engine::Debug::Clear();
    if (readAhead) ReadRecordsAhead();
    if (between) between();
    Opened opened;
    // A braced list is evaluated left to right, so both runs open the records, and log, in the
    // same order. Lines and folder are gathered afterwards, because opening can add log lines and
    // kept copies.
    opened.records = {Saved(GameData::instance()), Saved(Wenlo::PlayerPrefs::instance()),
                      Saved(AchievementData::instance()), Saved(DoubleSpeedRecord::instance()),
                      Saved(OfflineData::instance())};
    for (const Engine::LogEntry& entry : Engine::Debug::Entries())
        opened.lines.push_back(WithoutDigits(entry.text));
    opened.folder = FolderOf(folders.data());
    return opened;
}

std::string Sealed(std::string_view json) {
    return *Wenlo::EncodeRecordFile(json);
}

class RecordsAheadTest : public ::testing::Test {
  protected:
    // The folder of a game played for a minute and quit.
    static Folder Played() {
        // Quit comes before FolderOf because it saves the records. The map holds the bytes
        // themselves and so outlives the harness.
        TestSupport::GameHarness game;
        game.Start();
        game.driver().Seconds(60);
        game.driver().Quit();
        return FolderOf(game.folders().data());
    }

    TestSupport::GameFolders folders;
};

// Whatever the folder holds, a start that read its records ahead has the records, the lines
// and the files of one that read each when it was opened.
TEST_F(RecordsAheadTest, RecordsReadAheadComeOutAsRecordsReadWhenOpened) {
    const Folder played = Played();
    // The cases change this entry by name; if the file were called otherwise, they would only add
    // one that no record reads.
    ASSERT_TRUE(played.contains("(GameData).ea"));
    struct Case {
        const char* name;
        std::function<void(Folder&)> change;
    };
    const Case cases[] = {
        {"a game played before", [](Folder&) {}},
        {"a new game", [](Folder& folder) { folder.clear(); }},
        {"a damaged record", [](Folder& folder) { folder["(GameData).ea"] = "not a record"; }},
        {"a record whose values are fitted",
         [](Folder& folder) { folder["(GameData).ea"] = Sealed(R"({"unlockedCat":999})"); }},
        {"a record of another type",
         [](Folder& folder) { folder["(PlayerPrefs).ea"] = folder["(GameData).ea"]; }},
        {"a journal of a save cut short",
         [](Folder& folder) { folder["purrmerge.journal"] = "(GameData).ea\n"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder start = played;
        c.change(start);
        PutFolder(folders.data(), start);
        const Opened alone = OpenAll(folders, false);
        // The first run may have added kept copies or changed files, so the same start is put
        // back.
        PutFolder(folders.data(), start);
        const Opened ahead = OpenAll(folders, true);
        EXPECT_EQ(ahead.records, alone.records);
        EXPECT_EQ(ahead.lines, alone.lines);
        EXPECT_EQ(Differences(ahead.folder, alone.folder), std::vector<std::string>{});
    }
}

// The write falls between the read ahead and the first instance() call. A record made from the
// earlier bytes would show the played game's level and coins, not 7 and 3.5.
TEST_F(RecordsAheadTest, ARecordWrittenAfterTheReadAheadIsReadAgain) {
    const Folder played = Played();
    ASSERT_TRUE(played.contains("(GameData).ea"));
    PutFolder(folders.data(), played);
    const Opened opened = OpenAll(folders, true, [&] {
        WriteBytes(folders.record("GameData"), Sealed(R"({"level":7,"_coin":3.5})"));
    });
    EXPECT_EQ(opened.records[0]["level"], 7);
    EXPECT_EQ(opened.records[0]["_coin"], 3.5);
}

} // namespace
