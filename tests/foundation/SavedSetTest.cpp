#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "foundation/SafeFile.h"
#include "foundation/SavedSet.h"
#include "support/GameFolders.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using TestSupport::ReadBytes;
using TestSupport::WriteBytes;
using Wenlo::SavedFile;
using Wenlo::TemporaryPathFor;

const std::vector<std::string> kNames = {"(GameData).ea", "(ArchivementData).ea",
                                         "(OfflineData).ea", "(Data).ea", "(PlayerPrefs).ea"};

// Five record files and what save number each holds; a save's bytes differ in length too.
struct Folder {
    TestSupport::TempDir dir;

    std::vector<SavedFile> Save(int k) const {
        std::vector<SavedFile> files;
        for (const std::string& name : kNames)
            files.push_back({dir.path() / name, name + " of save " + std::to_string(k) +
                                                    std::string(static_cast<size_t>(k % 7), '+')});
        return files;
    }
    void Put(const std::vector<SavedFile>& files) const {
        for (const SavedFile& file : files)
            WriteBytes(file.path, file.bytes);
    }
    // The save every file comes from, or -1 when they are not of one save.
    int SaveOnDisk(int newest) const {
        for (int k = newest; k >= 0; --k) {
            bool all = true;
            for (const SavedFile& file : Save(k))
                all = all && ReadBytes(file.path) == file.bytes;
            if (all) return k;
        }
        return -1;
    }
    // Nothing but the record files, and folders someone else put there.
    bool Clean() const {
        for (const auto& entry : fs::directory_iterator(dir.path()))
            if (entry.path().extension() != ".ea" && !entry.is_directory()) return false;
        return true;
    }
};

TEST(SavedSet, WritesEveryFileAndLeavesNoJournalOrTemporaryFile) {
    Folder folder;
    folder.Put(folder.Save(0));
    EXPECT_EQ(Wenlo::WriteAsOneSet(folder.Save(1)), std::nullopt);
    EXPECT_EQ(folder.SaveOnDisk(1), 1);
    EXPECT_TRUE(folder.Clean());
}

TEST(SavedSet, AFailureBeforeTheJournalReplacesNothing) {
    Folder folder;
    folder.Put(folder.Save(0));
    // The fourth file's temporary names are taken by folders that are not the game's to remove.
    fs::create_directories(TemporaryPathFor(folder.dir.path() / kNames[3]) / "inside");
    fs::create_directories(Wenlo::SpareTemporaryPathFor(folder.dir.path() / kNames[3]) / "inside");
    std::optional<std::string> error = Wenlo::WriteAsOneSet(folder.Save(1));
    ASSERT_TRUE(error);
    EXPECT_THAT(*error, HasSubstr(kNames[3]));
    EXPECT_THAT(*error, HasSubstr("nothing of this save was written"));
    EXPECT_EQ(folder.SaveOnDisk(1), 0);
    for (size_t i = 0; i < kNames.size(); ++i)
        if (i != 3) {
            EXPECT_FALSE(fs::exists(TemporaryPathFor(folder.dir.path() / kNames[i])));
            EXPECT_FALSE(fs::exists(Wenlo::SpareTemporaryPathFor(folder.dir.path() / kNames[i])));
        }
}

