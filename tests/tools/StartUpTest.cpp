/*
 * Starts the built game as a separate process and checks how start-up ends. A table of damaged
 * assets feeds one parameterised test: a row spoils a fresh set of folders, RunGame runs the
 * program through the shell and collects its exit status, stdout and stderr, and the test expects
 * status 2, one line of complaint and no data folder. The single tests after it cover a script
 * path that is a folder, a good start, and the simulator, which gets a command line of its own.
 */
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/AssetEdit.h"
#include "support/GameFolders.h"

namespace {

using Json = nlohmann::ordered_json;
using TestSupport::GameFolders;

// A status of -1 stands for a run that did not exit normally. It can't be mistaken for a real exit
// code, which is 0 to 255.
struct Outcome {
    int status = -1;
    std::string out, err;
};

// The built game, headless, on a data folder that does not exist yet.
Outcome RunGame(const GameFolders& folders, const std::string& extra) {
    // Both files sit beside the data folder, not in it, so catching the output leaves nothing
    // where the tests look for the game's own files.
    const std::filesystem::path out = folders.data().parent_path() / "stdout.txt";
    const std::filesystem::path err = folders.data().parent_path() / "stderr.txt";
    std::ostringstream command;
    // The paths are quoted for the shell, but extra goes in as it is, so a caller that passes a
    // path in it has to add the quotes.
    command << '"' << PURRMERGE_PROGRAM << "\" --headless " << extra << " --data-dir \""
            << (folders.data() / "new").string() << "\" --assets \"" << folders.assets().string()
            << "\" >\"" << out.string() << "\" 2>\"" << err.string() << '"';
    Outcome run;
    int raw = std::system(command.str().c_str());
    // system() gives a wait status, not an exit code: on Linux an exit with 2 arrives as 512, and
    // WEXITSTATUS turns it back into 2.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = TestSupport::ReadBytes(out);
    run.err = TestSupport::ReadBytes(err);
    return run;
}

void Edit(GameFolders& folders, const char* asset, std::function<void(Json&)> change) {
    TestSupport::EditAsset(folders, asset, change);
}

// Writes the text as it stands, so it can leave half a JSON document, which Edit can't do because
// its change works on a parsed value.
void Replace(GameFolders& folders, const char* asset, const char* text) {
    TestSupport::WriteBytes(folders.assets() / (std::string(asset) + ".json"), text);
}

// The name ends up in the test's name, so it has to be unique in the table and made of letters,
// digits or underscores. The line is compared as a beginning, so a row may stop where the rest of
// the message doesn't matter, as "SampleAds: " does.
struct DamagedAsset {
    const char* name;
    std::function<void(GameFolders&)> damage;
    std::string line; // how the one line begins, after the common start
};

const DamagedAsset damagedAssets[] = {
    {"CipherMissing",
     [](GameFolders& f) { std::filesystem::remove(f.assets() / "CipherSettings.json"); },
     "Asset \"CipherSettings\" not found"},
    // A blank game that saves nothing all session.
    {"CipherShortVector",
     [](GameFolders& f) { Edit(f, "CipherSettings", [](Json& j) { j["viKey"] = "short"; }); },
     "CipherSettings.viKey has 5 bytes; the vector must be exactly 16, so no record could be "
     "read or saved"},
    {"DeviceNotJson", [](GameFolders& f) { Replace(f, "Device", "{\"logType\": "); },
     "Asset \"Device\" is not valid JSON"},
    {"DeviceUnknownFlags",
     [](GameFolders& f) { Edit(f, "Device", [](Json& j) { j["saveEvent"] = 6; }); },
     "Device.saveEvent = 6 has flags other than OnPause (1)"},
    {"DeviceFileTypeLeavesTheFolder",
     [](GameFolders& f) { Edit(f, "Device", [](Json& j) { j["fileType"] = "/../../x"; }); },
     "Device.fileType = \"/../../x\" would put the records outside the data folder"},
    {"AudioMissingSound",
     [](GameFolders& f) {
         // Indexes count from 0, in the edit and in the expected message alike. On a value that
         // can be changed, operator[] adds what is missing instead of failing, so a mistyped key
         // here would leave the shipped entry undamaged.
         Edit(f, "Audio", [](Json& j) { j["audioList"][2]["clip"] = "levelup_lost"; });
     },
     "Audio.audioList[2].clip = \"levelup_lost\" names no sound in audio/ (.ogg or .wav)"},
    {"AudioUnknownKey",
     [](GameFolders& f) { Edit(f, "Audio", [](Json& j) { j["audioList"][0]["key"] = "Bell"; }); },
     "Audio.audioList[0].key = \"Bell\" is no sound of the game, so it would never play"},
    // A billion copies take tens of gigabytes before the first frame.
    {"PoolHuge",
     [](GameFolders& f) {
         // Fits a 32-bit int, whose maximum is 2147483647, so the number can be read and it is the
         // range check that has to refuse it.
         Edit(f, "Pool", [](Json& j) { j["initData"][0]["poolAmount"] = 1000000000; });
     },
     "Pool.initData[0].poolAmount = 1000000000 is outside 0..1000"},
    {"PoolPastInt",
     [](GameFolders& f) {
         // This is 2^32 + 1. Cut to 32 bits it would become 1, which lies inside 0..1000, so it
         // has to be refused before it is narrowed.
         Edit(f, "Pool", [](Json& j) { j["initData"][0]["poolAmount"] = 4294967297LL; });
     },
     "Asset \"Pool\" is damaged: poolAmount 4294967297 is not a 32-bit whole number"},
    {"PoolUnknownTemplate",
     [](GameFolders& f) {
         Edit(f, "Pool", [](Json& j) { j["initData"][1]["source"] = "Sparkle"; });
     },
     "Pool.initData[1].source = \"Sparkle\" names no template"},
    {"AdMobWrongType",
     [](GameFolders& f) { Edit(f, "AdMob", [](Json& j) { j["bannerTop"] = 5; }); },
     "Asset \"AdMob\" is damaged"},
    {"MonetizationMissing",
     [](GameFolders& f) { std::filesystem::remove(f.assets() / "Monetization.json"); },
     "Asset \"Monetization\" not found"},
    {"VideoAdsNotJson", [](GameFolders& f) { Replace(f, "VideoAds", "[1, 2"); },
     "Asset \"VideoAds\" is not valid JSON"},
    {"MissingPicture",
     [](GameFolders& f) {
         Edit(f, "GameConfig", [](Json& j) { j["catData"]["cats"][3]["render"] = "cats/lost"; });
     },
     "GameConfig.catData.cats[3].render = \"cats/lost\" names no picture in art/ (.svg or .png)"},
    // The code draws the panels by name; no configuration field names them.
    {"MissingPictureTheCodeDraws",
     [](GameFolders& f) {
         const std::filesystem::path art = f.assets() / "art";
         // In the test's folders art is a link to the shipped pictures. Its target has to be read
         // before the link is removed, and the pictures copied before one is deleted, since
         // deleting through the link would take the file out of the shipped art.
         const std::filesystem::path shipped = std::filesystem::read_symlink(art);
         std::filesystem::remove(art);
         std::filesystem::copy(shipped, art, std::filesystem::copy_options::recursive);
         std::filesystem::remove(art / "ui" / "panel.svg");
     },
     "art: \"ui/panel\" is missing (.svg or .png), and the game draws it"},
    {"ACatThatCostsCoinsToKeep",
     [](GameFolders& f) {
         Edit(f, "GameConfig", [](Json& j) { j["catData"]["cats"][3]["coin"] = -1; });
     },
     "GameConfig.catData.cats[3].coin = -1 is outside 0..1e+15"},
    {"APriceBeyondAnyIncome",
     [](GameFolders& f) {
         // Still a finite double, as the largest is about 1.8e308, so a test for infinity alone
         // would let it through.
         Edit(f, "GameConfig", [](Json& j) { j["catData"]["cats"][2]["cost"] = 1e308; });
     },
     "GameConfig.catData.cats[2].cost = 1e+308 is outside 0..1e+15"},
    {"ASpaceFarOffTheBoard",
     [](GameFolders& f) {
         Edit(f, "GameConfig",
              [](Json& j) { j["mapData"]["mapObjects"][0]["position"][0] = 1e308; });
     },
     "GameConfig.mapData.mapObjects[0].position[0] = 1e+308 is outside -100..100"},
    {"AnAchievementThatTakesCoins",
     [](GameFolders& f) {
         Edit(f, "GameConfig",
              [](Json& j) { j["archivementData"]["buyCat"]["archivements"][0]["reward"] = -1; });
     },
     "GameConfig.archivementData.buyCat.archivements[0].reward = -1 is outside 0..1e+15"},
    {"SampleAdsMissing",
     [](GameFolders& f) { std::filesystem::remove(f.assets() / "SampleAds.json"); },
     "Asset \"SampleAds\" not found"},
    {"SampleAdsFillRateAboveOne",
     [](GameFolders& f) { Edit(f, "SampleAds", [](Json& j) { j["fillRate"] = 2; }); },
     "SampleAds: "},
    {"SampleAdsNotJson", [](GameFolders& f) { Replace(f, "SampleAds", "{\"fillRate\": "); },
     "Asset \"SampleAds\" is not valid JSON"},
    {"NestedWithoutEnd",
     [](GameFolders& f) {
         // The brackets balance, so it is the depth of 100000 levels that has to be refused; a
         // reader that calls itself for each level could run out of stack. The temporary string
         // lives until Replace returns, which keeps c_str() valid.
         Replace(f, "Device",
                 ("{\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}").c_str());
     },
     "Asset \"Device\" is not valid JSON"},
    {"NoCats",
     [](GameFolders& f) {
         // An empty array keeps the expected type, so this reaches the check for emptiness rather
         // than one for a wrong type.
         Edit(f, "GameConfig", [](Json& j) { j["catData"]["cats"] = Json::array(); });
     },
     "catData.cats is empty"},
};

class DamagedAssetStart : public testing::TestWithParam<DamagedAsset> {};

TEST_P(DamagedAssetStart, ExitsWithOneLineBeforeTheDataFolderIsMade) {
    GameFolders folders;
    GetParam().damage(folders);
    Outcome run = RunGame(folders, "--frames 10");
    EXPECT_EQ(run.status, 2);
    const std::string start = "purrmerge: cannot start, bad game asset: " + GetParam().line;
    // Compares the beginning instead of searching, so nothing may be printed ahead of the message.
    // substr simply returns less when err is shorter than start.
    EXPECT_EQ(run.err.substr(0, start.size()), start) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.out, "");
    // RunGame names this folder but doesn't create it, so its absence shows that the game stopped
    // before making it.
    EXPECT_FALSE(std::filesystem::exists(folders.data() / "new"));
}

