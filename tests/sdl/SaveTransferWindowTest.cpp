/*
 * Moves saved games in and out through the window: by a code on the clipboard, by a file dropped
 * on the window and by a kept backup. Each way in must end at the panel that asks before the
 * current game is replaced. Records and backups are prepared before Start, and the tests then work
 * through the settings menu with clicks.
 */
#include "GameWindow.h"
#include "platform/Application.h"
#include "platform/Scene.h"
#include "state/Backups.h"
#include "state/GameData.h"
#include "state/RecordKinds.h"
#include "state/SaveCode.h"
#include "support/GameFolders.h"

namespace SdlTests {
namespace {

class SaveTransferWindowTest : public GameWindow {
  protected:
    // A panel that is not found counts as closed. Only its own active flag is read, not that of
    // its parents.
    bool Open(const char* panel) {
        Engine::GameObject* found = Engine::Scene::active().Find(panel);
        return found && found->activeSelf();
    }
    // A failed ASSERT leaves only this helper; the calling test carries on.
    void OpenSettings() {
        ASSERT_TRUE(Click("MenuButton"));
        Frames(25);
        ASSERT_TRUE(Click("SettingsButton"));
        Frames(3);
    }
};

TEST_F(SaveTransferWindowTest, ExportGoesThroughTheDesktopClipboardAndImportReadsItBack) {
    GameData::instance().catDatas = {{0, 3, true, false}, {1, 2, true, false}};
    GameData::instance().unlockedCat = 3;
    GameData::instance().SetCoin(4321);
    Start();
    Frames(5);
    OpenSettings();
    Capture("settings-save-codes.png");
    ASSERT_TRUE(Click("ExportButton"));
    char* clipboard = SDL_GetClipboardText();
    ASSERT_NE(clipboard, nullptr);
    const std::string code = clipboard;
    // SDL hands over ownership of the text, so it is freed here, after the copy into code.
    SDL_free(clipboard);
    SaveCodeRead read = ReadSaveCode(code);
    ASSERT_TRUE(read.set) << read.error << ": " << code.substr(0, 40);
    EXPECT_EQ(read.set->records["GameData"]["_coin"], 4321.0);

    ASSERT_TRUE(Click("ImportButton"));
    Frames(3);
    ASSERT_TRUE(Open("ReplaceGamePanel"));
    Capture("import-asks.png");
    ASSERT_TRUE(Click("CancelReplaceButton"));
    Frames(2);
    EXPECT_FALSE(Open("ReplaceGamePanel"));
}

TEST_F(SaveTransferWindowTest, AFileDroppedOnTheWindowAndTheBackupsAreOffered) {
    SaveSet other;
    other.savedAt = "2026-12-20 18:30:00";
    // Rereading an empty object gives each kind a record to start from, so the set is complete and
    // only the three values below are set by hand.
    for (const RecordKind& kind : RecordKinds())
        other.records[std::string(kind.name)] = kind.reread(nlohmann::ordered_json::object());
    other.records["GameData"]["level"] = 11;
    other.records["GameData"]["unlockedCat"] = 9;
    other.records["GameData"]["_coin"] = 98765.0;
    // Kept before Start, so that the restore panel has a Backup[0] to list.
    ASSERT_FALSE(KeepBackup(other, true));
    const std::filesystem::path file = scratch->path() / "from-the-page.purrsave";
    TestSupport::WriteBytes(file, WriteSaveCode(other) + "\n");
    Start();
    Frames(5);

    SDL_Event drop{};
    drop.type = SDL_DROPFILE;
    // The receiver of a drop event frees the name with SDL_free, so it must be allocated by SDL.
    drop.drop.file = SDL_strdup(file.c_str());
    drop.drop.windowID = SDL_GetWindowID(backend->window());
    SDL_PushEvent(&drop);
    Frames(3);
    ASSERT_TRUE(Open("ReplaceGamePanel"));
    // Closes the question raised by the file; left open, it would satisfy the last check without
    // the backup being offered.
    ASSERT_TRUE(Click("CancelReplaceButton"));
    Frames(2);

    OpenSettings();
    ASSERT_TRUE(Click("RestoreButton"));
    Frames(3);
    ASSERT_TRUE(Open("RestorePanel"));
    Capture("restore.png");
    ASSERT_TRUE(Click("Backup[0]"));
    Frames(3);
    EXPECT_TRUE(Open("ReplaceGamePanel"));
}

} // namespace
} // namespace SdlTests
