#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

// A small tree that keeps the rules: each room includes only the rooms below it.
class IncludeCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        Write(src() / "platform/Scene.h", "#pragma once\n#include <vector>\n");
        Write(src() / "platform/sdl/Window.cpp",
              "#include <SDL.h>\n#include \"platform/Scene.h\"\n");
        Write(src() / "state/GameData.h", "#include \"config/GameConfig.h\"\n");
        Write(src() / "board/Map.cpp", "#include \"board/Map.h\"\n#include \"board/Cat.h\"\n"
                                       "#include \"state/GameData.h\"\n");
        Write(src() / "board/Cat.h", "#include \"platform/Scene.h\"\n");
        Write(src() / "shell/UI.cpp",
              "#include \"features/Spinner.h\"\n#include \"board/Map.h\"\n");
        Write(src() / "tools/Script.cpp", "#include \"shell/UI.h\"\n");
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
        // A lower game room reaching up, where an event belongs.
        {"board/Cat.cpp", "#include \"board/Map.h\"\n#include \"shell/UI.h\"\n",
         "src/board/Cat.cpp:2: includes shell/UI.h: board may not include shell"},
        {"progression/Shop.cpp", "#include \"features/AutoPlay.h\"\n",
         "src/progression/Shop.cpp:1: includes features/AutoPlay.h: progression may not include "
         "features"},
        {"features/Spinner.cpp", "#include \"shell/UI.h\"\n",
         "src/features/Spinner.cpp:1: includes shell/UI.h: features may not include shell"},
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

TEST_F(IncludeCheck, NamesEachLineOutsideThePagesFolderThatTestsForTheBrowser) {
    const Planted cases[] = {
        {"platform/Log.cpp", "#include <cstdio>\n#ifdef __EMSCRIPTEN__\n#endif\n",
         "src/platform/Log.cpp:2: tests for the browser"},
        {"platform/sdl/Window.h", "#if defined(__EMSCRIPTEN__)\n#endif\n",
         "src/platform/sdl/Window.h:1: tests for the browser"},
        {"shell/Keys.cpp", "#ifndef __EMSCRIPTEN__\n#endif\n", "src/shell/Keys.cpp:1:"},
    };
    for (const Planted& c : cases) {
        Write(src() / c.file, c.text);
        CheckRun run = CheckIncludes(dir.path());
        EXPECT_NE(run.status, 0) << c.file;
        EXPECT_NE(run.out.find(c.says), std::string::npos) << run.out;
        std::filesystem::remove(src() / c.file);
    }
    // The page's own files may.
    Write(src() / "platform/web/Worker.cpp", "#ifdef __EMSCRIPTEN__\n#endif\n");
    CheckRun run = CheckIncludes(dir.path());
    EXPECT_EQ(run.status, 0) << run.out;
}

struct Circle {
    std::vector<std::pair<const char*, const char*>> files;
    std::vector<const char*> round; // the files the circle passes, in any order
};

// Plants each circle in the tree, expects the check to fail naming every file of it, and takes
// the circle out again.
void ExpectEachCircleNamed(const std::filesystem::path& src, const std::filesystem::path& root,
                           const std::vector<Circle>& cases) {
    for (const Circle& c : cases) {
        for (const auto& [file, text] : c.files)
            Write(src / file, text);
        CheckRun run = CheckIncludes(root);
        EXPECT_NE(run.status, 0) << c.round.front();
        const size_t at = run.out.find("circle of includes: ");
        ASSERT_NE(at, std::string::npos) << run.out;
        const std::string line = run.out.substr(at, run.out.find('\n', at) - at);
        for (const char* file : c.round)
            EXPECT_NE(line.find(file), std::string::npos) << line;
        for (const auto& [file, text] : c.files)
            std::filesystem::remove(src / file);
    }
}

TEST_F(IncludeCheck, NamesEachCircleOfIncludesBetweenTheGamesFiles) {
    ExpectEachCircleNamed(
        src(), dir.path(),
        {
            // Two sources that include each other's headers (Map.cpp includes Cat.h).
            {{{"board/Cat.cpp", "#include \"board/Cat.h\"\n#include \"board/Map.h\"\n"}},
             {"board/Cat", "board/Map"}},
            // A header that includes the header of a file whose source includes it back.
            {{{"shell/PanelStack.h", "#include \"shell/MainScreen.h\"\n"},
              {"shell/MainScreen.cpp", "#include \"shell/PanelStack.h\"\n"}},
             {"shell/MainScreen", "shell/PanelStack"}},
            // Three files round in one room.
            {{{"progression/Shop.cpp", "#include \"progression/Row.h\"\n"},
              {"progression/Row.cpp", "#include \"progression/Price.h\"\n"},
              {"progression/Price.h", "#include \"progression/Shop.h\"\n"}},
             {"progression/Shop", "progression/Row", "progression/Price"}},
        });
}

TEST_F(IncludeCheck, NamesEachCircleOfIncludesInTheEngineAndTheLibrary) {
    ExpectEachCircleNamed(
        src(), dir.path(),
        {
            // The scene and the objects it holds.
            {{{"platform/GameObject.h", "#include \"platform/Scene.h\"\n"},
              {"platform/Scene.cpp", "#include \"platform/GameObject.h\"\n"}},
             {"platform/Scene", "platform/GameObject"}},
            // A part of the scene that reaches back into it.
            {{{"platform/Scene.h", "#include \"platform/PointerRouter.h\"\n"},
              {"platform/PointerRouter.cpp", "#include \"platform/Scene.h\"\n"}},
             {"platform/Scene", "platform/PointerRouter"}},
            // Through a component's file and a file outside the object's own three.
            {{{"platform/Component.cpp", "#include \"platform/Scene.h\"\n"},
              {"platform/Scene.h", "#include \"platform/GameObject.h\"\n"}},
             {"platform/Scene", "platform/GameObject+Component+Transform"}},
            // Two files of the library.
            {{{"foundation/File.cpp", "#include \"foundation/SaveRound.h\"\n"},
              {"foundation/SaveRound.cpp", "#include \"foundation/File.h\"\n"}},
             {"foundation/File", "foundation/SaveRound"}},
            // Inside a backend.
            {{{"platform/sdl/Window.h", "#include \"platform/sdl/Renderer.h\"\n"},
              {"platform/sdl/Renderer.cpp", "#include \"platform/sdl/Window.h\"\n"}},
             {"platform/sdl/Window", "platform/sdl/Renderer"}},
        });
}

// An object, its components and its transform are one thing in three files: they may include
// each other.
TEST_F(IncludeCheck, LetsAnObjectItsComponentsAndItsTransformIncludeEachOther) {
    Write(src() / "platform/GameObject.h", "#include \"platform/Component.h\"\n");
    Write(src() / "platform/GameObject.inl", "#include \"platform/Transform.h\"\n");
    Write(src() / "platform/Component.cpp", "#include \"platform/GameObject.h\"\n");
    Write(src() / "platform/Transform.h", "#include \"platform/Component.h\"\n");
    Write(src() / "platform/Transform.cpp", "#include \"platform/GameObject.h\"\n");
    CheckRun run = CheckIncludes(dir.path());
    EXPECT_EQ(run.status, 0) << run.out;
}

} // namespace
