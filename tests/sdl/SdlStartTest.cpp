/*
 * Checks how the backend and the whole game program start and stop. The backend is tried in this
 * process with no usable display; the program runs through a shell, with its output and exit
 * status brought back by RunProgram.
 */
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <utility>

#include <gtest/gtest.h>

#include "platform/sdl/SdlBackend.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/XvfbServer.h"

namespace SdlTests {
namespace {

TEST(SdlStart, WithoutADisplayThereIsNoBackendAndOneLineSaysWhy) {
    // One case gives no display name, the other a name at which no server is expected.
    const char* displays[] = {nullptr, ":4099"};
    for (const char* display : displays) {
        TestSupport::ScopedEnv x11("DISPLAY", display);
        // SDL could open a Wayland window instead, so this variable is overridden too.
        TestSupport::ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
        std::string error;
        auto started = std::chrono::steady_clock::now();
        EXPECT_FALSE(Engine::SdlBackend::Create(error));
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

// The game program itself: "purrmerge" with or without a display.
int RunProgram(const std::string& environment, const std::string& thenWhat, std::string& output) {
    TestSupport::TempDir dir;
    std::string log = (dir.path() / "out.txt").string();
    // The time limit stops a hung program from blocking the tests. Errors are redirected after the
    // output so that both reach the log, and thenWhat comes last so that it can put the program in
    // the background.
    std::string command = "env " + environment + " timeout 60 " + PURRMERGE_PROGRAM +
                          " --data-dir '" + dir.path().string() + "' >'" + log + "' 2>&1 " +
                          thenWhat;
    int status = std::system(command.c_str());
    std::ifstream in(log);
    output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // This is the status of the last shell command: the program's own when thenWhat is empty, that
    // of wait when it ends in one.
    return WEXITSTATUS(status);
}

TEST(SdlStart, ProgramWithoutADisplaySaysSoAndStops) {
    std::string output;
    EXPECT_EQ(RunProgram("-u DISPLAY -u WAYLAND_DISPLAY", "", output), 1);
    EXPECT_NE(output.find("purrmerge: no display available ("), std::string::npos) << output;
    EXPECT_NE(output.find("--headless"), std::string::npos) << output;
}

TEST(SdlStart, ProgramWindowEndsCleanlyOnTermination) {
    TestSupport::XvfbServer xvfb;
    if (!xvfb.running()) GTEST_SKIP() << "no virtual display: " << xvfb.error();
    // A service stop or a closed terminal runs the game's quit steps, and the status says
    // which signal ended it.
    for (const auto& [name, number] : {std::pair{"TERM", SIGTERM}, std::pair{"HUP", SIGHUP}}) {
        // The signal goes to timeout, which passes it on to the program. The expected status is
        // 128 plus the signal number: 143 for TERM (15), 129 for HUP (1).
        std::string output;
        EXPECT_EQ(RunProgram("DISPLAY=" + xvfb.display() + " SDL_AUDIODRIVER=dummy",
                             std::string("& sleep 2; kill -") + name + " $!; wait $!", output),
                  128 + number)
            << output;
    }
}

} // namespace
} // namespace SdlTests
