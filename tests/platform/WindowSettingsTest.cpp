/*
 * Checks that Engine::WindowSettings gives back a window placement it wrote to a JSON file, and
 * that it tells a missing file, which leaves the problem text empty, from a damaged one, which
 * fills it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/WindowSettings.h"
#include "support/TempDir.h"

namespace {

TEST(WindowSettings, ReadsBackWhatWasWritten) {
    TestSupport::TempDir dir;
    std::filesystem::path file = dir.path() / "config/purrmerge/window.json";
    std::string problem;
    // Nothing here creates config/purrmerge, so Write has to make the folders itself. The second
    // round writes over the first file, and the negative y must survive the trip.
    for (const Engine::WindowPlacement& placement :
         {Engine::WindowPlacement{40, -20, 500, 890, false},
          Engine::WindowPlacement{1920, 0, 720, 1280, true}}) {
        ASSERT_TRUE(Engine::WindowSettings::Write(file, placement, problem)) << problem;
        EXPECT_EQ(Engine::WindowSettings::Read(file, problem), placement);
    }
    EXPECT_EQ(problem, "");
}

TEST(WindowSettings, NoFileIsNoProblem) {
    TestSupport::TempDir dir;
    std::string problem;
    EXPECT_FALSE(Engine::WindowSettings::Read(dir.path() / "window.json", problem));
    EXPECT_EQ(problem, "");
}

struct DamagedCase {
    const char* content;
    const char* why;
};

TEST(WindowSettings, ADamagedFileIsIgnoredWithAReason) {
    const DamagedCase cases[] = {
        {"{\"x\": 1, \"y\": 2, \"wid", "cut off"},
        {"[540, 960]", "not an object"},
        {"{\"x\": 1, \"y\": 2, \"width\": 540}", "a size missing"},
        {"{\"x\": 1, \"y\": 2, \"width\": \"wide\", \"height\": 960}", "a size that is no number"},
        {"{\"x\": 1, \"y\": 2, \"width\": 0, \"height\": 960}", "a window no one can see"},
        {"{\"x\": 1, \"y\": 2, \"width\": 540, \"height\": 99999999}", "larger than any screen"},
    };
    TestSupport::TempDir dir;
    std::filesystem::path file = dir.path() / "window.json";
    for (const DamagedCase& c : cases) {
        // The temporary stream is closed at the end of this statement, so the content is in the
        // file before Read opens it.
        std::ofstream(file, std::ios::trunc) << c.content;
        std::string problem;
        EXPECT_FALSE(Engine::WindowSettings::Read(file, problem)) << c.why;
        EXPECT_NE(problem, "") << c.why;
    }
}

} // namespace
