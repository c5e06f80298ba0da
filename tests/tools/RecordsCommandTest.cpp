/*
 * Drives the records command inside the test process, with string streams in place of the
 * terminal, on folders private to each test. The fixture first saves a played game; the tests then
 * show, export, import, back up and restore it, and compare the record files byte for byte. Exit
 * statuses carry meaning throughout: 0 for done, 1 when the data folder's lock cannot be had, 2
 * for bad input or a bad command line. A refusal must leave the records as they were.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "foundation/DataFolderLock.h"
#include "foundation/PlayerPrefs.h"
#include "foundation/RecordCodec.h"
#include "platform/headless/HeadlessDriver.h"
#include "state/AchievementData.h"
#include "state/Backups.h"
#include "state/DoubleSpeedRecord.h"
#include "state/GameData.h"
#include "state/OfflineData.h"
#include "support/GameFolders.h"
#include "tools/RecordsCommand.h"

namespace {

using TestSupport::ReadBytes;
using TestSupport::WriteBytes;

// The names as they stand in the file names, as in "(GameData).ea". "Data" is the record that
// holds the end time set through DoubleSpeedRecord.
const char* kRecords[] = {"GameData", "ArchivementData", "OfflineData", "Data", "PlayerPrefs"};

struct Outcome {
    int status = -1;
    std::string out, err;
};

// A played game's five records, each holding something other than its new-game values.
class RecordsCommandTest : public ::testing::Test {
  protected:
    // Fills the records through the game's own objects and quits the driver, so the files are on
    // disk before a test reads them. The two times have different hours, 10 and 11, so one record
    // cannot pass for the other.
    void SetUp() override {
        Engine::HeadlessDriver driver;
        driver.Start([] {});
        GameData& game = GameData::instance();
        game.SetCoin(1234.5);
        game.level = 3;
        game.catDatas = {{0, 4, true, false}, {5, 2, false, true}};
        AchievementData::instance().fuseCatLevel = 2;
        OfflineData::instance().lastOfflineTime = {2026, 12, 24, 10, 30, 5};
        DoubleSpeedRecord::instance().endTime = {2026, 12, 24, 11, 0, 0};
        // 0.3 has no exact float value, so this one shows whether a trip through JSON text gives
        // the same bits back. The quotes in the name below do the same for escaping.
        Wenlo::PlayerPrefs::SetFloat("volume", 0.3f);
        Wenlo::PlayerPrefs::SetString("name", "Mittens \"the\" Great");
        driver.Quit();
    }

    // Passes the arguments on as they are, without the folder flags. A test that works on another
    // data folder calls this directly and names its own.
    Outcome Run(std::vector<std::string> args, const std::string& input = "") {
        std::istringstream in(input);
        std::ostringstream out, err;
        Outcome outcome;
        outcome.status = RunRecordsCommand(args, nullptr, folders.assets(), in, out, err);
        outcome.out = out.str();
        outcome.err = err.str();
        return outcome;
    }
    // Adds the flags for the fixture's folders at the end, so the verb and its operands keep their
    // places in front.
    std::vector<std::string> With(std::vector<std::string> args) {
        args.insert(args.end(),
                    {"--data-dir", folders.data().string(), "--assets", folders.assets().string()});
        return args;
    }
    std::string Bytes(const char* record) { return ReadBytes(folders.record(record)); }

    TestSupport::GameFolders folders;
};

TEST_F(RecordsCommandTest, ShowPrintsEveryRecordDecipheredAndJsonPrintsOneObjectOfThemAll) {
    Outcome shown = Run(With({"show"}));
    ASSERT_EQ(shown.status, 0) << shown.err;
    // The heading must be followed at once by an opening brace, which a record still enciphered
    // would not give.
    for (const char* record : kRecords)
        EXPECT_NE(shown.out.find("(" + std::string(record) + ").ea\n{"), std::string::npos)
            << record;
    EXPECT_NE(shown.out.find("\"_coin\": 1234.5"), std::string::npos);

    Outcome json = Run(With({"show", "--json"}));
    ASSERT_EQ(json.status, 0) << json.err;
    auto all = nlohmann::json::parse(json.out);
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all["GameData"]["catDatas"][1]["isSupriseBox"], true);
    EXPECT_EQ(all["Data"]["endTime"]["Hour"], 11);

    Outcome one = Run(With({"show", "OfflineData"}));
    // rfind with position 0 can match only at the start of the text, so this asks for a prefix.
    // The same form is used for error lines further down.
    EXPECT_EQ(one.out.rfind("(OfflineData).ea\n", 0), 0u) << one.out;
    EXPECT_EQ(one.out.find("GameData"), std::string::npos);
}

TEST_F(RecordsCommandTest, ExportThenImportGivesEveryFileBackByteForByte) {
    // The bytes are taken before the first import, since each import rewrites the file it is
    // compared with.
    std::map<std::string, std::string> before;
    for (const char* record : kRecords)
        before[record] = Bytes(record);
    const auto exported = folders.data().parent_path() / "exported";
    ASSERT_EQ(Run(With({"export", exported.string()})).status, 0);
    for (const char* record : kRecords) {
        const auto file = exported / (std::string(record) + ".json");
        Outcome imported = Run(With({"import", file.string()}));
        ASSERT_EQ(imported.status, 0) << imported.err;
        EXPECT_EQ(Bytes(record), before[record]) << record;
    }
    // Five imports leave five backups, though each one put back the same bytes it replaced.
    EXPECT_EQ(ListBackups().size(), std::size(kRecords)) << "each replaced game is a backup";
}

TEST_F(RecordsCommandTest, ImportTakesTheRecordNamedByTheFlagOverTheFileName) {
    // No record is called "anything", so without the flag the file name could not say where this
    // belongs.
    const auto file = folders.data().parent_path() / "anything.json";
    WriteBytes(file, R"({"level": 9})");
    Outcome imported = Run(With({"import", file.string(), "--record", "GameData"}));
    ASSERT_EQ(imported.status, 0) << imported.err;
    Outcome json = Run(With({"show", "GameData", "--json"}));
    // The fixture saved level 3 and 1234.5 coins. Level 9 with 0 coins shows that an import
    // replaces the whole record and does not merge into the old one.
    EXPECT_EQ(nlohmann::json::parse(json.out)["GameData"]["level"], 9);
    EXPECT_EQ(nlohmann::json::parse(json.out)["GameData"]["_coin"], 0.0)
        << "a field left out takes its new-game value";
}

// A value that is out of range but of the right type is a warning on the error stream and the
// status stays 0; a wrong type is refused, as a later test checks.
TEST_F(RecordsCommandTest, ImportWarnsOfWhatLoadingWillChangeAndStillImports) {
    const auto game = folders.data().parent_path() / "GameData.json";
    WriteBytes(game, R"({"unlockedCat": 999})");
    Outcome imported = Run(With({"import", game.string()}));
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_NE(imported.err.find(game.string() + ": warning: field \"unlockedCat\" is 999"),
              std::string::npos)
        << imported.err;

    const auto achievements = folders.data().parent_path() / "ArchivementData.json";
    WriteBytes(achievements, R"({"fuseCatLevel": -1})");
    imported = Run(With({"import", achievements.string()}));
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_NE(imported.err.find("field \"fuseCatLevel\" is -1, below the first level; it "
                                "becomes 0 when the game loads it"),
              std::string::npos)
        << imported.err;

    // All six parts of the time are given and in range, so the error stream must stay empty.
    const auto fine = folders.data().parent_path() / "OfflineData.json";
    WriteBytes(fine, R"({"lastOfflineTime": {"Year": 2026, "Month": 1, "Day": 2, "Hour": 3,
                         "Minute": 4, "Second": 5}})");
    imported = Run(With({"import", fine.string()}));
    EXPECT_EQ(imported.err, "") << "nothing to change, nothing said";
}

TEST_F(RecordsCommandTest, ImportWaitsForNoGameToRunOnTheFolder) {
    const auto file = folders.data().parent_path() / "GameData.json";
    WriteBytes(file, R"({"level": 9})");
    const std::string before = Bytes("GameData");
    // The lock exactly as a starting game takes it, on the data folder it plays in.
    auto running = Wenlo::DataFolderLock::TakeForGame();
    ASSERT_TRUE(running && running->held());
    Outcome refused = Run(With({"import", file.string()}));
    EXPECT_EQ(refused.status, 1) << "as a second game on the folder";
    EXPECT_EQ(refused.err.rfind("purrmerge: another copy of the game is running", 0), 0u)
        << refused.err;
    // The first line break is also the last character, so there is exactly one line.
    EXPECT_EQ(refused.err.find('\n'), refused.err.size() - 1) << "one line";
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(Bytes("GameData"), before);
    EXPECT_FALSE(std::filesystem::exists(BackupFolder())) << "nothing written, not even a backup";
    // Giving up the lock is the only change before the same command is run again, so the lock
    // alone was the reason for the refusal. The single backup comes from this second run.
    running.reset();
    EXPECT_EQ(Run(With({"import", file.string()})).status, 0);
    EXPECT_EQ(ListBackups().size(), 1u);
}

// One refused import: the file's name, which picks the record, its contents, and a part of the
// error that must be printed.
struct Refused {
    const char* file;
    const char* json;
    const char* says;
};

TEST_F(RecordsCommandTest, ImportRefusesWhatTheRecordCannotHoldAndWritesNothing) {
    // 4294967303 is 2^32 + 7 and would turn into level 7 if it were cut to 32 bits. The last two
    // rows hold fields that other records have, so a file under the wrong record's name is refused
    // and not read as an empty one.
    const Refused cases[] = {
        {"GameData.json", R"({"_coin": "lots"})", "_coin: expected a number"},
        {"GameData.json", R"({"enableMusic": 1})", "enableMusic: expected true or false"},
        {"GameData.json", R"({"level": 4294967303})", "level: outside the 32-bit range"},
        {"GameData.json", R"({"catDatas": [{"mapId": 1, "kind": 2}]})",
         "catDatas[0].kind: unknown field"},
        {"GameData.json", R"({"futureField": true})", "futureField: unknown field"},
        {"GameData.json", R"([1, 2])", "expected an object"},
        {"GameData.json", R"({"level": )", "is not JSON"},
        {"PlayerPrefs.json", R"({"Float": {"Keys": ["a"], "Values": ["x"]}})",
         "Float.Values[0]: expected a number"},
        {"Cats.json", R"({})", "unknown record 'Cats'"},
        {"GameData.json", R"({})", "holds none of the fields of GameData"},
        {"GameData.json", R"({"buyCatLevel": 2, "fuseCatLevel": 1})", "unknown field"},
        {"OfflineData.json", R"({"_coin": 5.0})", "unknown field"},
    };
    // GameData and PlayerPrefs are both compared after each case, as the cases aim at either of
    // them.
    const std::string game = Bytes("GameData"), prefs = Bytes("PlayerPrefs");
    for (const Refused& c : cases) {
        const auto file = folders.data().parent_path() / c.file;
        WriteBytes(file, c.json);
        Outcome imported = Run(With({"import", file.string()}));
        EXPECT_EQ(imported.status, 2) << c.json;
        EXPECT_NE(imported.err.find(c.says), std::string::npos) << imported.err;
        EXPECT_EQ(Bytes("GameData"), game) << c.json;
        EXPECT_EQ(Bytes("PlayerPrefs"), prefs) << c.json;
        // The backup folder must not even be created, so the contents are checked before the old
        // game is set aside.
        EXPECT_FALSE(std::filesystem::exists(BackupFolder()));
    }
}

// A start's fits beyond the clamps are said too: a cat off the board or on a space another
// takes, fields left out; a file of many such cats is said in a few lines.
TEST_F(RecordsCommandTest, ImportWarnsOfCatsOffTheBoardAndMissingFields) {
    // Builds a record of count cats whose mapId runs through 0 to spaces - 1 and starts again.
    // With (2, 1) both cats stand on space 0; with equal arguments no two share a space.
    auto cats = [](int count, int spaces) {
        std::string json = R"({"catDatas": [)";
        for (int i = 0; i < count; ++i)
            json += (i ? "," : "") + std::string(R"({"mapId": )") + std::to_string(i % spaces) +
                    R"(, "catId": 23, "isUnboxed": true, "isSupriseBox": false})";
        return json + "]}";
    };
    struct Case {
        std::string json;
        const char* warning;
    };
    // The board has 24 spaces. Of 100000 cats spread over them 99976 find their space taken, and
    // of 100000 on spaces of their own 99976 are off the board; either way 99973 more remain after
    // the first three.
    const Case cases[] = {
        {R"({"catDatas": [{"mapId": 99, "catId": 0, "isUnboxed": true, "isSupriseBox": false}]})",
         "field \"catDatas[0].mapId\" is 99"},
        {R"({"level": 4})", "field \"unlockedSpace\" is missing"},
        {cats(2, 1), "field \"catDatas[1].mapId\" is 0, the space of catDatas[0]"},
        {cats(100000, 24), "and 99973 more cats on a space taken by an earlier one"},
        {cats(100000, 100000), "and 99973 more cats outside the board"},
    };
    for (const Case& c : cases) {
        // The large cases are several megabytes of JSON, so the trace and the failure messages
        // show only the beginning.
        SCOPED_TRACE(c.json.substr(0, 100));
        const auto file = folders.data().parent_path() / "GameData.json";
        WriteBytes(file, c.json);
        Outcome imported = Run(With({"import", file.string()}));
        EXPECT_EQ(imported.status, 0) << imported.err.substr(0, 300);
        EXPECT_NE(imported.err.find(file.string() + ": warning: " + c.warning), std::string::npos)
            << imported.err.substr(0, 1000);
        // The number of lines has to stay small however many cats are wrong.
        EXPECT_LT(std::count(imported.err.begin(), imported.err.end(), '\n'), 20);
    }
}

// Input no start could read, or that would hang or flood a reader, is refused in one short line.
TEST_F(RecordsCommandTest, ImportRefusesUnboundedInputInOneShortLine) {
    const auto folder = folders.data().parent_path();
    struct Case {
        const char* name;
        // Makes the input when its case comes up and not before, since all the cases use the same
        // file name and each replaces the last one's file.
        std::function<std::filesystem::path()> make;
        const char* says;
    };
    // The nesting would exhaust the stack of a reader that recurses without a limit. The long
    // string makes a file of over 9 MiB. Opening a FIFO for reading normally blocks until
    // something opens it for writing, and nothing here does.
    const Case cases[] = {
        {"levels nested 100000 deep",
         [&] {
             WriteBytes(folder / "GameData.json",
                        R"({"level":)" + std::string(100000, '[') + std::string(100000, ']') + "}");
             return folder / "GameData.json";
         },
         "nest more than"},
        {"a file larger than any record",
         [&] {
             WriteBytes(folder / "GameData.json",
                        R"({"level":1,"x":")" + std::string(9u << 20, 'a') + "\"}");
             return folder / "GameData.json";
         },
         "more than a saved record can have"},
        {"a FIFO",
         [&] {
             // mkfifo fails when the name is already taken, so the file of the case before has to
             // go first.
             std::filesystem::remove(folder / "GameData.json");
             EXPECT_EQ(mkfifo((folder / "GameData.json").c_str(), 0600), 0);
             return folder / "GameData.json";
         },
         "not a regular file"},
    };
    const std::string game = Bytes("GameData");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome imported = Run(With({"import", c.make().string()}));
        EXPECT_EQ(imported.status, 2);
        EXPECT_NE(imported.err.find(c.says), std::string::npos) << imported.err.substr(0, 300);
        EXPECT_EQ(std::count(imported.err.begin(), imported.err.end(), '\n'), 1);
        // The message may not quote the input at length, which here runs to megabytes.
        EXPECT_LT(imported.err.size(), 400u);
        EXPECT_EQ(Bytes("GameData"), game);
    }
    // The last case leaves its FIFO under this name.
    std::filesystem::remove(folder / "GameData.json");
}

// What stands in the record's place, or at its temporary name, is never waited on nor written
// through: an import refuses a record it cannot read, and goes round a leftover.
TEST_F(RecordsCommandTest, ImportNeverWaitsOnOrWritesThroughWhatStandsAtTheRecord) {
    namespace fs = std::filesystem;
    const fs::path record = folders.record("GameData");
    // The name the new contents are written under before they take the record's place.
    const fs::path temporary = record.string() + ".tmp";
    const fs::path outside = folders.data().parent_path() / "outside";
    struct Case {
        const char* name;
        std::function<void()> plant;
        int status;
        const char* says;
    };
    // At the record itself a FIFO ends the import, because the old game cannot be read for a
    // backup. At the temporary name nothing is worth keeping, so the import clears the leftover
    // and goes on.
    const Case cases[] = {
        {"a FIFO at the record",
         [&] {
             fs::remove(record);
             ASSERT_EQ(mkfifo(record.c_str(), 0600), 0);
         },
         2, "it is not a regular file"},
        {"a FIFO at its temporary name", [&] { ASSERT_EQ(mkfifo(temporary.c_str(), 0600), 0); }, 0,
         "Imported"},
        {"a symlink at its temporary name",
         [&] {
             WriteBytes(outside, "not the game's");
             fs::create_symlink(outside, temporary);
         },
         0, "Imported"},
    };
    const auto file = folders.data().parent_path() / "GameData.json";
    WriteBytes(file, R"({"level": 3})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a data folder, so nothing planted by the case before is left.
        // The import below has to make the folder again.
        fs::remove_all(folders.data());
        EXPECT_EQ(Run(With({"import", file.string()})).status, 0) << "a game to replace";
        c.plant();
        Outcome imported = Run(With({"import", file.string()}));
        EXPECT_EQ(imported.status, c.status) << imported.err;
        // Success is told on the output stream and refusal on the error stream, so one search over
        // both serves all the cases.
        EXPECT_NE((imported.out + imported.err).find(c.says), std::string::npos) << imported.err;
        if (c.status == 0) {
            // symlink_status looks at the entry itself and does not follow a link. A record that
            // had become a link to a regular file would pass a plain is_regular_file, but not
            // this.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(record)));
            EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
        } else {
            EXPECT_TRUE(fs::is_fifo(fs::symlink_status(record))) << "left as it is";
        }
        // The outside file is there once the symlink case has run. If the import had written
        // through the link, its text would have changed.
        if (fs::exists(outside)) {
            EXPECT_EQ(ReadBytes(outside), "not the game's");
        }
    }
}

// The folder's lock is taken or nothing is done: a lock that cannot be opened at all stops
// every command that writes, with status 1 and one line.
TEST_F(RecordsCommandTest, ALockThatCannotBeTakenStopsEveryWritingCommand) {
    namespace fs = std::filesystem;
    const fs::path lock = folders.data() / Wenlo::DataFolderLock::kFileName;
    const auto file = folders.data().parent_path() / "GameData.json";
    WriteBytes(file, R"({"level": 3})");
    // This import leaves a backup, so that "restore 1" below has something to restore. Without one
    // it would end with status 2 and never show what the lock does.
    ASSERT_EQ(Run(With({"import", file.string()})).status, 0);
    const std::string before = Bytes("GameData");
    // Neither can be opened as a lock file: the first is a directory, and the second points into a
    // folder that does not exist.
    const std::pair<const char*, std::function<void()>> locks[] = {
        {"a folder", [&] { fs::create_directory(lock); }},
        {"a symlink to nowhere", [&] { fs::create_symlink("/nonexistent/lock", lock); }},
    };
    const std::vector<std::string> commands[] = {{"import", file.string()}, {"restore", "1"}};
    for (const auto& [name, plant] : locks)
        for (const std::vector<std::string>& command : commands) {
            SCOPED_TRACE(std::string(name) + ": " + command[0]);
            // Clears the lock's name of the file left by the import above or of what the turn
            // before planted. For a symlink, remove_all deletes the link and not what it points
            // to.
            fs::remove_all(lock);
            fs::remove(lock);
            plant();
            Outcome refused = Run(With(command));
            EXPECT_EQ(refused.status, 1);
            EXPECT_NE(refused.err.find("can't take the lock"), std::string::npos) << refused.err;
            EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << refused.err;
            EXPECT_EQ(Bytes("GameData"), before);
        }
}

TEST_F(RecordsCommandTest, AFolderThatIsNotThereIsAnError) {
    for (const char* verb : {"show", "export"}) {
        std::vector<std::string> args = {verb};
        // Export needs a destination, or it would fail as a bad command line before it looked at
        // the data folder.
        if (std::string(verb) == "export") args.push_back((folders.data() / "out").string());
        // The flags are written out here because With would name the fixture's folder, which does
        // exist.
        args.insert(args.end(), {"--data-dir", "/nonexistent/purrmerge", "--assets",
                                 folders.assets().string()});
        Outcome outcome = Run(args);
        EXPECT_EQ(outcome.status, 2) << verb;
        EXPECT_EQ(outcome.err, "purrmerge: no data folder /nonexistent/purrmerge\n");
    }
}

TEST_F(RecordsCommandTest, ADamagedRecordIsNamedAndExportWritesNothing) {
    // One damaged record out of five is enough to stop the export. Since the destination folder is
    // not created either, nothing of the four good ones is written.
    WriteBytes(folders.record("OfflineData"), "not a record at all");
    Outcome shown = Run(With({"show"}));
    EXPECT_EQ(shown.status, 2);
    EXPECT_NE(shown.err.find("(OfflineData).ea is damaged"), std::string::npos) << shown.err;
    const auto exported = folders.data().parent_path() / "exported";
    EXPECT_EQ(Run(With({"export", exported.string()})).status, 2);
    EXPECT_FALSE(std::filesystem::exists(exported));
}

// Takes the regular files under the data folder, those in subfolders too, as a map from relative
// path to bytes, so two moments can be compared as a whole. The lock file is left out, because a
// command may create it without changing the game.
std::map<std::string, std::string> FilesOf(const TestSupport::GameFolders& folders) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folders.data()))
        if (entry.is_regular_file() && entry.path().filename() != "purrmerge.lock")
            files[entry.path().lexically_relative(folders.data()).string()] =
                ReadBytes(entry.path());
    return files;
}

TEST_F(RecordsCommandTest, ACodeCarriesEveryRecordByteForByteIntoAnEmptyFolder) {
    Outcome exported = Run(With({"export", "--code"}));
    ASSERT_EQ(exported.status, 0) << exported.err;
    // Takes off the line break that ends the output, leaving the bare code to pass as an argument.
    const std::string code = exported.out.substr(0, exported.out.size() - 1);
    const std::map<std::string, std::string> before = FilesOf(folders);
    const std::string shown = Run(With({"show", "--json"})).out;

    TestSupport::GameFolders empty;
    // Run without With, so that the code goes into the empty folder and not back into the one it
    // came from.
    Outcome imported = Run({"import", "--code", code, "--data-dir", empty.data().string()});
    ASSERT_EQ(imported.status, 0) << imported.err;
    for (const char* record : kRecords)
        EXPECT_EQ(ReadBytes(empty.record(record)), before.at("(" + std::string(record) + ").ea"))
            << record;
    EXPECT_EQ(Run({"show", "--json", "--data-dir", empty.data().string()}).out, shown);
    // The message counts levels from 1, so the stored level 3 is said as 4.
    EXPECT_NE(imported.out.find("Imported the code (level 4, "), std::string::npos) << imported.out;
}

TEST_F(RecordsCommandTest, ACodeFromStandardInputOrItsFileReadsTheSame) {
    // The line break is left on here, so reading from standard input has to accept a code that
    // ends with one.
    const std::string code = Run(With({"export", "--code"})).out;
    const auto exports = folders.data().parent_path() / "exports";
    Outcome file = Run(With({"export", "--code", exports.string()}));
    ASSERT_EQ(file.status, 0) << file.err;
    // The command picks the file's name itself, so the test makes sure there is one entry and then
    // takes whatever it finds.
    ASSERT_EQ(std::distance(std::filesystem::directory_iterator(exports), {}), 1);
    const auto written = std::filesystem::directory_iterator(exports)->path();
    EXPECT_EQ(written.extension(), ".purrsave");
    EXPECT_EQ(written.filename().string().rfind("purrmerge-", 0), 0u);
    EXPECT_EQ(ReadBytes(written), code);

    TestSupport::GameFolders fromInput, fromFile;
    EXPECT_EQ(Run({"import", "--code", "-", "--data-dir", fromInput.data().string()}, code).status,
              0);
    // No --code flag here: an exported code file can be imported by its path alone.
    EXPECT_EQ(Run({"import", written.string(), "--data-dir", fromFile.data().string()}).status, 0);
    for (const char* record : kRecords) {
        EXPECT_EQ(ReadBytes(fromInput.record(record)), Bytes(record)) << record;
        EXPECT_EQ(ReadBytes(fromFile.record(record)), Bytes(record)) << record;
    }
}

TEST_F(RecordsCommandTest, ARefusedCodeWritesNothing) {
    const std::string good = Run(With({"export", "--code"})).out;
    // A code cut in half, one with its first three characters changed, an empty one, and one of 10
    // MiB that is no code at all.
    const std::vector<std::string> refused = {
        good.substr(0, good.size() / 2), "PM9" + good.substr(3), "", std::string(10u << 20, 'x')};
    const std::map<std::string, std::string> before = FilesOf(folders);
    for (const std::string& code : refused) {
        // Each code goes in both ways, as an argument and through standard input, and must be
        // refused with the same opening words.
        Outcome viaArgument = Run(With({"import", "--code", code}));
        Outcome viaInput = Run(With({"import", "--code", "-"}), code);
        for (const Outcome& outcome : {viaArgument, viaInput}) {
            EXPECT_EQ(outcome.status, 2);
            EXPECT_EQ(outcome.err.rfind("purrmerge: the save code is refused: ", 0), 0u)
                << outcome.err;
            EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
            EXPECT_EQ(outcome.out, "");
        }
        EXPECT_EQ(FilesOf(folders), before) << "nothing written, not even a backup";
    }
}

TEST_F(RecordsCommandTest, ACodeIsRefusedWhileTheGameRunsOnTheFolder) {
    const std::string code = Run(With({"export", "--code"})).out;
    const std::map<std::string, std::string> before = FilesOf(folders);
    auto running = Wenlo::DataFolderLock::TakeForGame();
    ASSERT_TRUE(running && running->held());
    Outcome refused = Run(With({"import", "--code", code}));
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err.rfind("purrmerge: another copy of the game is running", 0), 0u)
        << refused.err;
    // No backup has been made in this test, and that gives status 2 even while the lock is held.
    EXPECT_EQ(Run(With({"restore", "1"})).status, 2);
    EXPECT_EQ(FilesOf(folders), before);
}

TEST_F(RecordsCommandTest, RestorePutsABackupBackAndKeepsTheGameItReplaces) {
    // The fixture's game, kept to compare with what the restore brings back.
    const std::string played = Bytes("GameData");
    const auto file = folders.data().parent_path() / "GameData.json";
    WriteBytes(file, R"({"level": 9})");
    ASSERT_EQ(Run(With({"import", file.string()})).status, 0);
    Outcome listed = Run(With({"backups"}));
    ASSERT_EQ(listed.status, 0) << listed.err;
    // The stored level 3 is listed as 4, and 1234.5 coins are cut to 1234.
    EXPECT_EQ(listed.out.rfind("1  level 4, 1 kind, 1234 coins, saved ", 0), 0u) << listed.out;

    Outcome restored = Run(With({"restore", "1"}));
    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(Bytes("GameData"), played);
    // The restore first set aside the game it replaced, so the newest backup is now the imported
    // one, whose level 9 is listed as 10.
    listed = Run(With({"backups"}));
    EXPECT_EQ(listed.out.rfind("1  level 10, ", 0), 0u) << "the imported game is now a backup\n"
                                                        << listed.out;
    // Backups are numbered from 1, so 0 names none, and 3 is past the end of the list.
    EXPECT_EQ(Run(With({"restore", "3"})).status, 2);
    EXPECT_EQ(Run(With({"restore", "0"})).status, 2);
}

TEST_F(RecordsCommandTest, RestoreAfterADamagedSaveKeepsTheDamagedFilesAside) {
    // A code file that does not exist is refused with status 2.
    ASSERT_EQ(
        Run(With({"import", (folders.data().parent_path() / "none.purrsave").string()})).status, 2);
    const auto file = folders.data().parent_path() / "GameData.json";
    WriteBytes(file, R"({"level": 9})");
    // Puts the fixture's level 3 game into the backups, which is what the restore below brings
    // back.
    ASSERT_EQ(Run(With({"import", file.string()})).status, 0);
    // The current record can no longer be read as a game, so it cannot be listed as a backup like
    // a good one. The restore must still go through and say so.
    WriteBytes(folders.record("GameData"), "damaged by a crash");
    Outcome restored = Run(With({"restore", "1"}));
    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_NE(restored.out.find("can't be read"), std::string::npos) << restored.out;
    EXPECT_EQ(
        nlohmann::json::parse(Run(With({"show", "GameData", "--json"})).out)["GameData"]["level"],
        3);
    // The unreadable bytes are kept in a copy beside the backups' own path of working, one copy
    // for the one damaged file.
    const auto kept = TestSupport::KeptCopiesOf(folders.record("GameData"));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadBytes(kept[0]), "damaged by a crash");
}

TEST_F(RecordsCommandTest, BadCommandLinesExitTwoWithOneLine) {
    // With adds the folder flags to each row, so the first has flags but no verb. The others have
    // an unknown verb, a flag the verb does not take, a missing or surplus operand, or a backup
    // number that is not a number.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"peek"},
        {"show", "--record", "GameData"},
        {"export"},
        {"import", "a.json", "b.json"},
        {"show", "--frames", "3"},
        {"show", "GameData", "Data"},
        {"import", "--code"},
        {"import", "--code", "PM1-x", "--record", "GameData"},
        {"show", "--code"},
        {"restore"},
        {"restore", "x"},
        {"backups", "1"},
    };
    for (const auto& args : cases) {
        Outcome outcome = Run(With(args));
        EXPECT_EQ(outcome.status, 2) << ::testing::PrintToString(args);
        // The count is taken over the whole error stream, so usage text over several lines would
        // fail here.
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    }
}

} // namespace