// A folder with files in it at a temporary name: that file goes through its spare name, the
// journal says so, and a stop after any rename still rolls forward to the whole save.
TEST(SavedSet, AFileWhoseTemporaryNameIsTakenGoesThroughItsSpareOne) {
    for (size_t stop = 0; stop <= kNames.size(); ++stop) {
        SCOPED_TRACE("stopped after rename " + std::to_string(stop));
        Folder folder;
        folder.Put(folder.Save(0));
        fs::create_directories(TemporaryPathFor(folder.dir.path() / kNames[1]) / "inside");
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Wenlo::SetRenameWatch([&](size_t renamed, size_t) {
                if (renamed == stop) raise(SIGKILL);
            });
            bool written = !Wenlo::WriteAsOneSet(folder.Save(1));
            _exit(written ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (stop < kNames.size()) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        Wenlo::RollForwardSavedSet(folder.dir.path());
        EXPECT_EQ(folder.SaveOnDisk(1), 1);
        EXPECT_TRUE(fs::exists(TemporaryPathFor(folder.dir.path() / kNames[1]) / "inside"));
        EXPECT_TRUE(folder.Clean());
    }
}

// A journal found at the start names the files of a save that a stop cut short.
TEST(SavedSet, AStartFinishesTheSetItsJournalNamesAndOnlyThat) {
    struct Case {
        const char* name;
        std::function<void(Folder&)> leave; // what the stopped save left beside save 0
        int saveAfter;                      // what the folder holds once rolled forward
        const char* line;                   // a line the roll forward says, if any
    };
    auto temporaries = [](Folder& f, int k, size_t from) {
        std::vector<SavedFile> files = f.Save(k);
        for (size_t i = from; i < files.size(); ++i)
            WriteBytes(TemporaryPathFor(files[i].path), files[i].bytes);
    };
    // A journal of an earlier version, whose temporaries were all NAME.tmp.
    auto journal = [](Folder& f, int k, const std::string& extra = "") {
        std::string text = "purrmerge saved set 1\n";
        for (const SavedFile& file : f.Save(k))
            text += file.path.filename().string() + " " + std::to_string(file.bytes.size()) + "\n";
        WriteBytes(f.dir.path() / Wenlo::kJournalName, text + extra + "end\n");
    };
    // Today's journal, naming each file's temporary; the second file went through its spare.
    auto spareTemporaries = [](Folder& f, int k) {
        std::vector<SavedFile> files = f.Save(k);
        std::string text = "purrmerge saved set 2\n";
        for (size_t i = 0; i < files.size(); ++i) {
            fs::path temporary = i == 1 ? Wenlo::SpareTemporaryPathFor(files[i].path)
                                        : TemporaryPathFor(files[i].path);
            WriteBytes(temporary, files[i].bytes);
            text += files[i].path.filename().string() + "\t" +
                    std::to_string(files[i].bytes.size()) + "\t" + temporary.filename().string() +
                    "\n";
        }
        return text;
    };
    const Case cases[] = {
        {"stopped before the journal: temporaries only", [&](Folder& f) { temporaries(f, 1, 0); },
         0, nullptr},
        {"stopped right after the journal",
         [&](Folder& f) {
             temporaries(f, 1, 0);
             journal(f, 1);
         },
         1, "Finished the interrupted save of"},
        {"stopped after two renames",
         [&](Folder& f) {
             f.Put({f.Save(1)[0], f.Save(1)[1]});
             temporaries(f, 1, 2);
             journal(f, 1);
         },
         1, "Finished the interrupted save of"},
        {"stopped after the last rename",
         [&](Folder& f) {
             f.Put(f.Save(1));
             journal(f, 1);
         },
         1, nullptr},
        {"a journal naming a file above the folder",
         [&](Folder& f) {
             temporaries(f, 1, 0);
             journal(f, 1, "../outside 3\n");
         },
         0, "is not one the game wrote"},
        {"a journal naming a spare temporary",
         [&](Folder& f) {
             WriteBytes(f.dir.path() / Wenlo::kJournalName, spareTemporaries(f, 1) + "end\n");
         },
         1, "Finished the interrupted save of"},
        {"a journal naming another record's file as a temporary",
         [&](Folder& f) {
             std::string text = spareTemporaries(f, 1) + kNames[0] + "\t" +
                                std::to_string(f.Save(0)[4].bytes.size()) + "\t" + kNames[4] + "\n";
             WriteBytes(f.dir.path() / Wenlo::kJournalName, text + "end\n");
         },
         0, "is not one the game wrote"},
        {"a journal without its end",
         [&](Folder& f) { WriteBytes(f.dir.path() / Wenlo::kJournalName, spareTemporaries(f, 1)); },
         0, "is not one the game wrote"},
        {"a journal cut short",
         [&](Folder& f) {
             temporaries(f, 1, 0);
             WriteBytes(f.dir.path() / Wenlo::kJournalName, "purrmerge saved set 1\n(GameData).ea");
         },
         0, "is not one the game wrote"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder folder;
        folder.Put(folder.Save(0));
        c.leave(folder);
        std::vector<std::string> lines = Wenlo::RollForwardSavedSet(folder.dir.path());
        EXPECT_EQ(folder.SaveOnDisk(1), c.saveAfter);
        EXPECT_FALSE(fs::exists(folder.dir.path() / Wenlo::kJournalName));
        if (c.line) {
            EXPECT_THAT(testing::PrintToString(lines), HasSubstr(c.line));
        }
        // Whatever temporaries stay are overwritten by the next save, never renamed later.
        EXPECT_EQ(Wenlo::WriteAsOneSet(folder.Save(2)), std::nullopt);
        EXPECT_EQ(folder.SaveOnDisk(2), 2);
        EXPECT_TRUE(folder.Clean());
    }
}

// Killed right after each rename of a save, over and over: every start that rolls forward
// finds the five files of one save, the one being written.
TEST(SavedSet, AKillStormAfterEveryRenameLeavesOneWholeSaveEachTime) {
    constexpr int kRounds = 64; // x 5 renames = 320 kills
    Folder folder;
    folder.Put(folder.Save(0));
    int kills = 0, consistent = 0;
    for (int k = 1; k <= kRounds; ++k) {
        for (size_t stop = 0; stop < kNames.size(); ++stop) {
            pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                Wenlo::SetRenameWatch([&](size_t renamed, size_t) {
                    if (renamed == stop) raise(SIGKILL);
                });
                Wenlo::WriteAsOneSet(folder.Save(k));
                _exit(0);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
            ++kills;
            Wenlo::RollForwardSavedSet(folder.dir.path());
            consistent += folder.SaveOnDisk(k) == k ? 1 : 0;
        }
    }
    EXPECT_EQ(kills, kRounds * static_cast<int>(kNames.size()));
    EXPECT_EQ(consistent, kills);
    EXPECT_TRUE(folder.Clean());
}

} // namespace
