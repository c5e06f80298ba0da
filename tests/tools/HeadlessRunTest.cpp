/*
 * Runs the built program as a process of its own through the shell and judges it by its exit
 * status, its two output streams and the files it leaves. One test saves a small board in this
 * process, lets the program play it and reads the save back. The other spoils GameConfig.json in
 * two ways and expects a refusal before anything is written.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/Statics.h"
#include "platform/headless/HeadlessDriver.h"
#include "state/GameData.h"
#include "support/GameFolders.h"

namespace {

using TestSupport::ReadBytes;

struct Outcome {
    int status = -1;
    std::string out, err;
};

// Runs the built game headless on the test's folders.
Outcome Headless(const TestSupport::GameFolders& folders, const std::filesystem::path& assets,
                 int frames) {
    // Both streams go to files beside the data folder, not in it, so a test can still ask whether
    // the data folder stayed empty.
    const std::filesystem::path out = folders.data().parent_path() / "stdout.txt";
    const std::filesystem::path err = folders.data().parent_path() / "stderr.txt";
    std::ostringstream command;
    command << '"' << PURRMERGE_PROGRAM << "\" --headless --frames " << frames << " --data-dir \""
            << folders.data().string() << "\" --assets \"" << assets.string() << "\" >\""
            << out.string() << "\" 2>\"" << err.string() << '"';
    Outcome run;
    // std::system gives a wait status, not the exit code, so the code has to be taken out of it.
    // -1 stands for a run that did not exit normally.
    int raw = std::system(command.str().c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadBytes(out);
    run.err = ReadBytes(err);
    return run;
}

TEST(HeadlessRun, PlaysTheSavedBoardAndSavesOnQuit) {
    TestSupport::GameFolders folders;
    {
        // This driver lives only in the inner block, so it is gone before the program starts on
        // the same folder.
        Engine::HeadlessDriver seeding;
        GameData& game = GameData::instance();
        game.catDatas = {{0, 5, true, false}, {2, 3, false, false}};
        game.SetCoin(100);
        GameData::Save();
    }
    Outcome run = Headless(folders, folders.assets(), 600);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Ran 600 frames"), std::string::npos) << run.out;

    // Without the reset, instance() could hand back the game filled in above, and the checks would
    // say nothing about the saved file.
    Engine::Statics::ResetAll();
    Engine::HeadlessDriver reading;
    const GameData& game = GameData::instance();
    ASSERT_GE(game.catDatas.size(), 2u);
    EXPECT_EQ(game.catDatas[0], CatRecord(0, 5, true, false));
    EXPECT_EQ(game.catDatas[1], CatRecord(2, 3, false, false));
    for (size_t i = 2; i < game.catDatas.size(); ++i)
        EXPECT_EQ(game.catDatas[i].mapId, 1); // a produced box on the first free space
    // Kind 5 pays 52 coins a second; the box pays nothing.
    EXPECT_GE(game.coin(), 100.0 + 8 * 52.0);
    // Income comes in whole payments: 8 of them bring 100 coins to 516, and 416 divides by 52 with
    // nothing left.
    EXPECT_EQ(std::fmod(game.coin() - 100.0, 52.0), 0.0);
}

struct BadConfig {
    const char* name;
    // A plain function pointer, so the lambdas given for it cannot capture anything.
    std::string (*edit)(std::string shipped);
    std::string line; // how the one line begins, after the common start
};

class HeadlessBadConfig : public ::testing::TestWithParam<BadConfig> {};

TEST_P(HeadlessBadConfig, ExitsWithOneLineAndWritesNothing) {
    TestSupport::GameFolders folders;
    const std::filesystem::path config = folders.assets() / "GameConfig.json";
    TestSupport::WriteBytes(config, GetParam().edit(ReadBytes(config)));

    Outcome run = Headless(folders, folders.assets(), 10);
    EXPECT_EQ(run.status, 2);
    const std::string start = "purrmerge: cannot start, bad game asset: " + GetParam().line;
    EXPECT_EQ(run.err.substr(0, start.size()), start);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.err.back(), '\n');
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(std::filesystem::is_empty(folders.data()));
}

// The last argument names each case after its name field, so a failure shows BrokenRule or NotJson
// and not an index.
INSTANTIATE_TEST_SUITE_P(
    Board, HeadlessBadConfig,
    ::testing::Values(BadConfig{"BrokenRule",
                                [](std::string shipped) {
                                    auto json = nlohmann::ordered_json::parse(shipped);
                                    json["valueConfig"]["rateCatChance"] = 150;
                                    return json.dump();
                                },
                                "valueConfig.rateCatChance = 150 is outside 0..100"},
                      BadConfig{"NotJson", [](std::string) { return std::string("{\"bG\": "); },
                                "Asset \"GameConfig\" is not valid JSON"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
