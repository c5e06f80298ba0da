/*
 * Feeds command scripts to the built game and checks the JSON state lines it prints, the records
 * it saves and its exit status. The tests of moves and purchases seed a saved game, run a whole
 * script at once and compare the states printed between its commands. Those about pausing and
 * signals keep a ScriptSession open, so that they can look at the file on disk while the game
 * still runs. Timings and counts that depend on the game's balance are read from the shipped
 * GameConfig.json.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "tools/ScriptedProgram.h"

namespace {

using Json = nlohmann::ordered_json;
using testing::Contains;
using testing::Not;
using TestSupport::CatOn;
using TestSupport::ScriptedProgram;

// A missing or broken file makes the parse throw, which fails the calling test instead of letting
// it go on with empty values.
Json ShippedConfig() {
    std::ifstream in(std::filesystem::path(PURRMERGE_SOURCE_ASSETS) / "GameConfig.json");
    return Json::parse(in);
}

Json ShippedValue(const char* key) {
    return ShippedConfig().at("valueConfig").at(key);
}

size_t ShippedSpaces() {
    return ShippedConfig().at("mapData").at("mapObjects").size();
}

// The text with {spaces} (the first number past the board), {last} (its last space) and {kinds}
// read from the shipped configuration.
std::string WithShippedCounts(std::string text) {
    const Json config = ShippedConfig();
    const size_t spaces = config.at("mapData").at("mapObjects").size();
    const std::pair<std::string, size_t> counts[] = {
        {"{spaces}", spaces},
        {"{last}", spaces - 1},
        {"{kinds}", config.at("catData").at("cats").size()}};
    // Each search starts again from the front and ends because the digits put in contain no
    // braces. With 12 spaces, "press {spaces}" becomes "press 12" and {last} becomes 11.
    for (const auto& [name, count] : counts)
        for (size_t at = text.find(name); at != std::string::npos; at = text.find(name))
            text.replace(at, name.size(), std::to_string(count));
    return text;
}

// A cat as the board part of a state line shows it. Objects of ordered_json compare equal only
// with their keys in the same order, so the keys here must keep the program's order and spelling.
Json Cat(int catId, bool isUnboxed, bool isSurpriseBox = false) {
    return {{"catId", catId}, {"isUnboxed", isUnboxed}, {"isSupriseBox", isSurpriseBox}};
}

// A cat as the GameData record stores it, with its space in front; the same rule on key order
// holds.
Json Record(int mapId, int catId, bool isUnboxed) {
    return {{"mapId", mapId}, {"catId", catId}, {"isUnboxed", isUnboxed}, {"isSupriseBox", false}};
}

TEST(ScriptProgram, StateLineHasItsKeysInOrderAndStdoutNothingElse) {
    ScriptedProgram program;
    auto run = program.Run("state\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 1u);
    std::vector<std::string> keys;
    for (const auto& [key, value] : run.lines[0].items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"frame", "time", "paused", "screen", "records",
                                              "backups", "board", "ui", "autoPlay", "reminder",
                                              "ads", "sounds", "log"}));
    // The script has no frames command, yet one frame has been run by the time the state is
    // printed.
    EXPECT_EQ(run.lines[0]["frame"], 1);
    EXPECT_EQ(run.lines[0]["board"]["spaces"].size(), ShippedSpaces());
    EXPECT_THAT(run.errors, testing::HasSubstr("Ran 1 frames"));
}

TEST(ScriptProgram, DragOntoAnEqualCatMerges) {
    ScriptedProgram program;
    // Two opened cats of kind 2 stand on spaces 0 and 1. The merge empties space 0 and leaves one
    // cat of kind 3 on space 1, where the drag ended.
    program.SeedGame({{0, 2, true, false}, {1, 2, true, false}});
    auto run = program.Run("drag 0 1\nstate\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    Json state = run.lines.at(0);
    EXPECT_EQ(CatOn(state, 0), nullptr);
    EXPECT_EQ(CatOn(state, 1), Cat(3, true));
    EXPECT_EQ(state["records"]["GameData"]["catDatas"], Json::array({Record(1, 3, true)}));
    EXPECT_EQ(state["records"]["GameData"]["unlockedCat"], 3);
    EXPECT_EQ(state["records"]["ArchivementData"]["fuseCatProgress"], 1);
    EXPECT_THAT(state["sounds"], Contains("Merge"));
    EXPECT_THAT(state["ui"]["open"], Contains("NewCatPopup"));
    // The script neither pauses nor quits, so this also checks that the merge is on disk once the
    // program has come to the end of its input.
    EXPECT_EQ(program.Saved("GameData")["catDatas"], Json::array({Record(1, 3, true)}));
}

TEST(ScriptProgram, DragOntoAnotherKindSwapsTheTwo) {
    ScriptedProgram program;
    program.SeedGame({{0, 2, true, false}, {1, 5, true, false}});
    auto run = program.Run("drag 0 1\nstate\nframes 120\nstate\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    // Both cats are still moving right after the drag, so their places are checked in the second
    // state, 120 frames later, when the count is back to 0.
    EXPECT_EQ(run.lines.at(0)["board"]["runningCorountine"], 2);
    EXPECT_THAT(run.lines.at(0)["sounds"], Contains("FailedMove"));
    Json settled = run.lines.at(1);
    EXPECT_EQ(settled["board"]["runningCorountine"], 0);
    EXPECT_EQ(CatOn(settled, 0), Cat(5, true));
    EXPECT_EQ(CatOn(settled, 1), Cat(2, true));
}

TEST(ScriptProgram, ADropFarFromEverySpaceSendsTheCatHome) {
    ScriptedProgram program;
    program.SeedGame({{0, 2, true, false}, {1, 4, true, false}});
    // The drag command takes space numbers only, so a drop away from the board is spelled out as
    // press, movepoint and release. One cat is then on its way home, where a swap has two moving.
    auto run = program.Run("press 0\nmovepoint 4.5 8.5\nrelease\nstate\nframes 120\nstate\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.lines.at(0)["board"]["runningCorountine"], 1);
    Json settled = run.lines.at(1);
    EXPECT_EQ(settled["board"]["runningCorountine"], 0);
    EXPECT_EQ(CatOn(settled, 0), Cat(2, true));
    EXPECT_EQ(CatOn(settled, 1), Cat(4, true));
    EXPECT_EQ(settled["records"]["GameData"]["catDatas"],
              Json::array({Record(0, 2, true), Record(1, 4, true)}));
    EXPECT_THAT(run.lines.at(0)["sounds"], Not(Contains("FailedMove")));
}

TEST(ScriptProgram, PressingABoxOpensIt) {
    ScriptedProgram program;
    program.SeedGame({{0, 0, false, false}});
    auto run = program.Run("state\npress 0\nrelease\nstate\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(CatOn(run.lines.at(0), 0), Cat(0, false));
    Json opened = run.lines.at(1);
    EXPECT_EQ(CatOn(opened, 0), Cat(0, true));
    EXPECT_EQ(opened["records"]["ArchivementData"]["openBoxProgress"], 1);
    EXPECT_EQ(opened["sounds"], Json::array({"OpenBox"}));
}

TEST(ScriptProgram, TapsShortenTheCountdownUntilABoxDrops) {
    const float perClick = ShippedValue("progressCatPerClick").get<float>();
    const float produceTime = ShippedValue("catProduceTime").get<float>();
    // Rounded up, since a last tap is needed for whatever part is left: a countdown of 10 s at 3 s
    // a tap would take 4 taps.
    const int taps = static_cast<int>(std::ceil(produceTime / perClick));
    ASSERT_LT(taps * 2.0f / 60.0f, produceTime); // the taps beat the clock by far
    std::string script = "state\ntap\nstate\n";
    // Starts at 1 because the first tap is already in the script, between the two states that
    // measure it.
    for (int i = 1; i < taps; ++i)
        script += "tap\n";
    ScriptedProgram program;
    auto run = program.Run(script + "state\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    float before = run.lines.at(0)["ui"]["catProduceProgress"].get<float>();
    float after = run.lines.at(1)["ui"]["catProduceProgress"].get<float>();
    // A tap lasts two frames, in which the clock runs on as well, so the countdown falls by the
    // tap's share plus 2/60 s.
    EXPECT_NEAR(before - after, perClick + 2.0f / 60.0f, 1e-4);
    EXPECT_EQ(run.lines.at(1)["sounds"], Json::array({"TapBox"}));
    Json last = run.lines.at(2);
    EXPECT_EQ(last["records"]["ArchivementData"]["tapBoxProgress"], taps);
    EXPECT_NE(CatOn(last, 0), nullptr);
    // Less game time has passed than the countdown lasts, so it was the taps that made the box
    // drop.
    EXPECT_LT(last["time"].get<double>(), produceTime);
}

TEST(ScriptProgram, ClickingAShopRowsBuyButtonBuysABox) {
    ScriptedProgram program;
    program.SeedGame({}, 100);
    // The shop is opened first because a click on a control that is not active stops the script.
    // The box costs 20 of the 100 seeded coins, which leaves the 80 checked below.
    auto run = program.Run("click ShopButton\nstate\ncontrols\nclick CatItem[0]/Buy\nstate\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_THAT(run.lines.at(0)["ui"]["open"], Contains("ShopPanel"));
    Json controls = run.lines.at(1)["controls"];
    EXPECT_THAT(controls, Contains("CatItem[0]/Buy"));
    EXPECT_THAT(controls, Contains("CloseShopButton"));
    EXPECT_THAT(controls, Not(Contains("CatItem[1]/Buy"))); // locked row
    Json bought = run.lines.at(2);
    EXPECT_EQ(CatOn(bought, 0), Cat(0, false));
    EXPECT_EQ(bought["records"]["GameData"]["_coin"], 80.0);
    EXPECT_EQ(bought["records"]["ArchivementData"]["buyCatProgress"], 1);
    EXPECT_THAT(bought["sounds"], Contains("BuyItem"));
}

TEST(ScriptProgram, PauseSavesTheRecordsThere) {
    const float produceTime = ShippedValue("catProduceTime").get<float>();
    ScriptedProgram program;
    TestSupport::ScriptSession session(program);
    // Half a second more than the countdown, so that the box has surely dropped when the state is
    // printed.
    session.Send("seconds " + std::to_string(produceTime + 0.5f) + "\nstate\n");
    Json produced = session.Read();
    ASSERT_NE(CatOn(produced, 0), nullptr);
    // The box is on the board but not yet on disk, so finding it in the file later shows that the
    // pause wrote it.
    EXPECT_EQ(program.Saved("GameData")["catDatas"], Json::array());
    session.Send("pause\nstate\n");
    Json paused = session.Read();
    EXPECT_EQ(program.Saved("GameData")["catDatas"], paused["records"]["GameData"]["catDatas"]);
    EXPECT_EQ(paused["records"]["GameData"]["catDatas"].size(), 1u);
    EXPECT_EQ(session.Finish(), 0);
}

// One way to stop the program. The status follows the shell's custom of 128 plus the signal
// number: SIGTERM (15) gives 143 and SIGINT (2) gives 130.
struct StopSignal {
    int signal;
    const char* waiting; // what the program does when the signal comes
    int status;
};

// timeout, a service stop or Ctrl+C used to lose the session.
TEST(ScriptProgram, ASignalQuitsCleanlySavesAndExitsWith128PlusIt) {
    const float produceTime = ShippedValue("catProduceTime").get<float>();
    const StopSignal signals[] = {
        {SIGTERM, "", 128 + SIGTERM},                  // blocked reading the next command
        {SIGINT, "frames 2000000000\n", 128 + SIGINT}, // a run of frames that would take days
    };
    for (const StopSignal& stop : signals) {
        SCOPED_TRACE(stop.signal);
        ScriptedProgram program;
        TestSupport::ScriptSession session(program);
        session.Send("seconds " + std::to_string(produceTime + 0.5f) + "\nstate\n");
        ASSERT_NE(CatOn(session.Read(), 0), nullptr);
        EXPECT_EQ(program.Saved("GameData")["catDatas"], Json::array());
        session.Send(stop.waiting);
        // Gives the program time to take up the command, so that the signal meets it in the middle
        // of the frames, or blocked on its input in the other case.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        session.Signal(stop.signal);
        EXPECT_EQ(session.Finish(), stop.status);
        // Saved on the way out: the box, and any dropped while the frames ran.
        EXPECT_GE(program.Saved("GameData")["catDatas"].size(), 1u);
    }
}

TEST(ScriptProgram, QuitEndsTheScriptAndSavesTheGame) {
    const float produceTime = ShippedValue("catProduceTime").get<float>();
    ScriptedProgram program;
    // The state after quit must print nothing, so the empty list of lines below shows that the
    // script ended at quit.
    auto run = program.Run("seconds " + std::to_string(produceTime + 0.5f) + "\nquit\nstate\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(run.lines.empty());
    EXPECT_EQ(program.Saved("GameData")["catDatas"].size(), 1u);
}

TEST(ScriptProgram, AnUnreadableScriptStopsBeforeAnythingIsSaved) {
    ScriptedProgram program;
    std::vector<std::string> arguments = program.Arguments("/nonexistent/script");
    std::string command;
    // Single quotes keep the shell from splitting paths with spaces; an argument that itself held
    // a single quote would break the command.
    for (const std::string& argument : arguments)
        command += "'" + argument + "' ";
    int wait = std::system((command + "2>/dev/null").c_str());
    EXPECT_EQ(WEXITSTATUS(wait), 2);
    // Nothing at all may be left behind, not even a fresh record, so the script has to be opened
    // before the game first writes to the folder.
    EXPECT_TRUE(std::filesystem::is_empty(program.data()));
}

// A faulty script and the error line it must give; both may use the placeholders that
// WithShippedCounts fills in.
struct BadScript {
    const char* script;
    const char* message;
};

class ScriptErrors : public testing::TestWithParam<BadScript> {};

TEST_P(ScriptErrors, StopTheScriptWithTheLineAndStatusTwoAfterACleanQuit) {
    ScriptedProgram program;
    auto run = program.Run("state\n" + WithShippedCounts(GetParam().script) + "\nstate\n");
    EXPECT_EQ(run.status, 2);
    // The line break at the end makes the message end there, so extra text after it fails the
    // test.
    EXPECT_THAT(run.errors, testing::HasSubstr(WithShippedCounts(GetParam().message) + "\n"));
    EXPECT_EQ(run.lines.size(), 1u); // the state before ran, the one after did not
    // A script error still goes through the normal quit, which saves the game, unlike a script
    // that cannot be opened.
    EXPECT_NE(program.Saved("GameData"), nullptr);
}

// The move to space 99 uses a fixed number, so that case needs a board of fewer than 100 spaces.
// The date is refused because 2023 is not a leap year and its February ends on the 28th.
INSTANTIATE_TEST_SUITE_P(
    ScriptProgram, ScriptErrors,
    testing::Values(
        BadScript{"\n# a comment\njump 3", "script:4: unknown command 'jump'"},
        BadScript{"frames ten",
                  "script:2: frames: bad N 'ten' (a whole number from 0 to 2147483647)"},
        BadScript{"frames", "script:2: frames: expected 'frames N'"},
        BadScript{"press {spaces}",
                  "script:2: press: no space {spaces} (the board has spaces 0 to {last})"},
        BadScript{"drag 0 -1", "script:2: drag: no space -1 (the board has spaces 0 to {last})"},
        BadScript{"move 99", "script:2: move: no space 99 (the board has spaces 0 to {last})"},
        BadScript{"press 0\npress 1",
                  "script:3: press: the pointer is already pressed (release it first)"},
        BadScript{"click Nope", "script:2: click: no control 'Nope'"},
        BadScript{"click CloseShopButton",
                  "script:2: click: control 'CloseShopButton' is not active"},
        BadScript{"click SettingsButton",
                  "script:2: click: control 'SettingsButton' is outside the screen"},
        BadScript{"click Buy", "script:2: click: 'Buy' names {kinds} controls, such as "
                               "'CatItem[0]/Buy' and 'CatItem[1]/Buy'"},
        BadScript{"clock set 2023-02-29 10:00:00",
                  "script:2: clock set: bad date and time '2023-02-29 10:00:00' "
                  "(YYYY-MM-DD HH:MM:SS)"}));

} // namespace
