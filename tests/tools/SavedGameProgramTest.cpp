/*
 * Runs the built game as a separate process on a data folder and checks who may use that folder
 * and what is left in it. A ScriptSession keeps one copy going while the test reads its state
 * lines and the record file on disk. A second start on the same folder ends with status 1 while
 * that copy, or a lock taken by the test itself, holds it. Once the holder has quit, been killed
 * or dropped its lock, the folder can be taken again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <thread>

#include "foundation/DataFolderLock.h"
#include "tools/ScriptedProgram.h"

namespace {

using TestSupport::ReadBytes;
using TestSupport::ScriptedProgram;
using TestSupport::ScriptSession;

// Runs frames until the program has handed an autosave of the game to its writer, then waits
// until that autosave is on the disk: nothing else writes the file while the game runs.
bool RunUntilAutosaved(ScriptSession& session, const ScriptedProgram& program) {
    const std::string line =
        "File saved, event Autosave\n" + (program.data() / "(GameData).ea").string();
    // Gives up after 500 tries with a 10 ms pause in each, so a program that makes no autosave
    // fails the test after some five seconds instead of hanging it.
    for (int tries = 0; tries < 500; ++tries) {
        // The message alone is not enough: it may tell of an autosave made while the board was
        // still empty, so the file must hold a cat too.
        if (session.Errors().find(line) != std::string::npos &&
            !program.Saved("GameData")["catDatas"].empty())
            return true;
        session.Send("frames 1\nstate\n");
        session.Read();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(SavedGameProgram, ASecondCopyOnTheSameFolderStopsWithoutWriting) {
    ScriptedProgram program;
    ScriptSession first(program);
    first.Send("state\n");
    // The answer shows that the first copy is up and holds the folder; without waiting for it, the
    // second copy could get there first.
    ASSERT_FALSE(first.Read().is_null()) << "the first copy runs";
    const std::string before = ReadBytes(program.data() / "(GameData).ea");

    ScriptedProgram::Result second = program.Run("tap\nquit\n");
    EXPECT_EQ(second.status, 1);
    EXPECT_EQ(second.errors, "purrmerge: another copy of the game is running on the data folder " +
                                 program.data().string() +
                                 "; close it first (or choose another folder with --data-dir)\n");
    EXPECT_TRUE(second.lines.empty());
    EXPECT_EQ(ReadBytes(program.data() / "(GameData).ea"), before);

    // The pause writes the records before the state line is printed, so once Read returns, the
    // file can be compared with the records in that line.
    first.Send("seconds 12\npause\nstate\n");
    nlohmann::ordered_json state = first.Read();
    ASSERT_FALSE(state.is_null());
    EXPECT_EQ(program.Saved("GameData"), state["records"]["GameData"])
        << "the first copy still saves";
    EXPECT_FALSE(state["records"]["GameData"]["catDatas"].empty());
    EXPECT_EQ(first.Finish(), 0);

    EXPECT_EQ(program.Run("quit\n").status, 0) << "the folder is free again once it quit";
}

TEST(SavedGameProgram, AKilledGameKeepsWhatItsLastAutosaveWrote) {
    ScriptedProgram program;
    ScriptSession session(program);
    session.Send("seconds 31\nstate\n");
    nlohmann::ordered_json played = session.Read();
    ASSERT_FALSE(played.is_null());
    ASSERT_TRUE(RunUntilAutosaved(session, program)) << session.Errors();
    // SIGKILL cannot be caught, so no save on quitting can run and the file holds what the
    // autosave wrote.
    session.Kill(SIGKILL);

    nlohmann::ordered_json saved = program.Saved("GameData");
    ASSERT_TRUE(saved.is_object());
    EXPECT_FALSE(saved["catDatas"].empty()) << "the boxes that dropped in 30 s";
    // A crash leaves no lock behind.
    EXPECT_EQ(program.Run("quit\n").status, 0);
}

TEST(SavedGameProgram, TheFolderLockIsHeldOnceAtATime) {
    ScriptedProgram program;
    std::string error;
    auto lock = Wenlo::DataFolderLock::Take(program.data(), error);
    ASSERT_TRUE(lock && lock->held()) << error;
    std::string again;
    EXPECT_EQ(Wenlo::DataFolderLock::Take(program.data(), again), nullptr);
    EXPECT_NE(again.find("another copy of the game"), std::string::npos);
    EXPECT_EQ(program.Run("quit\n").status, 1) << "a tool holding it keeps the game out";
    lock.reset();
    EXPECT_TRUE(Wenlo::DataFolderLock::Take(program.data(), error)->held());
}

TEST(SavedGameProgram, TheWindowedGameChecksTheFolderBeforeItOpensAWindow) {
    ScriptedProgram program;
    std::string error;
    auto lock = Wenlo::DataFolderLock::Take(program.data(), error);
    ASSERT_TRUE(lock);
    std::filesystem::path errors = program.data().parent_path() / "window-errors.txt";
    // With both display variables empty there is no screen to open a window on, so the lock
    // message shows that the folder was checked first. The timeout ends a program that hangs, and
    // its status 124 then fails the check for 1.
    std::string command = "DISPLAY= WAYLAND_DISPLAY= timeout 30 '" +
                          std::string(PURRMERGE_PROGRAM) + "' --data-dir '" +
                          program.data().string() + "' 2>'" + errors.string() + "'";
    int status = std::system(command.c_str());
    if (ReadBytes(errors).find("this build has no window") != std::string::npos)
        GTEST_SKIP() << "built without the window";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    EXPECT_EQ(ReadBytes(errors), "purrmerge: another copy of the game is running on the data "
                                 "folder " +
                                     program.data().string() +
                                     "; close it first (or choose another folder with "
                                     "--data-dir)\n");
}

} // namespace
