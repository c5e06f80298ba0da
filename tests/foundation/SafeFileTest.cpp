/*
 * Tests saving by way of a temporary file that is renamed over the target, so that the target
 * holds either the old bytes or the new ones. Failures are provoked for real: folders and links in
 * the way, missing permissions, a file size limit and a killed child process. After each the old
 * contents must still be there. The last tests cover reading, where a saved file is opened with a
 * size limit and anything but a regular file is turned away.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "foundation/SafeFile.h"
#include "platform/Log.h"
#include "support/GameFolders.h"
#include "support/TempDir.h"

using testing::HasSubstr;
using Wenlo::ReadWholeFile;
using Wenlo::TemporaryPathFor;
using Wenlo::WriteFileAtomically;

namespace fs = std::filesystem;

namespace {

// A folder holding a record file with known old contents.
struct SavedFile {
    SavedFile() { EXPECT_EQ(WriteFileAtomically(path, "old contents"), std::nullopt); }

    // Must stay above path, whose initialiser uses it.
    TestSupport::TempDir dir;
    fs::path path = dir.path() / "(GameData).ea";
};

// A folder with something in it can't be removed by a plain remove or replaced by a rename, unlike
// an empty one.
void MakeNonEmptyFolder(const fs::path& path) {
    fs::create_directories(path / "inside");
}

} // namespace

TEST(SafeFile, WritesANewFileAndReplacesAnOldOne) {
    SavedFile file;
    EXPECT_EQ(ReadWholeFile(file.path), "old contents");
    // The length is given because the data begins with a zero byte, where a C string would end.
    const std::string binary("\x00\x0B\xFF new", 6);
    EXPECT_EQ(WriteFileAtomically(file.path, binary), std::nullopt);
    EXPECT_EQ(ReadWholeFile(file.path), binary);
    EXPECT_FALSE(fs::exists(TemporaryPathFor(file.path)));
}

TEST(SafeFile, FailedWriteKeepsTheOldFileAndSaysWhy) {
    struct Case {
        std::string name;
        std::function<fs::path(SavedFile&)> prepare; // gives the path to write
        std::string_view reason;
    };
    const Case cases[] = {
        {"both temporary names taken by folders with files in them",
         [](SavedFile& f) {
             MakeNonEmptyFolder(TemporaryPathFor(f.path));
             MakeNonEmptyFolder(Wenlo::SpareTemporaryPathFor(f.path));
             return f.path;
         },
         "Directory not empty"},
        {"target is a folder",
         [](SavedFile& f) {
             fs::path target = f.dir.path() / "folder";
             MakeNonEmptyFolder(target);
             return target;
         },
         "rename"},
        {"parent is a regular file", [](SavedFile& f) { return f.path / "child"; },
         "Not a directory"},
        {"missing folder", [](SavedFile& f) { return f.dir.path() / "none" / "file"; },
         "No such file or directory"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so that what one case plants can't affect the next.
        SavedFile file;
        fs::path target = c.prepare(file);
        auto error = WriteFileAtomically(target, "new contents");
        ASSERT_TRUE(error) << c.name;
        EXPECT_THAT(*error, HasSubstr(target.string())) << c.name;
        EXPECT_THAT(*error, HasSubstr(c.reason)) << c.name;
        // Reads the record, not the target: in some cases the target is another path, and the
        // record beside it must not suffer either.
        EXPECT_EQ(ReadWholeFile(file.path), "old contents") << c.name;
        // Asks for a regular file because the first case leaves its own folder at this name. When
        // the target is a folder the rename is what fails, so the temporary file already written
        // has to be removed.
        EXPECT_FALSE(fs::is_regular_file(TemporaryPathFor(target))) << c.name;
    }
}

// Whatever stands at the temporary name is removed, never written through or waited on.
TEST(SafeFile, ALeftoverAtTheTemporaryNameIsReplacedNotFollowed) {
    struct Case {
        std::string name;
        std::function<void(const fs::path& temporary, const fs::path& outside)> plant;
    };
    const Case cases[] = {
        {"a symlink to another file",
         [](const fs::path& t, const fs::path& outside) { fs::create_symlink(outside, t); }},
        {"a symlink to nowhere",
         [](const fs::path& t, const fs::path&) { fs::create_symlink("/nonexistent/x", t); }},
        {"a FIFO",
         [](const fs::path& t, const fs::path&) { ASSERT_EQ(mkfifo(t.c_str(), 0600), 0); }},
        {"an empty folder", [](const fs::path& t, const fs::path&) { fs::create_directory(t); }},
        {"a half-written file",
         [](const fs::path& t, const fs::path&) { TestSupport::WriteBytes(t, "half"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SavedFile file;
        const fs::path outside = file.dir.path() / "outside.txt";
        // Writing through the planted symlink would change this file, which the check after the
        // save would show.
        TestSupport::WriteBytes(outside, "not the game's");
        c.plant(TemporaryPathFor(file.path), outside);
        EXPECT_EQ(WriteFileAtomically(file.path, "new contents"), std::nullopt);
        EXPECT_EQ(ReadWholeFile(file.path), "new contents");
        EXPECT_EQ(ReadWholeFile(outside), "not the game's");
        // symlink_status looks at the link itself; a plain exists would follow a dangling link and
        // report nothing there.
        EXPECT_FALSE(fs::exists(fs::symlink_status(TemporaryPathFor(file.path))));
        struct stat status {};
        // lstat doesn't follow links, so this would notice if the planted link itself had been
        // renamed into place.
        ASSERT_EQ(lstat(file.path.c_str(), &status), 0);
        EXPECT_TRUE(S_ISREG(status.st_mode));
    }
}

// A folder with files in it is not the game's to delete: the file is saved through the spare
// temporary name, and the folder is told of once, not at every save.
TEST(SafeFile, AFolderThatCantGoFromTheTemporaryNameIsToldOnceAndTheFileStillSaved) {
    SavedFile file;
    MakeNonEmptyFolder(TemporaryPathFor(file.path));
    TestSupport::WriteBytes(Wenlo::SpareTemporaryPathFor(file.path), "a leftover");
    // Empties the log so that the count below covers these three saves alone.
    Engine::Debug::Clear();
    for (const char* contents : {"first", "second", "third"}) {
        EXPECT_EQ(WriteFileAtomically(file.path, contents), std::nullopt);
        EXPECT_EQ(ReadWholeFile(file.path), contents);
        EXPECT_FALSE(fs::exists(Wenlo::SpareTemporaryPathFor(file.path)));
    }
    EXPECT_TRUE(fs::exists(TemporaryPathFor(file.path) / "inside")) << "left as it was";
    int told = 0;
    for (const Engine::LogEntry& entry : Engine::Debug::Entries())
        if (entry.text.find(TemporaryPathFor(file.path).string()) != std::string::npos) {
            ++told;
            EXPECT_EQ(entry.level, Engine::LogLevel::Warning);
        }
    EXPECT_EQ(told, 1);

    // Once it is moved away the first name is used again, and a spare left behind goes.
    fs::remove_all(TemporaryPathFor(file.path));
    TestSupport::WriteBytes(Wenlo::SpareTemporaryPathFor(file.path), "a leftover");
    EXPECT_EQ(WriteFileAtomically(file.path, "fourth"), std::nullopt);
    EXPECT_EQ(ReadWholeFile(file.path), "fourth");
    EXPECT_FALSE(fs::exists(TemporaryPathFor(file.path)));
    EXPECT_FALSE(fs::exists(Wenlo::SpareTemporaryPathFor(file.path)));
}

TEST(SafeFile, FailedWriteIntoAReadOnlyFolderKeepsTheOldFile) {
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root, where folder permissions don't apply; the other "
                        "failure cases cover this path";
    SavedFile file;
    // The folder can still be listed and entered, but no file can be created in it, so the
    // temporary file fails first.
    fs::permissions(file.dir.path(), fs::perms(0555));
    auto error = WriteFileAtomically(file.path, "new contents");
    // Restored before the first ASSERT, which would leave the test early and a folder that can't
    // be emptied.
    fs::permissions(file.dir.path(), fs::perms::owner_all, fs::perm_options::add);
    ASSERT_TRUE(error);
    EXPECT_THAT(*error, HasSubstr("Permission denied"));
    EXPECT_EQ(ReadWholeFile(file.path), "old contents");
}

// A full disk, made by a file size limit in a child process (it applies to root too).
TEST(SafeFile, WriteThatRunsOutOfSpaceKeepsTheOldFile) {
    SavedFile file;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Going over the limit raises this signal, which by default ends the process. Ignored, it
        // lets the write fail with "File too large" instead.
        signal(SIGXFSZ, SIG_IGN);
        // Four bytes, against the twelve of "new contents".
        rlimit limit{4, 4};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
        auto error = WriteFileAtomically(file.path, "new contents");
        // The exit status carries the result to the parent. _exit runs no destructors, so the
        // child's copy of the fixture doesn't delete the folder that the parent goes on to check.
        _exit(error && error->find("File too large") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no error or not the size limit, 2: no limit set";
    EXPECT_EQ(ReadWholeFile(file.path), "old contents");
    EXPECT_FALSE(fs::exists(TemporaryPathFor(file.path)));
}

TEST(SafeFile, CrashBeforeTheRenameLeavesTheOldFile) {
    SavedFile file;
    // The pipe tells the parent when the temporary file is complete, so the kill falls between the
    // write and the rename without any timed wait.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        fs::path temporary;
        // The call returns an error if there is one, so a true result means that it failed.
        char written = Wenlo::WriteTemporaryFile(file.path, "new contents", temporary) ? 'n' : 'y';
        if (write(ready[1], &written, 1) != 1) _exit(1);
        // Keeps the child alive until it is killed; ending by itself would not be a crash.
        pause();
        _exit(0);
    }
    // With the parent's write end closed, the read below returns 0 if the child dies early,
    // instead of waiting for ever.
    close(ready[1]);
    char written = 0;
    ssize_t got = read(ready[0], &written, 1);
    // The child is killed and waited for before any further ASSERT can leave the test, so no
    // process stays behind.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);

    ASSERT_EQ(got, 1);
    ASSERT_EQ(written, 'y');
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(ReadWholeFile(TemporaryPathFor(file.path)), "new contents");
    EXPECT_EQ(ReadWholeFile(file.path), "old contents");

    // The leftover of the crash must not hinder the next save, which replaces it.
    EXPECT_EQ(WriteFileAtomically(file.path, "next contents"), std::nullopt);
    EXPECT_EQ(ReadWholeFile(file.path), "next contents");
    EXPECT_FALSE(fs::exists(TemporaryPathFor(file.path)));
}

TEST(SafeFile, ReadingWhatIsNotAReadableFileGivesNothing) {
    TestSupport::TempDir dir;
    EXPECT_EQ(ReadWholeFile(dir.path() / "missing"), std::nullopt);
    EXPECT_EQ(ReadWholeFile(dir.path()), std::nullopt);
}

TEST(SafeFile, ASavedFileIsReadOnlyWhenItIsARegularFileOfBoundedSize) {
    using Result = Wenlo::SavedFileRead::Result;
    TestSupport::TempDir dir;
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        Result result;
        const char* reason;
    };
    const Case cases[] = {
        {"a regular file", [](const fs::path& p) { TestSupport::WriteBytes(p, "0123456789"); },
         Result::Read, ""},
        {"nothing there", [](const fs::path&) {}, Result::Missing, ""},
        // A FIFO with no writer would block a plain open for ever.
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         Result::Unreadable, "not a regular file"},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, Result::Unreadable,
         "not a regular file"},
        // A device gives bytes without end.
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         Result::Unreadable, "not a regular file"},
        {"a dangling link", [](const fs::path& p) { fs::create_symlink("nowhere", p); },
         Result::Missing, ""},
        {"one byte over the limit",
         [](const fs::path& p) { TestSupport::WriteBytes(p, std::string(11, 'x')); },
         Result::TooLarge, "11 bytes"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The cases share one folder, so each gets its own file name.
        fs::path path = dir.path() / ("case" + std::to_string(n++));
        c.make(path);
        // The limit includes its own value: the regular file has exactly 10 bytes and is read,
        // while 11 are too many.
        Wenlo::SavedFileRead read = Wenlo::ReadSavedFile(path, 10);
        EXPECT_EQ(read.result, c.result) << c.name;
        // An empty expected reason is contained in any text, so those cases leave the reason
        // unchecked.
        EXPECT_THAT(read.reason, HasSubstr(c.reason)) << c.name;
        if (c.result == Result::Read) {
            EXPECT_EQ(read.bytes, "0123456789");
        }
    }
}

TEST(SafeFile, AFileWithoutReadPermissionIsUnreadable) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
    SavedFile file;
    // Write permission for the owner and nothing else, so opening for reading fails.
    ASSERT_EQ(::chmod(file.path.c_str(), 0200), 0);
    // A limit of 1 MiB, far above the file's size, so that size can't be the cause of the failure.
    Wenlo::SavedFileRead read = Wenlo::ReadSavedFile(file.path, 1 << 20);
    EXPECT_EQ(read.result, Wenlo::SavedFileRead::Result::Unreadable);
    // Without its first letter the word matches whether or not it is capitalised.
    EXPECT_THAT(read.reason, HasSubstr("ermission"));
}
