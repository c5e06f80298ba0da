/*
 * Checks where a log line ends up and in what form: in the list of entries, on the terminal and in
 * a file that is kept within a size. The log's settings and entries are static and shared by all
 * tests in the process, so a test puts back what it changes, either itself or through the
 * fixture's TearDown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/Log.h"
#include "support/TempDir.h"

// The first three pairs of hex digits become the decimal numbers 0;0;255, the fourth has no part
// in the result, and the closing tag becomes a reset. A tag that does not hold a colour stays as
// written.
TEST(Log, TerminalFormTurnsColourTagsIntoAnsi) {
    EXPECT_EQ(Engine::Debug::ToTerminal("<color=#0000ffff>Pool Initialized</color>"),
              "\x1b[38;2;0;0;255mPool Initialized\x1b[0m");
    EXPECT_EQ(Engine::Debug::ToTerminal("<color=#zz>x"), "<color=#zz>x");
}

// Captured stderr is a file, as when a player sends the output to one: no colour codes there.
TEST(Log, EchoIntoAFileIsPlainText) {
    const bool echo = Engine::Debug::echoing();
    Engine::Debug::SetEcho(true);
    testing::internal::CaptureStderr();
    Engine::Debug::LogWarning("<color=#ff0000ff>No audio device</color>");
    Engine::Debug::LogError("Cannot save");
    const std::string echoed = testing::internal::GetCapturedStderr();
    Engine::Debug::SetEcho(echo);
    EXPECT_EQ(echoed, "warning: No audio device\nerror: Cannot save\n");
}

TEST(Log, CountsWrittenLinesAlsoWhenOlderOnesAreDropped) {
    // The count of written lines is shared too, so it has to start from zero for the 9 below to
    // hold.
    Engine::Debug::Clear();
    Engine::Debug::SetCapacity(4);
    for (int i = 0; i < 9; ++i)
        Engine::Debug::Log("line " + std::to_string(i));
    EXPECT_EQ(Engine::Debug::Written(), 9u);
    ASSERT_LT(Engine::Debug::Entries().size(), 9u);
    EXPECT_EQ(Engine::Debug::Entries().back().text, "line 8");
    Engine::Debug::Clear();
    EXPECT_EQ(Engine::Debug::Written(), 0u);
    Engine::Debug::SetCapacity(0);
}

namespace {

// A file that cannot be opened reads as an empty string.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Stops writing to the file and echoing when the test ends, whatever it left on.
struct LogFileTest : ::testing::Test {
    // Runs before the members are destroyed, so the log lets go of its file while dir still
    // exists.
    void TearDown() override {
        std::string error;
        Engine::Debug::SetFile({}, 0, error);
        Engine::Debug::SetEcho(false);
        Engine::Debug::SetEchoLevel(Engine::LogLevel::Info);
    }
    TestSupport::TempDir dir;
};

} // namespace

TEST_F(LogFileTest, TheFileHoldsEveryLinePlainWhileTheTerminalGetsOnlyWarnings) {
    // The test does not create the two folders in between; SetFile has to.
    std::filesystem::path file = dir.path() / "state/purrmerge/purrmerge.log";
    std::string error;
    ASSERT_TRUE(Engine::Debug::SetFile(file, 1 << 20, error)) << error;
    Engine::Debug::SetEcho(true);
    Engine::Debug::SetEchoLevel(Engine::LogLevel::Warning);
    testing::internal::CaptureStderr();
    Engine::Debug::Log("<color=#0000ffff>Pool Initialized</color>");
    Engine::Debug::LogWarning("No audio device");
    Engine::Debug::LogError("Cannot save");
    std::string terminal = testing::internal::GetCapturedStderr();

    std::string written = Read(file);
    // The space in front and the line break behind pin the message to the end of its line, with no
    // closing tag left over, whatever is written before it.
    EXPECT_NE(written.find(" Pool Initialized\n"), std::string::npos) << written;
    EXPECT_NE(written.find(" warning: No audio device\n"), std::string::npos) << written;
    EXPECT_NE(written.find(" error: Cannot save\n"), std::string::npos) << written;
    EXPECT_EQ(terminal.find("Pool Initialized"), std::string::npos) << terminal;
    EXPECT_NE(terminal.find("No audio device"), std::string::npos) << terminal;
    EXPECT_NE(terminal.find("Cannot save"), std::string::npos) << terminal;
}

// A long session keeps at most the current file and one older one, each within the bound,
// and the newest lines are in the current file.
TEST_F(LogFileTest, StaysWithinItsBoundAcrossALongSession) {
    std::filesystem::path file = dir.path() / "purrmerge.log";
    std::string error;
    ASSERT_TRUE(Engine::Debug::SetFile(file, 400, error)) << error;
    // The texts and their line breaks alone come to 1690 bytes, more than two files of 400 can
    // hold, so the oldest lines have to go.
    for (int i = 0; i < 200; ++i)
        Engine::Debug::Log("line " + std::to_string(i));
    std::filesystem::path older = file;
    // Appends to the file name itself, where /= would add a path component.
    older += ".1";
    EXPECT_LE(std::filesystem::file_size(file), 400u);
    EXPECT_LE(std::filesystem::file_size(older), 400u);
    EXPECT_NE(Read(file).find("line 199\n"), std::string::npos);
    EXPECT_EQ(Read(older).find("line 199\n"), std::string::npos);

    // Opened again, as by the next run, it goes on within the same bound.
    ASSERT_TRUE(Engine::Debug::SetFile(file, 400, error)) << error;
    // These lines come to at least 440 bytes, so the reopened file must pass its bound again.
    for (int i = 0; i < 50; ++i)
        Engine::Debug::Log("again " + std::to_string(i));
    EXPECT_LE(std::filesystem::file_size(file), 400u);
}

TEST_F(LogFileTest, AFileThatCannotBeOpenedSaysWhy) {
    // An ordinary file where a folder is needed makes opening fail whatever rights the test runs
    // with.
    std::filesystem::path blocker = dir.path() / "blocker";
    std::ofstream(blocker) << "a file, not a folder";
    std::string error;
    EXPECT_FALSE(Engine::Debug::SetFile(blocker / "purrmerge.log", 400, error));
    EXPECT_FALSE(error.empty());
}
