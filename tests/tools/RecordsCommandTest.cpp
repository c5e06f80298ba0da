#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "foundation/DataFolderLock.h"
#include "foundation/PlayerPrefs.h"
#include "foundation/RecordCodec.h"
#include "platform/headless/HeadlessDriver.h"
#include "state/AchievementData.h"
#include "state/DoubleSpeedRecord.h"
#include "state/GameData.h"
#include "state/OfflineData.h"
#include "support/GameFolders.h"
#include "tools/RecordsCommand.h"

namespace {

using TestSupport::ReadBytes;
using TestSupport::WriteBytes;

const char* kRecords[] = {"GameData", "ArchivementData", "OfflineData", "Data", "PlayerPrefs"};

struct Outcome {
    int status = -1;
    std::string out, err;
};

// A played game's five records, each holding something other than its new-game values.
class RecordsCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::HeadlessDriver driver;
        driver.Start([] {});
        GameData& game = GameData::instance();
        game.SetCoin(1234.5);
        game.level = 3;
        game.catDatas = {{0, 4, true, false}, {5, 2, false, true}};
        AchievementData::instance().fuseCatLevel = 2;
        OfflineData::instance().lastOfflineTime = {2026, 12, 24, 10, 30, 5};
        DoubleSpeedRecord::instance().endTime = {2026, 12, 24, 11, 0, 0};
        Wenlo::PlayerPrefs::SetFloat("volume", 0.3f);
        Wenlo::PlayerPrefs::SetString("name", "Mittens \"the\" Great");
        driver.Quit();
    }

    Outcome Run(std::vector<std::string> args) {
        std::ostringstream out, err;
        Outcome outcome;
        outcome.status = RunRecordsCommand(args, nullptr, folders.assets(), out, err);
        outcome.out = out.str();
        outcome.err = err.str();
        return outcome;
    }
    std::vector<std::string> With(std::vector<std::string> args) {
        args.insert(args.end(),
                    {"--data-dir", folders.data().string(), "--assets", folders.assets().string()});
        return args;
    }
    std::string Bytes(const char* record) { return ReadBytes(folders.record(record)); }

    TestSupport::GameFolders folders;
};

TEST_F(RecordsCommandTest, ShowPrintsEveryRecordDecipheredAndJsonPrintsOneObjectOfThemAll) {
    Outcome shown = Run(With({"show"}));
    ASSERT_EQ(shown.status, 0) << shown.err;
    for (const char* record : kRecords)
        EXPECT_NE(shown.out.find("(" + std::string(record) + ").ea\n{"), std::string::npos)
            << record;
    EXPECT_NE(shown.out.find("\"_coin\": 1234.5"), std::string::npos);

    Outcome json = Run(With({"show", "--json"}));
    ASSERT_EQ(json.status, 0) << json.err;
    auto all = nlohmann::json::parse(json.out);
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all["GameData"]["catDatas"][1]["isSupriseBox"], true);
    EXPECT_EQ(all["Data"]["endTime"]["Hour"], 11);

    Outcome one = Run(With({"show", "OfflineData"}));
    EXPECT_EQ(one.out.rfind("(OfflineData).ea\n", 0), 0u) << one.out;
    EXPECT_EQ(one.out.find("GameData"), std::string::npos);
}

TEST_F(RecordsCommandTest, ExportThenImportGivesEveryFileBackByteForByte) {
    std::map<std::string, std::string> before;
    for (const char* record : kRecords)
        before[record] = Bytes(record);
    const auto exported = folders.data().parent_path() / "exported";
    ASSERT_EQ(Run(With({"export", exported.string()})).status, 0);
    for (const char* record : kRecords) {
        const auto file = exported / (std::string(record) + ".json");
        Outcome imported = Run(With({"import", file.string()}));
        ASSERT_EQ(imported.status, 0) << imported.err;
        EXPECT_EQ(Bytes(record), before[record]) << record;
        EXPECT_EQ(ReadBytes(folders.record(record).string() + ".bak"), before[record]) << record;
    }
}

TEST_F(RecordsCommandTest, ImportTakesTheRecordNamedByTheFlagOverTheFileName) {
    const auto file = folders.data().parent_path() / "anything.json";
    WriteBytes(file, R"({"level": 9})");
    Outcome imported = Run(With({"import", file.string(), "--record", "GameData"}));
    ASSERT_EQ(imported.status, 0) << imported.err;
    Outcome json = Run(With({"show", "GameData", "--json"}));
    EXPECT_EQ(nlohmann::json::parse(json.out)["GameData"]["level"], 9);
    EXPECT_EQ(nlohmann::json::parse(json.out)["GameData"]["_coin"], 0.0)
        << "a field left out takes its new-game value";
}

