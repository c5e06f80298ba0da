/*
 * Opens real SDL windows on a virtual X display and checks how their place and size pass from one
 * run to the next through a JSON settings file. A backend that lives and dies inside a scope
 * stands for one run, and the backends of a test share one file path. The tests look at the file
 * only after that scope has ended, then compare it with the window or open another backend on it.
 */
#include <fstream>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/WindowSettings.h"
#include "platform/sdl/SdlBackend.h"
#include "support/TempDir.h"
#include "support/XvfbServer.h"

namespace SdlTests {
namespace {

class WindowPlacementTest : public ::testing::Test {
  protected:
    void SetUp() override {
        xvfb = std::make_unique<TestSupport::XvfbServer>();
        // A skip in SetUp also keeps the test body from running, so no test opens a window without
        // a display.
        if (!xvfb->running()) GTEST_SKIP() << "no virtual display: " << xvfb->error();
    }
    std::unique_ptr<Engine::SdlBackend> Open() {
        std::string error;
        std::unique_ptr<Engine::SdlBackend> backend;
        // On a busy machine a display that has just come up may turn the first client away.
        for (int attempt = 0; attempt < 5 && !backend; ++attempt) {
            // Only retries wait: a first success costs nothing, five failures cost 4 x 200 = 800
            // ms.
            if (attempt > 0) SDL_Delay(200);
            backend = Engine::SdlBackend::Create(error, file);
        }
        // A fatal assertion cannot be used in a function that returns a value, so callers must
        // assert the pointer themselves.
        EXPECT_TRUE(backend) << error;
        return backend;
    }
    static glm::ivec2 Size(const Engine::SdlBackend& backend) {
        glm::ivec2 size;
        SDL_GetWindowSize(backend.window(), &size.x, &size.y);
        return size;
    }

    std::unique_ptr<TestSupport::XvfbServer> xvfb;
    TestSupport::TempDir dir;
    // Built from dir, so it has to stay declared after it.
    std::filesystem::path file = dir.path() / "config/purrmerge/window.json";
};

// The size a player gave the window comes back in the next run.
TEST_F(WindowPlacementTest, TheNextRunOpensAtTheSizeTheWindowWasLeftAt) {
    {
        auto backend = Open();
        ASSERT_TRUE(backend);
        SDL_SetWindowSize(backend->window(), 400, 700);
        SDL_Event event;
        // Draining the queue lets SDL take in the resize; the wait ends after 300 x 10 ms = 3 s at
        // the latest.
        for (int i = 0; i < 300 && Size(*backend) != glm::ivec2(400, 700); ++i) {
            while (SDL_PollEvent(&event)) {
            }
            SDL_Delay(10);
        }
        // Checked before the window closes, so a resize that never took is not mistaken for a
        // failed save.
        ASSERT_EQ(Size(*backend), glm::ivec2(400, 700));
    }
    std::string problem;
    std::optional<Engine::WindowPlacement> saved = Engine::WindowSettings::Read(file, problem);
    ASSERT_TRUE(saved) << problem;
    EXPECT_EQ(glm::ivec2(saved->width, saved->height), glm::ivec2(400, 700));
    auto again = Open();
    ASSERT_TRUE(again);
    EXPECT_EQ(Size(*again), glm::ivec2(400, 700));
}

// A window that fits the display comes back exactly where and as big as it was, run after
// run; one taller than the display shrinks to it.
TEST_F(WindowPlacementTest, APlaceAndSizeThatFitComeBackExactly) {
    struct Case {
        Engine::WindowPlacement saved, opened;
    };
    // The last case keeps its proportions: 1600 shrinks to 1024, a factor of 0.64, and 500 x 0.64
    // = 320.
    const Case cases[] = {
        {{40, 25, 600, 1000, false}, {40, 25, 600, 1000, false}},
        {{300, 10, 1280, 800, false}, {300, 10, 1280, 800, false}},
        {{0, 0, 500, 1600, false}, {0, 0, 320, 1024, false}},
    };
    for (const Case& c : cases) {
        std::string problem;
        ASSERT_TRUE(Engine::WindowSettings::Write(file, c.saved, problem)) << problem;
        // Each run starts from what the one before left in the file, so a shift of even one pixel
        // per run would show.
        for (int run = 0; run < 3; ++run) {
            auto backend = Open();
            ASSERT_TRUE(backend);
            SDL_PumpEvents();
            int x = 0, y = 0;
            SDL_GetWindowPosition(backend->window(), &x, &y);
            EXPECT_EQ(glm::ivec2(x, y), glm::ivec2(c.opened.x, c.opened.y)) << "run " << run;
            EXPECT_EQ(Size(*backend), glm::ivec2(c.opened.width, c.opened.height)) << "run " << run;
        }
        std::optional<Engine::WindowPlacement> kept = Engine::WindowSettings::Read(file, problem);
        ASSERT_TRUE(kept) << problem;
        // For the tall window the file must now hold the shrunk size, not the one written above.
        EXPECT_EQ(*kept, c.opened);
    }
}

TEST_F(WindowPlacementTest, ADamagedSettingsFileOpensTheDefaultWindowWithALine) {
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the cut-off JSON is on disk
    // before the window opens.
    std::ofstream(file) << "{\"x\": 3, \"wid";
    Engine::Debug::Clear();
    auto backend = Open();
    ASSERT_TRUE(backend);
    bool said = false;
    for (const Engine::LogEntry& entry : Engine::Debug::Entries())
        said = said || entry.text.find("window settings in " + file.string() + " cannot be read") !=
                           std::string::npos;
    EXPECT_TRUE(said);
    EXPECT_GT(Size(*backend).y, Size(*backend).x) << "the default portrait window";
}

} // namespace
} // namespace SdlTests
