/*
 * Checks how the program ends when something outside the game stops it: a signal, a closed pipe, a
 * full device, an endless script line or a lock it can't take. The tests look at the exit status
 * and, in most cases, at the message or at the data folder, which must hold the saved game or,
 * when the lock is refused, no game record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <string>

#include "foundation/DataFolderLock.h"
#include "tools/ScriptedProgram.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::ReadBytes;
using TestSupport::ScriptedProgram;
using TestSupport::ScriptSession;

// Closing the terminal, Ctrl+\, a service stop or Ctrl+C: each quits as a closed window does,
// with the quit save, and the status says which signal it was.
TEST(WaysOutProgram, EveryQuitSignalSavesTheGameAndExitsWith128PlusIt) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(strsignal(signal));
        // A new program for each signal, so a save left by an earlier one can't pass for this
        // one's.
        ScriptedProgram program;
        ScriptSession session(program);
        session.Send("seconds 12\nstate\n");
        // Reading the state line first makes sure the 12 seconds have been played before the
        // signal is sent.
        nlohmann::ordered_json state = session.Read();
        ASSERT_FALSE(state.is_null()) << session.Errors();
        ASSERT_FALSE(state["records"]["GameData"]["catDatas"].empty());
        session.Signal(signal);
        // SIGTERM is 15, so it gives 143, and SIGINT is 2, so it gives 130. Finish has to come
        // before the record is read, as the save is written on the way out.
        EXPECT_EQ(session.Finish(), 128 + signal) << session.Errors();
        EXPECT_EQ(program.Saved("GameData"), state["records"]["GameData"]);
    }
}

TEST(WaysOutProgram, AReaderThatStopsReadingStillLeavesTheGameSaved) {
    ScriptedProgram program;
    std::string script = "seconds 12\n";
    // head leaves after one line, and a later write to the closed pipe raises SIGPIPE. The many
    // state lines keep the game writing after that.
    for (int i = 0; i < 200; ++i)
        script += "state\nframes 1\n";
    std::string errors;
    EXPECT_EQ(program.RunInto(script, "| head -1 >/dev/null", errors), 128 + SIGPIPE) << errors;
    EXPECT_FALSE(program.Saved("GameData")["catDatas"].empty()) << "the boxes of 12 seconds";
}

TEST(WaysOutProgram, OutputThatCannotBeWrittenIsAFailure) {
    ScriptedProgram program;
    std::string errors;
    // A write to /dev/full fails as on a disk with no space left.
    EXPECT_EQ(program.RunInto("state\nquit\n", ">/dev/full", errors), 1);
    EXPECT_NE(errors.find("purrmerge: cannot write the output"), std::string::npos) << errors;
}

TEST(WaysOutProgram, AnEndlessScriptLineIsRefusedWithoutReadingItWhole) {
    ScriptedProgram program;
    // /dev/zero never ends and holds no newline, so the limit has to act while the line is still
    // being read.
    ScriptedProgram::Result run = program.Run("", {"--script", "/dev/zero"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.errors.find("script:1: the line is longer than 4096 characters"),
              std::string::npos)
        << run.errors.substr(0, 300);
}

// Anything in the lock's place keeps the game from running, rather than letting two copies
// write the same records.
TEST(WaysOutProgram, ALockThatCannotBeTakenKeepsTheGameOut) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& lock)> plant;
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& lock) { fs::create_directory(lock); }},
        {"a symlink to a file",
         [](const fs::path& lock) {
             // The link leads to an ordinary file that exists, so opening through it could work;
             // the game has to refuse the link itself.
             TestSupport::WriteBytes(lock.parent_path() / "elsewhere", "");
             fs::create_symlink(lock.parent_path() / "elsewhere", lock);
         }},
        {"a symlink to nowhere",
         [](const fs::path& lock) { fs::create_symlink("/nonexistent/lock", lock); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedProgram program;
        // The folder has to exist before anything can be planted in it.
        fs::create_directories(program.data());
        c.plant(program.data() / Wenlo::DataFolderLock::kFileName);
        ScriptedProgram::Result run = program.Run("tap\nstate\nquit\n");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
        EXPECT_NE(run.errors.find("can't take the lock"), std::string::npos) << run.errors;
        EXPECT_TRUE(run.lines.empty());
        EXPECT_FALSE(fs::exists(program.data() / "(GameData).ea")) << "nothing written";
    }
}

} // namespace