TEST_F(RecordsCommandTest, ImportWarnsOfWhatLoadingWillChangeAndStillImports) {
    const auto game = folders.data().parent_path() / "GameData.json";
    WriteBytes(game, R"({"unlockedCat": 999})");
    Outcome imported = Run(With({"import", game.string()}));
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_NE(imported.err.find(game.string() + ": warning: field \"unlockedCat\" is 999"),
              std::string::npos)
        << imported.err;

    const auto achievements = folders.data().parent_path() / "ArchivementData.json";
    WriteBytes(achievements, R"({"fuseCatLevel": -1})");
    imported = Run(With({"import", achievements.string()}));
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_NE(imported.err.find("field \"fuseCatLevel\" is -1, below the first level; it "
                                "becomes 0 when the game loads it"),
              std::string::npos)
        << imported.err;

    const auto fine = folders.data().parent_path() / "OfflineData.json";
    WriteBytes(fine, R"({"lastOfflineTime": {"Year": 2026, "Month": 1, "Day": 2, "Hour": 3,
                         "Minute": 4, "Second": 5}})");
    imported = Run(With({"import", fine.string()}));
    EXPECT_EQ(imported.err, "") << "nothing to change, nothing said";
}

TEST_F(RecordsCommandTest, ImportWaitsForNoGameToRunOnTheFolder) {
    const auto file = folders.data().parent_path() / "GameData.json";
    WriteBytes(file, R"({"level": 9})");
    const std::string before = Bytes("GameData");
    const std::string backup = folders.record("GameData").string() + ".bak";
    // The lock exactly as a starting game takes it, on the data folder it plays in.
    auto running = Wenlo::DataFolderLock::TakeForGame();
    ASSERT_TRUE(running && running->held());
    Outcome refused = Run(With({"import", file.string()}));
    EXPECT_EQ(refused.status, 1) << "as a second game on the folder";
    EXPECT_EQ(refused.err.rfind("purrmerge: another copy of the game is running", 0), 0u)
        << refused.err;
    EXPECT_EQ(refused.err.find('\n'), refused.err.size() - 1) << "one line";
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(Bytes("GameData"), before);
    EXPECT_FALSE(std::filesystem::exists(backup)) << "nothing written, not even the copy";
    running.reset();
    EXPECT_EQ(Run(With({"import", file.string()})).status, 0);
    EXPECT_TRUE(std::filesystem::exists(backup));
}

struct Refused {
    const char* file;
    const char* json;
    const char* says;
};

TEST_F(RecordsCommandTest, ImportRefusesWhatTheRecordCannotHoldAndWritesNothing) {
    const Refused cases[] = {
        {"GameData.json", R"({"_coin": "lots"})", "_coin: expected a number"},
        {"GameData.json", R"({"enableMusic": 1})", "enableMusic: expected true or false"},
        {"GameData.json", R"({"level": 4294967303})", "level: outside the 32-bit range"},
        {"GameData.json", R"({"catDatas": [{"mapId": 1, "kind": 2}]})",
         "catDatas[0].kind: unknown field"},
        {"GameData.json", R"({"futureField": true})", "futureField: unknown field"},
        {"GameData.json", R"([1, 2])", "expected an object"},
        {"GameData.json", R"({"level": )", "is not JSON"},
        {"PlayerPrefs.json", R"({"Float": {"Keys": ["a"], "Values": ["x"]}})",
         "Float.Values[0]: expected a number"},
        {"Cats.json", R"({})", "unknown record 'Cats'"},
        {"GameData.json", R"({})", "holds none of the fields of GameData"},
        {"GameData.json", R"({"buyCatLevel": 2, "fuseCatLevel": 1})", "unknown field"},
        {"OfflineData.json", R"({"_coin": 5.0})", "unknown field"},
    };
    const std::string game = Bytes("GameData"), prefs = Bytes("PlayerPrefs");
    for (const Refused& c : cases) {
        const auto file = folders.data().parent_path() / c.file;
        WriteBytes(file, c.json);
        Outcome imported = Run(With({"import", file.string()}));
        EXPECT_EQ(imported.status, 2) << c.json;
        EXPECT_NE(imported.err.find(c.says), std::string::npos) << imported.err;
        EXPECT_EQ(Bytes("GameData"), game) << c.json;
        EXPECT_EQ(Bytes("PlayerPrefs"), prefs) << c.json;
        EXPECT_FALSE(std::filesystem::exists(folders.record("GameData").string() + ".bak"));
    }
}