INSTANTIATE_TEST_SUITE_P(Shipped, DamagedAssetStart, testing::ValuesIn(damagedAssets),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StartUp, AFolderGivenAsTheScriptStopsBeforeAnythingIsWritten) {
    GameFolders folders;
    Outcome run = RunGame(folders, "--script \"" + folders.assets().string() + "\"");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "purrmerge: cannot read the script " + folders.assets().string() +
                           ": it is a folder\n");
    EXPECT_FALSE(std::filesystem::exists(folders.data() / "new"));
}

TEST(StartUp, TheShippedAssetsStartAndTheDataFolderIsMade) {
    GameFolders folders;
    Outcome run = RunGame(folders, "--frames 2");
    EXPECT_EQ(run.status, 0) << run.err;
    // This lies in the same folder that refused starts must leave absent, so it shows that a good
    // start does create it there.
    EXPECT_TRUE(std::filesystem::exists(folders.data() / "new" / "(GameData).ea"));
}

// The simulator plays many games from the same assets; a bad one is said once, up front.
TEST(StartUp, TheSimulatorRefusesABadAssetAsEveryStartDoes) {
    GameFolders folders;
    Edit(folders, "GameConfig", [](Json& j) { j["catData"]["cats"] = Json::array(); });
    const std::filesystem::path err = folders.data().parent_path() / "stderr.txt";
    // RunGame can't serve here, as it puts --headless and --data-dir into the command.
    std::ostringstream command;
    command << '"' << PURRMERGE_PROGRAM << "\" simulate --hours 1 --runs 1 --assets \""
            << folders.assets().string() << "\" >/dev/null 2>\"" << err.string() << '"';
    int raw = std::system(command.str().c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 2);
    // Compares all of stderr, so a second copy of the message or any further line fails the test.
    EXPECT_EQ(TestSupport::ReadBytes(err),
              "purrmerge: cannot start, bad game asset: catData.cats is empty\n");
}

} // namespace
