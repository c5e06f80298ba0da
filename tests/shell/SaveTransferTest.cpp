/*
 * Plays whole rounds of exporting, importing and restoring a game by pressing the shell's
 * controls, and reads the outcome from the clipboard, the toast, the record files and the backup
 * folder. Each test begins with a running game whose settings were opened from the menu. An
 * import, a chosen backup and a dropped or chosen file all lead to the same ReplaceGamePanel, and
 * the game in the folder changes only once ReplaceGameButton is pressed there. The replaced game
 * becomes a backup, so the tests count backups as well as comparing records.
 */
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/Scene.h"
#include "shell/SaveTransfer.h"
#include "shell/ScreenControls.h"
#include "shell/Toast.h"
#include "state/Backups.h"
#include "state/GameData.h"
#include "state/RecordKinds.h"
#include "state/SaveFolder.h"
#include "support/GameHarness.h"

namespace {

using Json = nlohmann::ordered_json;
using TestSupport::ReadBytes;

// Another player's game: level 8, 5 kinds, two cats, 777 coins.
SaveSet OtherGame() {
    SaveSet set;
    set.savedAt = "2026-12-20 18:30:00";
    // Every record kind gets an entry, built from an empty object, so the set is complete before
    // the fields of GameData are overwritten below.
    for (const RecordKind& kind : RecordKinds())
        set.records[std::string(kind.name)] = kind.reread(Json::object());
    Json& game = set.records["GameData"];
    // Level and kinds are stored counting from zero and told counting from one: the 7 here reads
    // "level 8" on the panels, and the 4 below reads "5 kinds".
    game["level"] = 7;
    game["unlockedCat"] = 4;
    game["_coin"] = 777.0;
    game["catDatas"] =
        Json::array({{{"mapId", 0}, {"catId", 4}, {"isUnboxed", true}, {"isSupriseBox", false}},
                     {{"mapId", 3}, {"catId", 2}, {"isUnboxed", false}, {"isSupriseBox", false}}});
    return set;
}

class SaveTransferTest : public ::testing::Test {
  protected:
    // The two cats are seeded before the start, while the 55 coins are set in the running game and
    // saved by no step here. The export and import tests rely on that to tell the game as it runs
    // from the game on disk.
    void SetUp() override {
        game.Seed({{0, 2, true, false}, {1, 1, true, false}});
        game.Start();
        GameData::instance().SetCoin(55);
        ASSERT_TRUE(game.ClickInMenu("SettingsButton"));
    }
    // A panel that isn't found counts as closed, the same as one that is switched off.
    bool Open(const char* panel) {
        Engine::GameObject* found = Engine::Scene::active().Find(panel);
        return found && found->activeSelf();
    }
    // Clicks a control named by a script's path ("Backup[0]").
    bool ClickPath(std::string_view path) {
        // False means that the path gave no control or that the control has no point to click.
        // True means only that a press and a release were sent to that point; what came of them is
        // for the test to check.
        ScreenControls::Found found = ScreenControls::Find(game.driver().scene(), path);
        if (!found.control) return false;
        std::optional<glm::vec2> point = ScreenControls::ClickPoint(*found.control);
        if (!point) return false;
        game.driver().PressScreen(*point);
        game.driver().ReleaseScreen(*point);
        return true;
    }
    std::string Told() { return Toast::instance->message->text(); }
    // A reference into the headless backend, so that a test can read what the game copied and also
    // assign what the player would have copied elsewhere.
    std::string& Clipboard() { return game.driver().backend().clipboard; }
    // Takes a snapshot of the bytes of every record file, keyed by record name. Two equal
    // snapshots show that no record changed on disk between them.
    std::map<std::string, std::string> Files() {
        std::map<std::string, std::string> files;
        for (const RecordKind& kind : RecordKinds())
            files[std::string(kind.name)] = ReadBytes(game.folders().record(kind.name));
        return files;
    }