// A start's fits beyond the clamps are said too: a cat off the board, fields left out.
TEST_F(RecordsCommandTest, ImportWarnsOfCatsOffTheBoardAndMissingFields) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"catDatas": [{"mapId": 99, "catId": 0, "isUnboxed": true, "isSupriseBox": false}]})",
         "field \"catDatas[0].mapId\" is 99"},
        {R"({"level": 4})", "field \"unlockedSpace\" is missing"},
    };
    for (const auto& [json, warning] : cases) {
        SCOPED_TRACE(json);
        const auto file = folders.data().parent_path() / "GameData.json";
        WriteBytes(file, json);
        Outcome imported = Run(With({"import", file.string()}));
        EXPECT_EQ(imported.status, 0) << imported.err;
        EXPECT_NE(imported.err.find(file.string() + ": warning: " + warning), std::string::npos)
            << imported.err;
    }
}

// Input no start could read, or that would hang or flood a reader, is refused in one short line.
TEST_F(RecordsCommandTest, ImportRefusesUnboundedInputInOneShortLine) {
    const auto folder = folders.data().parent_path();
    struct Case {
        const char* name;
        std::function<std::filesystem::path()> make;
        const char* says;
    };
    const Case cases[] = {
        {"levels nested 100000 deep",
         [&] {
             WriteBytes(folder / "GameData.json",
                        R"({"level":)" + std::string(100000, '[') + std::string(100000, ']') + "}");
             return folder / "GameData.json";
         },
         "nest more than"},
        {"a file larger than any record",
         [&] {
             WriteBytes(folder / "GameData.json",
                        R"({"level":1,"x":")" + std::string(9u << 20, 'a') + "\"}");
             return folder / "GameData.json";
         },
         "more than a saved record can have"},
        {"a FIFO",
         [&] {
             std::filesystem::remove(folder / "GameData.json");
             EXPECT_EQ(mkfifo((folder / "GameData.json").c_str(), 0600), 0);
             return folder / "GameData.json";
         },
         "not a regular file"},
    };
    const std::string game = Bytes("GameData");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome imported = Run(With({"import", c.make().string()}));
        EXPECT_EQ(imported.status, 2);
        EXPECT_NE(imported.err.find(c.says), std::string::npos) << imported.err.substr(0, 300);
        EXPECT_EQ(std::count(imported.err.begin(), imported.err.end(), '\n'), 1);
        EXPECT_LT(imported.err.size(), 400u);
        EXPECT_EQ(Bytes("GameData"), game);
    }
    std::filesystem::remove(folder / "GameData.json");
}

TEST_F(RecordsCommandTest, AFolderThatIsNotThereIsAnError) {
    for (const char* verb : {"show", "export"}) {
        std::vector<std::string> args = {verb};
        if (std::string(verb) == "export") args.push_back((folders.data() / "out").string());
        args.insert(args.end(), {"--data-dir", "/nonexistent/purrmerge", "--assets",
                                 folders.assets().string()});
        Outcome outcome = Run(args);
        EXPECT_EQ(outcome.status, 2) << verb;
        EXPECT_EQ(outcome.err, "purrmerge: no data folder /nonexistent/purrmerge\n");
    }
}

TEST_F(RecordsCommandTest, ADamagedRecordIsNamedAndExportWritesNothing) {
    WriteBytes(folders.record("OfflineData"), "not a record at all");
    Outcome shown = Run(With({"show"}));
    EXPECT_EQ(shown.status, 2);
    EXPECT_NE(shown.err.find("(OfflineData).ea is damaged"), std::string::npos) << shown.err;
    const auto exported = folders.data().parent_path() / "exported";
    EXPECT_EQ(Run(With({"export", exported.string()})).status, 2);
    EXPECT_FALSE(std::filesystem::exists(exported));
}

TEST_F(RecordsCommandTest, BadCommandLinesExitTwoWithOneLine) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"peek"},
        {"show", "--record", "GameData"},
        {"export"},
        {"import", "a.json", "b.json"},
        {"show", "--frames", "3"},
        {"show", "GameData", "Data"},
    };
    for (const auto& args : cases) {
        Outcome outcome = Run(With(args));
        EXPECT_EQ(outcome.status, 2) << ::testing::PrintToString(args);
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    }
}

} // namespace
