/*
 * Checks, on real files in a temporary directory, how damaged records are set aside under names
 * made from the record's name and the clock time. KeepDamagedFile moves the record away,
 * KeepCopyAsItWas writes given bytes beside it, and KeptCopiesOf lists the results from oldest to
 * newest.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "foundation/KeptCopies.h"
#include "foundation/SafeFile.h"
#include "platform/Clock.h"
#include "support/GameFolders.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using TestSupport::KeptCopiesOf;
using TestSupport::ReadBytes;
using TestSupport::WriteBytes;

namespace {

// Holds the clock at one second so that names are predictable and clash; the destructor also runs
// when an ASSERT leaves the test early.
struct FixedClock {
    FixedClock() { Engine::Clock::Set({2026, 12, 24, 3, 4, 5}); }
    ~FixedClock() { Engine::Clock::UseSystemTime(); }
};

} // namespace

TEST(KeptCopies, CopiesOfOneSecondNeverReplaceEachOther) {
    FixedClock clock;
    TestSupport::TempDir dir;
    fs::path record = dir.path() / "(GameData).ea";
    WriteBytes(record, "first damage");
    EXPECT_EQ(Wenlo::KeepDamagedFile(record).path,
              dir.path() / "(GameData).ea.damaged-20261224-030405");
    // The first call took the file away, so it is written anew.
    WriteBytes(record, "second damage");
    EXPECT_EQ(Wenlo::KeepDamagedFile(record).path,
              dir.path() / "(GameData).ea.damaged-20261224-030405-2");
    WriteBytes(record, "changed on load");
    EXPECT_EQ(Wenlo::KeepCopyAsItWas(record, "as it was").path,
              dir.path() / "(GameData).ea.damaged-20261224-030405-3");
    EXPECT_EQ(ReadBytes(record), "changed on load") << "a copy leaves the file in place";

    auto kept = KeptCopiesOf(record);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(ReadBytes(kept[0]), "first damage");
    EXPECT_EQ(ReadBytes(kept[1]), "second damage");
    EXPECT_EQ(ReadBytes(kept[2]), "as it was");
}

TEST(KeptCopies, OnlyTheNewestFiveStay) {
    TestSupport::TempDir dir;
    fs::path record = dir.path() / "(PlayerPrefs).ea";
    fs::path other = dir.path() / "(GameData).ea";
    // Older than the copies made below, so a limit counted over the whole directory would delete
    // it first.
    WriteBytes(other.string() + ".damaged-20200101-000000", "another record's copy");
    for (int second = 0; second < 8; ++second) {
        // A new second per round gives each copy a later name. Rounds 0 to 7 make eight copies, of
        // which 3 to 7 stay.
        Engine::Clock::Set({2026, 1, 2, 3, 4, second});
        WriteBytes(record, "damage " + std::to_string(second));
        ASSERT_TRUE(Wenlo::KeepDamagedFile(record).path) << second;
    }
    Engine::Clock::UseSystemTime();
    auto kept = KeptCopiesOf(record);
    ASSERT_EQ(kept.size(), Wenlo::kKeptCopies);
    EXPECT_EQ(ReadBytes(kept.front()), "damage 3");
    EXPECT_EQ(ReadBytes(kept.back()), "damage 7");
    EXPECT_EQ(KeptCopiesOf(other).size(), 1u) << "copies of other records are not counted";
}

TEST(KeptCopies, ACopyIsReadableByItsOwnerWhateverTheFileWas) {
    FixedClock clock;
    TestSupport::TempDir dir;
    fs::path record = dir.path() / "(GameData).ea";
    WriteBytes(record, "damage");
    // A plain rename would keep mode 0 and leave the copy unreadable. The mode is checked besides
    // the content, because root can read a file whatever its bits.
    ASSERT_EQ(::chmod(record.c_str(), 0), 0);
    auto kept = Wenlo::KeepDamagedFile(record);
    ASSERT_TRUE(kept.path);
    struct stat status {};
    ASSERT_EQ(::stat(kept.path->c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0600, 0600u);
    EXPECT_EQ(ReadBytes(*kept.path), "damage");
}

TEST(KeptCopies, NothingToMoveGivesTheReason) {
    TestSupport::TempDir dir;
    auto kept = Wenlo::KeepDamagedFile(dir.path() / "missing");
    EXPECT_FALSE(kept.path);
    EXPECT_NE(kept.error.find("missing"), std::string::npos);
}