    TestSupport::GameHarness game;
};

TEST_F(SaveTransferTest, ExportPutsTheRunningGameOnTheClipboardAndInExports) {
    ASSERT_TRUE(game.Click("ExportButton"));
    SaveCodeRead read = ReadSaveCode(Clipboard());
    ASSERT_TRUE(read.set) << read.error;
    EXPECT_EQ(read.set->records["GameData"]["_coin"], 55.0) << "the game as it runs, not as saved";
    EXPECT_EQ(read.set->records["GameData"]["catDatas"].size(), 2u);
    const auto exports = game.folders().data() / "exports";
    // The empty braces make the end iterator, so this counts the folder's entries. With exactly
    // one file there, the first entry on the next line must be the export.
    ASSERT_EQ(std::distance(std::filesystem::directory_iterator(exports), {}), 1);
    const auto file = std::filesystem::directory_iterator(exports)->path();
    // The file ends with a newline that the clipboard text lacks, so a code read from a file has
    // to be accepted with it.
    EXPECT_EQ(ReadBytes(file), Clipboard() + "\n");
    EXPECT_NE(Told().find(file.string()), std::string::npos) << Told();
}

TEST_F(SaveTransferTest, ImportAsksThenKeepsTheGameAsABackupAndPutsTheCodeInPlace) {
    const SaveSet other = OtherGame();
    Clipboard() = WriteSaveCode(other);
    ASSERT_TRUE(game.Click("ImportButton"));
    ASSERT_TRUE(Open("ReplaceGamePanel"));
    auto* transfer = SaveTransfer::instance.get();
    EXPECT_EQ(transfer->incomingText->text(),
              "level 8, 5 kinds, 777 coins, saved 2026-12-20 18:30:00");
    // rfind with position 0 matches only at the very start of the text. The time after "saved" is
    // left out, as this test doesn't fix it.
    EXPECT_EQ(transfer->currentText->text().rfind("level 1, 1 kind, 55 coins, saved ", 0), 0u)
        << transfer->currentText->text();
    EXPECT_TRUE(ListBackups().empty()) << "nothing happens before the player says so";

    ASSERT_TRUE(game.Click("ReplaceGameButton"));
    EXPECT_TRUE(Engine::Application::restartRequested());
    // The old game keeps running for two frames after the restart is asked for, and the folder
    // must still hold the new one.
    game.driver().Frames(2);
    SaveSetRead now = ReadFolderSet();
    ASSERT_TRUE(now.set) << now.error;
    // The records keep the order of their fields, so equal dumps mean the same fields in the same
    // order with the same values.
    EXPECT_EQ(now.set->records.dump(), other.records.dump());
    ASSERT_EQ(ListBackups().size(), 1u);
    SaveCodeRead kept = ReadBackup(ListBackups().front());
    ASSERT_TRUE(kept.set);
    EXPECT_EQ(kept.set->records["GameData"]["_coin"], 55.0);
    const auto files = Files();
    // Quitting normally saves every opened record. Here that would put the 55 coins back over the
    // imported 777, so the files are compared before and after.
    game.driver().Quit();
    EXPECT_EQ(Files(), files) << "the game that quits saves nothing over the new one";
}

TEST_F(SaveTransferTest, CancelAndARefusedCodeChangeNothing) {
    const auto files = Files();
    Clipboard() = WriteSaveCode(OtherGame());
    ASSERT_TRUE(game.Click("ImportButton"));
    ASSERT_TRUE(game.Click("CancelReplaceButton"));
    EXPECT_FALSE(Open("ReplaceGamePanel"));
    // One text has the right start but no valid content, one is empty and one lacks the start.
    // "hello" has to come last, because the exact message checked after the loop is the one it
    // leaves.
    for (const char* code : {"PM1-AAAA", "", "hello"}) {
        Clipboard() = code;
        ASSERT_TRUE(game.Click("ImportButton"));
        EXPECT_FALSE(Open("ReplaceGamePanel")) << code;
        EXPECT_FALSE(Told().empty()) << code;
    }
    EXPECT_EQ(Told(), "The clipboard's save code is refused: it is not a Purrmerge save code (it "
                      "does not start with PM1-)");
    EXPECT_FALSE(Engine::Application::restartRequested());
    EXPECT_EQ(Files(), files);
    EXPECT_FALSE(std::filesystem::exists(BackupFolder()));
}

TEST_F(SaveTransferTest, RestoreListsTheBackupsAndPutsTheChosenOneBack) {
    // A false result means that the backup was kept without an error.
    ASSERT_FALSE(KeepBackup(OtherGame(), true));
    ASSERT_TRUE(game.Click("RestoreButton"));
    ASSERT_TRUE(Open("RestorePanel"));
    auto* transfer = SaveTransfer::instance.get();
    EXPECT_TRUE(transfer->rows[0]->activeSelf());
    EXPECT_FALSE(transfer->rows[1]->activeSelf());
    EXPECT_EQ(transfer->rowTexts[0]->text(),
              "level 8, 5 kinds, 777 coins, saved 2026-12-20 18:30:00");
    ASSERT_TRUE(ClickPath("Backup[0]"));
    ASSERT_TRUE(Open("ReplaceGamePanel"));
    ASSERT_TRUE(game.Click("ReplaceGameButton"));
    EXPECT_EQ(ReadFolderSet().set->records["GameData"]["level"], 7);
    // Restoring doesn't use up the chosen backup: that one and the game just replaced make two.
    EXPECT_EQ(ListBackups().size(), 2u) << "the game it replaced is a backup too";
}

TEST_F(SaveTransferTest, AFileDroppedOnTheWindowIsOfferedAsACode) {
    const auto file = game.folders().data().parent_path() / "from-phone.purrsave";
    TestSupport::WriteBytes(file, WriteSaveCode(OtherGame()) + "\n");
    Engine::Application::FileDropped(file);
    game.driver().Frames(1);
    EXPECT_TRUE(Open("ReplaceGamePanel"));
    // The same path now holds other bytes, so the second drop must read the file anew. The panel
    // is cancelled first, or it would still be open from the first drop.
    TestSupport::WriteBytes(file, "not a code");
    ASSERT_TRUE(game.Click("CancelReplaceButton"));
    Engine::Application::FileDropped(file);
    game.driver().Frames(1);
    EXPECT_FALSE(Open("ReplaceGamePanel"));
    EXPECT_NE(Told().find("from-phone.purrsave: the save code is refused"), std::string::npos)
        << Told();
}

// Where files go to the player as downloads and a file chooser stands in for a drop (a
// browser's page): the export says it was downloaded, an empty clipboard opens the chooser, and
// a clipboard that refused the code after the export is told with where the code is instead.
TEST_F(SaveTransferTest, InAPageExportDownloadsAndImportChoosesAFile) {
    Engine::HeadlessBackend& page = game.driver().backend();
    page.capturesDownloaded = true;
    page.fileChooser = true;
    ASSERT_TRUE(game.Click("ExportButton"));
    ASSERT_EQ(page.handedOver.size(), 1u);
    const std::string name = page.handedOver[0].filename().string();
    EXPECT_EQ(Told(), "The save code is on the clipboard and downloaded as " + name);
    // Stands in for a page that refuses the clipboard only after the export has reported success,
    // so the second message has to replace the first.
    Engine::Application::onClipboardRefused.Invoke();
    EXPECT_EQ(Told(), "The clipboard took no save code; it is downloaded as " + name);

    Clipboard().clear();
    ASSERT_TRUE(game.Click("ImportButton"));
    EXPECT_EQ(page.filesAsked, 1);
    EXPECT_FALSE(Open("ReplaceGamePanel"));
    EXPECT_EQ(Told(), "The clipboard holds no save code: choose its .purrsave file");
    Engine::Application::FileDropped(page.handedOver[0]);
    game.driver().Frames(1);
    EXPECT_TRUE(Open("ReplaceGamePanel")) << "the chosen file, as a dropped one";

    // The panel from the chosen file is still open and must be cancelled before importing again.
    // The count of 1 comes from the empty clipboard above, and "hello" must not raise it.
    Clipboard() = "hello";
    ASSERT_TRUE(game.Click("CancelReplaceButton"));
    ASSERT_TRUE(game.Click("ImportButton"));
    EXPECT_EQ(page.filesAsked, 1) << "a text that is no code is told, not passed over";
}

} // namespace
