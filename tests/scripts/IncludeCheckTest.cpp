#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "support/TempDir.h"

namespace {

struct CheckRun {
    int status = -1;
    std::string out;
};

CheckRun CheckIncludes(const std::filesystem::path& root) {
    const std::string command = "scripts/check-includes.sh '" + root.string() + "' 2>&1";
    CheckRun run;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe.get()))
        run.out += buffer.data();
    int raw = pclose(pipe.release());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A small tree that keeps the rules: the game layer includes below it and across itself.
class IncludeCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        Write(src() / "platform/Scene.h", "#pragma once\n#include <vector>\n");
        Write(src() / "platform/sdl/Window.cpp",
              "#include <SDL.h>\n#include \"platform/Scene.h\"\n");
        Write(src() / "state/GameData.h", "#include \"config/GameConfig.h\"\n");
        Write(src() / "board/Map.cpp", "#include \"shell/UI.h\"\n#include \"state/GameData.h\"\n");
    }
    std::filesystem::path src() const { return dir.path() / "src"; }
    TestSupport::TempDir dir;
};

TEST_F(IncludeCheck, PassesATreeThatKeepsItsLayers) {
    CheckRun run = CheckIncludes(dir.path());
    EXPECT_EQ(run.status, 0) << run.out;
}

struct Planted {
    const char* file;
    const char* text;
    const char* says;
};

TEST_F(IncludeCheck, NamesTheFileAndLineOfEachIncludeThatBreaksTheRules) {
    const Planted cases[] = {
        // A record reaching up into a feature.
        {"state/Record.cpp", "#include <string>\n#include \"features/AchievementManager.h\"\n",
         "src/state/Record.cpp:2: includes features/AchievementManager.h"},
        // The screen reaching into the tools that drive it.
        {"shell/Panel.cpp", "#include \"tools/ScriptRunner.h\"\n",
         "src/shell/Panel.cpp:1: includes tools/ScriptRunner.h: shell may not include tools"},
        // The engine knowing about the game.
        {"platform/Thing.h", "#include \"board/Map.h\"\n", "src/platform/Thing.h:1:"},
        {"foundation/Pool.cpp", "#include \"config/GameConfig.h\"\n", "src/foundation/Pool.cpp:1:"},
        // SDL outside its backend, with either spelling.
        {"shell/Keys.cpp", "#include <SDL2/SDL_keyboard.h>\n", "src/shell/Keys.cpp:1:"},
        {"platform/Text.cpp", "#  include \"SDL_ttf.h\"\n", "src/platform/Text.cpp:1:"},
        // The engine reaching into one backend from outside it.
        {"platform/App.cpp", "#include \"platform/sdl/SdlBackend.h\"\n", "src/platform/App.cpp:1:"},
    };
    for (const Planted& c : cases) {
        Write(src() / c.file, c.text);
        CheckRun run = CheckIncludes(dir.path());
        EXPECT_NE(run.status, 0) << c.file;
        EXPECT_NE(run.out.find(c.says), std::string::npos) << run.out;
        std::filesystem::remove(src() / c.file);
    }
}

} // namespace
