/*
 * Runs the game on a headless driver in private folders and checks what its saves leave on disk.
 * Tests change GameData or OfflineData, let game time pass or quit, then decode the record files.
 * Autosaves are written in the background by the shared RecordWriter, so Wait has to come before a
 * look at the files, and one more frame before a look at the log for the outcome. File times and
 * inodes tell a rewritten file from one left alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "foundation/RecordCodec.h"
#include "foundation/RecordWriter.h"
#include "foundation/SaveNotices.h"
#include "platform/headless/HeadlessDriver.h"
#include "state/GameData.h"
#include "state/OfflineData.h"
#include "support/GameFolders.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::ReadBytes;
using TestSupport::WriteBytes;

class SaveSafetyTest : public ::testing::Test {
  protected:
    // Declared before record, whose initializer calls it.
    TestSupport::GameFolders folders;
    fs::path record = folders.record("GameData");
};

// What stands where the record file should be, and how to tell that it is still there as it was.
struct InPlace {
    const char* name;
    std::function<void(const fs::path&)> make;
    std::function<bool(const fs::path&)> unchanged;
    // Part of the reason expected in the logged error.
    const char* reason;
};

TEST_F(SaveSafetyTest, AFileThatCantBeReadIsLeftAsItIsAndNeverSavedOver) {
    // 77 coins, so that a save which was loaded after all can't pass for the 0 coins of a new
    // game.
    const std::string saved = *Wenlo::EncodeRecordFile(R"({"_coin":77.0})");
    // Opening a FIFO can block until a writer appears, and /dev/zero never ends, so a loader that
    // simply read whatever stands there would hang on these cases.
    std::vector<InPlace> cases = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         [](const fs::path& p) { return fs::is_fifo(fs::symlink_status(p)); },
         "not a regular file"},
        {"a folder",
         [](const fs::path& p) {
             // The file inside shows that the folder wasn't removed and made again.
             fs::create_directory(p);
             WriteBytes(p / "inside", "x");
         },
         [](const fs::path& p) { return fs::is_directory(p) && fs::exists(p / "inside"); },
         "not a regular file"},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         [](const fs::path& p) { return fs::read_symlink(p) == "/dev/zero"; },
         "not a regular file"},
    };
    // Root can read a file whatever its mode, so the case is added for other users only. The
    // reason lacks its first letter so that it matches with a capital or without.
    if (::geteuid() != 0)
        cases.push_back({"a save without read permission",
                         [&](const fs::path& p) {
                             // Written first and then set to 0200, which forbids reading but still
                             // allows writing: a save could replace this file, and the test shows
                             // that none does.
                             WriteBytes(p, saved);
                             ASSERT_EQ(::chmod(p.c_str(), 0200), 0);
                         },
                         [&](const fs::path& p) {
                             ::chmod(p.c_str(), 0600);
                             // ReadBytes needs the read permission that was restored just above.
                             return ReadBytes(p) == saved;
                         },
                         "ermission"});
    for (const InPlace& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left, including a folder that isn't empty. A link is removed
        // itself, not its target.
        fs::remove_all(record);
        c.make(record);
        {
            Engine::HeadlessDriver driver;
            driver.Start([] {});
            // The game runs on with default values instead of stopping.
            EXPECT_EQ(GameData::instance().coin(), 0.0);
            // Gives the saves that follow something to write, so that leaving the file alone isn't
            // just a matter of nothing having changed.
            GameData::instance().SetCoin(5);
            driver.Seconds(31); // past an autosave
            Wenlo::RecordWriter::shared().Wait();
            // Pause and quit are further occasions on which a save could replace the file.
            driver.Pause();
            driver.Quit();
            // The logged text starts with this and gives the reason in the brackets, so the start
            // and the reason are matched separately.
            std::string told = "Can't read the saved game file " + record.string() + " (";
            bool logged = false;
            for (const auto& entry : Engine::Debug::Entries())
                logged = logged ||
                         (entry.level == Engine::LogLevel::Error && entry.text.starts_with(told) &&
                          entry.text.find(c.reason) != std::string::npos);
            EXPECT_TRUE(logged);
            std::vector<std::string> notices = Wenlo::SaveNotices::Take();
            // One notice in all, although an autosave, a pause and a quit have passed.
            ASSERT_EQ(notices.size(), 1u) << "the screen shows it in a panel";
            EXPECT_NE(notices[0].find(told), std::string::npos);
        }
        EXPECT_TRUE(c.unchanged(record));
        // Neither a half-finished save nor a set-aside copy may appear beside the file.
        EXPECT_FALSE(fs::exists(record.string() + ".tmp"));
        EXPECT_TRUE(TestSupport::KeptCopiesOf(record).empty());
    }
}

// A folder with files in it where a save's temporary file goes (NAME.ea.tmp) stays, and every
// save of the game still lands, autosave, pause and quit alike; the log tells of it once.
TEST_F(SaveSafetyTest, AFolderLeftAtATemporaryNameIsToldOnceAndEverySaveStillLands) {
    const fs::path inTheWay = record.string() + ".tmp";
    fs::create_directories(inTheWay / "inside");
    // A file that can't be decoded is read as an empty object. Its _coin is null and equals none
    // of the expected numbers, so the comparison fails rather than the parsing.
    auto savedCoins = [&] {
        return nlohmann::ordered_json::parse(
            Wenlo::DecodeRecordFile(ReadBytes(record)).json.value_or("{}"))["_coin"];
    };
    {
        Engine::HeadlessDriver driver;
        driver.Start([] {});
        OfflineData::instance(); // two records: the saves go as one set
        // Three autosaves in a row meet the same folder, which gives the message the chance to
        // repeat that the count below rules out.
        for (double coins : {11.0, 12.0, 13.0}) {
            GameData::instance().SetCoin(coins);
            driver.Seconds(31); // past an autosave
            Wenlo::RecordWriter::shared().Wait();
            EXPECT_EQ(savedCoins(), coins);
        }
        driver.Pause();
        // Set after the pause, so the 14 coins checked at the end can only have come from the
        // quit.
        GameData::instance().SetCoin(14);
        driver.Quit();
        int told = 0;
        for (const auto& entry : Engine::Debug::Entries())
            told += entry.text.find(inTheWay.string()) != std::string::npos ? 1 : 0;
        EXPECT_EQ(told, 1);
    }
    EXPECT_EQ(savedCoins(), 14.0);
    EXPECT_TRUE(fs::exists(inTheWay / "inside"));
    // The second temporary name must not be left behind either.
    EXPECT_FALSE(fs::exists(record.string() + ".tmp2"));
}

TEST_F(SaveSafetyTest, AutosaveWritesAChangedRecordInTheBackground) {
    // A null device means the shipped Device asset; saved tells whether an autosave is due within
    // the given seconds.
    struct Case {
        const char* device;
        float seconds;
        bool saved;
    };
    // The first two cases stand on either side of the 30 s interval. An interval of 0 turns
    // autosave off, so even 120 s bring no save.
    const Case cases[] = {
        {nullptr, 29.5f, false}, // the shipped setting, 30 s
        {nullptr, 30.5f, true},
        {R"({"logType":["Info"],"saveEvent":["OnQuit"],"autosaveSeconds":5})", 5.5f, true},
        {R"({"logType":["Info"],"saveEvent":["OnQuit"],"autosaveSeconds":0})", 120.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device ? c.device : "shipped") + " after " +
                     std::to_string(c.seconds));
        // Has to come before the driver starts. The changed asset stays in place for later cases,
        // so those with the shipped setting must come first.
        if (c.device) folders.ChangeAsset("Device", c.device);
        fs::remove(record);
        Engine::HeadlessDriver driver;
        driver.Start([] {});
        GameData::instance().SetCoin(1234);
        // The file already exists, written when the record was made, but doesn't hold the 1234
        // coins yet.
        const std::string before = ReadBytes(record);
        driver.Seconds(c.seconds);
        // Waits even where no save is expected, so that an unwanted one would be on disk before
        // the comparison.
        Wenlo::RecordWriter::shared().Wait();
        auto text = Wenlo::DecodeRecordFile(ReadBytes(record)).json;
        ASSERT_TRUE(text);
        EXPECT_EQ(nlohmann::json::parse(*text)["_coin"] == 1234.0, c.saved);
        driver.Frames(1); // the outcome is told on the main thread
        EXPECT_EQ(driver.Logged("File saved, event Autosave\n" + record.string()), c.saved);
        if (!c.saved) {
            EXPECT_EQ(ReadBytes(record), before);
        }
    }
}

// Each autosave hands over the records whose text changed since their last save, named in one
// log line; a record whose write failed is handed over again at the next one.
TEST_F(SaveSafetyTest, AnAutosaveWritesOnlyTheRecordsThatChanged) {
    folders.ChangeAsset("Device",
                        R"({"logType":["Info"],"saveEvent":["OnQuit"],"autosaveSeconds":5})");
    const fs::path offline = folders.record("OfflineData");
    // Folders with files in them at both temporary names make the write fail.
    const std::vector<fs::path> blocked = {record.string() + ".tmp", record.string() + ".tmp2"};
    struct Step {
        const char* name;
        std::function<void()> change;
        // handed lists the paths the log line names, in its order; written lists those whose files
        // change. They differ where the write fails.
        std::vector<fs::path> handed, written;
    };
    // Returns a function that holds its own copy of the value, for use as a step's change.
    auto coins = [](double value) { return [value] { GameData::instance().SetCoin(value); }; };
    // The steps build on one another in a single run, so their order matters: each starts from the
    // records, files and failure left by the one before.
    const std::vector<Step> steps = {
        {"nothing changed since the records were made", [] {}, {}, {}},
        {"coins changed", coins(7), {record}, {record}},
        {"nothing changed since that autosave", [] {}, {}, {}},
        {"a change undone",
         [] {
             // Coins go from 7 to 8 and back to 7. The text then equals the last save, so nothing
             // is handed over.
             GameData::instance().SetCoin(8);
             GameData::instance().SetCoin(7);
         },
         {},
         {}},
        {"both changed",
         [] {
             GameData::instance().SetCoin(9);
             OfflineData::instance().lastOfflineTime.Year = 2030;
         },
         {record, offline},
         {record, offline}},
        {"the write fails",
         [&] {
             // The 10 coins stay in memory only, as neither temporary name can be used.
             GameData::instance().SetCoin(10);
             for (const fs::path& folder : blocked) {
                 fs::create_directory(folder);
                 WriteBytes(folder / "inside", "x");
             }
         },
         {record},
         {}},
        {"every record again after the failure, though nothing changed",
         [&] {
             // Clears the way without touching a record. OfflineData is handed over too, although
             // it wasn't part of the failed save.
             for (const fs::path& folder : blocked)
                 fs::remove_all(folder);
         },
         {record, offline},
         {record, offline}},
    };
    Engine::HeadlessDriver driver;
    driver.Start([] {});
    // Both records must be made before the loop, which sets the times of their files.
    GameData::instance();
    OfflineData::instance();
    // Steps 5 s apart in game time may be moments apart in real time. An old file time makes a
    // rewrite show regardless.
    const auto dayOld = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        fs::last_write_time(record, dayOld);
        fs::last_write_time(offline, dayOld);
        // Marks the end of the log so far, so that only lines from this step are compared.
        const size_t logged = Engine::Debug::Entries().size();
        step.change();
        driver.Seconds(5);
        Wenlo::RecordWriter::shared().Wait();
        driver.Frames(1); // the outcome is told on the main thread
        std::vector<std::string> lines;
        const auto& entries = Engine::Debug::Entries();
        for (size_t i = logged; i < entries.size(); ++i)
            if (entries[i].text.starts_with("File saved")) lines.push_back(entries[i].text);
        // Expected form: the event, then one path to a line. It names what was handed over, so the
        // failing step expects a line as well.
        std::string line = "File saved, event Autosave";
        for (const fs::path& path : step.handed)
            line += "\n" + path.string();
        EXPECT_EQ(lines, step.handed.empty() ? std::vector<std::string>{}
                                             : std::vector<std::string>{line});
        for (const fs::path& path : {record, offline}) {
            const bool written =
                std::find(step.written.begin(), step.written.end(), path) != step.written.end();
            EXPECT_EQ(fs::last_write_time(path) != dayOld, written) << path;
        }
    }
    // The 10 coins whose first write failed have landed after all.
    auto text = Wenlo::DecodeRecordFile(ReadBytes(record)).json;
    ASSERT_TRUE(text);
    EXPECT_EQ(nlohmann::json::parse(*text)["_coin"], 10.0);
}

// The quit follows the queued autosave without a wait, so both writes may be under way together.
// Whichever finishes first, the file must end with the newer 2 coins.
TEST_F(SaveSafetyTest, AQuitSaveLandsAfterAnAutosaveStillBeingWritten) {
    folders.ChangeAsset("Device", R"({"saveEvent":["OnQuit"],"autosaveSeconds":1})");
    Engine::HeadlessDriver driver;
    driver.Start([] {});
    GameData::instance().SetCoin(1);
    driver.Seconds(1.1f); // queues the autosave of 1 coin
    GameData::instance().SetCoin(2);
    driver.Quit();
    // Lets a late background write finish, so that an old value landing over the new one would be
    // seen.
    Wenlo::RecordWriter::shared().Wait();
    auto text = Wenlo::DecodeRecordFile(ReadBytes(record)).json;
    ASSERT_TRUE(text);
    EXPECT_EQ(nlohmann::json::parse(*text)["_coin"], 2.0);
}

// A file replaced by renaming another over it gets a different inode, while one left alone keeps
// its own. If stat fails, the test is marked as failed and 0 is returned.
ino_t Inode(const fs::path& path) {
    struct stat status = {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_ino;
}

// The quit leaves a file that already holds what it would write (no syncs for a run that
// changed nothing); every other file is written.
TEST_F(SaveSafetyTest, AQuitRewritesOnlyTheFilesWhoseBytesWouldChange) {
    struct Case {
        const char* name;
        std::function<void()> duringTheRun;
        bool gameDataRewritten;
    };
    const fs::path offline = folders.record("OfflineData");
    // In the last two cases the coins in memory still match the last save, so the need to write
    // shows only when the file itself is looked at.
    const Case cases[] = {
        {"nothing changed", [] {}, false},
        {"coins changed", [] { GameData::instance().SetCoin(9); }, true},
        {"a change undone",
         [] {
             // Ends on the 3 coins that the first run saved, so the bytes to write equal those on
             // disk.
             GameData::instance().SetCoin(9);
             GameData::instance().SetCoin(3);
         },
         false},
        {"the file changed meanwhile", [&] { WriteBytes(record, "other bytes"); }, true},
        {"the file removed meanwhile", [&] { fs::remove(record); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // This run writes both files and ends before the next starts, so the second driver
            // finds a finished save.
            Engine::HeadlessDriver first;
            first.Start([] {});
            GameData::instance().SetCoin(3);
            OfflineData::instance();
            first.Quit();
        }
        const std::string savedBytes = ReadBytes(record);
        // A day old, so that a file written now (even on a reused inode) tells itself apart.
        const auto dayOld = fs::file_time_type::clock::now() - std::chrono::hours(24);
        fs::last_write_time(record, dayOld);
        fs::last_write_time(offline, dayOld);
        const ino_t inodeBefore = Inode(record), offlineInodeBefore = Inode(offline);
        {
            Engine::HeadlessDriver driver;
            driver.Start([] {});
            GameData::instance();
            OfflineData::instance();
            c.duringTheRun();
            // Read before the quit, since the file must hold what the game held, whichever way the
            // case changed it.
            const double coins = GameData::instance().coin();
            driver.Quit();
            auto text = Wenlo::DecodeRecordFile(ReadBytes(record)).json;
            ASSERT_TRUE(text);
            EXPECT_EQ(nlohmann::json::parse(*text)["_coin"], coins) << "the file holds the game";
        }
        EXPECT_EQ(fs::last_write_time(record) != dayOld, c.gameDataRewritten);
        if (!c.gameDataRewritten) {
            EXPECT_EQ(ReadBytes(record), savedBytes);
            // Equal bytes alone wouldn't do: a rewrite with the same content would still cost the
            // syncs, and the time and inode give it away.
            EXPECT_EQ(Inode(record), inodeBefore);
        }
        EXPECT_EQ(fs::last_write_time(offline), dayOld) << "OfflineData is unchanged";
        EXPECT_EQ(Inode(offline), offlineInodeBefore);
        // Each case starts without records; the folder itself is made again because the next run
        // saves into it.
        fs::remove_all(folders.data());
        fs::create_directories(folders.data());
    }
}

} // namespace
