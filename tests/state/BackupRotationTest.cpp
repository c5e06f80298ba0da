/*
 * Checks which backups the rotation drops, first as a plain calculation on lists of ages and
 * sizes, then with real files under a clock that the test sets. BackupsToDrop takes the list
 * newest first and returns the indexes to drop. KeepBackup decides whether a backup is due, writes
 * it and runs that rotation, and ListBackups shows the result, newest first.
 */
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/Clock.h"
#include "state/Backups.h"
#include "state/RecordKinds.h"
#include "support/GameFolders.h"

namespace {

constexpr int64_t kHour = 3600, kDay = 24 * kHour;
// 2026-12-24 12:00:00 as the clock counts.
constexpr int64_t kNow = 20811 * kDay + 12 * kHour;

// Ages must be given from small to large, so that the list comes out newest first. The paths stay
// empty, as these cases differ only in time and size.
std::vector<BackupFile> Taken(const std::vector<int64_t>& agesInSeconds, uint64_t bytes = 3000) {
    std::vector<BackupFile> backups;
    for (int64_t age : agesInSeconds)
        backups.push_back({"", kNow - age, bytes});
    return backups;
}

struct Rotation {
    const char* rule;
    std::vector<BackupFile> backups; // newest first
    std::vector<size_t> dropped;
};

TEST(BackupRotation, KeepsHourlyOnesOfTheLastDayOnePerOlderDayAndAtMostTen) {
    std::vector<int64_t> hourly;
    for (int64_t h = 0; h < 12; ++h)
        hourly.push_back(h * kHour);
    std::vector<BackupFile> large = Taken({0, kHour, 2 * kHour}, 3u << 20);
    // With the clock at noon on 24 December, the ages of 25, 26 and 29 hours fall on the 23rd:
    // index 1 is the newest of them and stays, 2 and 3 go. The 49 hours fall on the 22nd, which
    // keeps its only one. In the size case each backup is 3 MiB, and two together are already too
    // many.
    const Rotation cases[] = {
        {"a few backups all stay", Taken({0, kHour, 3 * kHour}), {}},
        {"the two oldest of twelve hourly go", Taken(hourly), {10, 11}},
        {"of an older day only its newest stays",
         Taken({0, kDay + kHour, kDay + 2 * kHour, kDay + 5 * kHour, 2 * kDay + kHour}),
         {2, 3}},
        {"a day's hourly ones stay before a day has passed",
         Taken({0, 22 * kHour, 23 * kHour}),
         {}},
        {"the size bound drops the oldest, never the newest", large, {1, 2}},
        {"a single backup larger than the bound still stays", Taken({0}, 5u << 20), {}},
    };
    for (const Rotation& c : cases)
        EXPECT_EQ(BackupsToDrop(c.backups, kNow), c.dropped) << c.rule;
}

SaveSet NewGame() {
    SaveSet set;
    set.savedAt = "2026-12-24 12:00:00";
    for (const RecordKind& kind : RecordKinds())
        set.records[std::string(kind.name)] = kind.reread(nlohmann::ordered_json::object());
    return set;
}

class BackupFolderTest : public ::testing::Test {
  protected:
    // A fixed clock makes the file names and the ages predictable. It must be given back in
    // TearDown, or later tests in the same process would run on the set time.
    void SetUp() override { Engine::Clock::Set({2026, 12, 24, 12, 0, 0}); }
    void TearDown() override { Engine::Clock::UseSystemTime(); }
    TestSupport::GameFolders folders;
};

TEST_F(BackupFolderTest, ASaveKeepsAtMostOneBackupAnHourAndTheRotationRuns) {
    const SaveSet set = NewGame();
    ASSERT_FALSE(KeepBackup(set, false));
    Engine::Clock::Advance(59 * 60);
    // Still no error, though no backup is made: one that isn't due yet counts as success.
    ASSERT_FALSE(KeepBackup(set, false));
    EXPECT_EQ(ListBackups().size(), 1u) << "within the hour of the last one";
    // 59 minutes and 1 more make exactly an hour, which is enough for the next backup.
    Engine::Clock::Advance(60);
    ASSERT_FALSE(KeepBackup(set, false));
    ASSERT_EQ(ListBackups().size(), 2u);
    EXPECT_EQ(ListBackups().front().path.filename(), "20261224-130000.purrsave");
    ASSERT_FALSE(KeepBackup(set, true));
    EXPECT_EQ(ListBackups().size(), 3u) << "a replaced game is always kept";
    EXPECT_EQ(ListBackups().front().path.filename(), "20261224-130000-2.purrsave")
        << "the same second's second backup is the newer";
    // Twenty more hourly saves would bring the 3 backups to 23, all less than a day old, so it is
    // the limit on their number that cuts them down.
    for (int hour = 0; hour < 20; ++hour) {
        Engine::Clock::Advance(kHour);
        ASSERT_FALSE(KeepBackup(set, false));
    }
    EXPECT_EQ(ListBackups().size(), kMaxBackups);
    // The oldest survivor is read back, to show that the rotation left a whole file.
    SaveCodeRead read = ReadBackup(ListBackups().back());
    EXPECT_TRUE(read.set) << read.error;
}

TEST_F(BackupFolderTest, OnlyBackupNamesCountAndTheirFolderMayBeMissing) {
    EXPECT_TRUE(ListBackups().empty());
    std::filesystem::create_directories(BackupFolder());
    TestSupport::WriteBytes(BackupFolder() / "notes.txt", "mine");
    // The ending is right but the date has seven digits instead of eight, so the name doesn't
    // count as a backup's.
    TestSupport::WriteBytes(BackupFolder() / "2026122-120000.purrsave", "");
    EXPECT_TRUE(ListBackups().empty());
    ASSERT_FALSE(KeepBackup(NewGame(), false));
    EXPECT_EQ(ListBackups().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(BackupFolder() / "notes.txt"));
}

} // namespace
