#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Text.h"
#include "state/Backups.h"
#include "state/SaveCode.h"

// Export, Import and Restore of the settings panel: the running game as a save code on the
// clipboard and in the data folder's exports/, a code from the clipboard or a dropped file, and
// the backups. Before anything is replaced the replace panel shows both games and asks; the game
// it replaces is kept as a backup first, and the game then starts again on the new one.
class SaveTransfer : public Wenlo::Singleton<SaveTransfer> {
  public:
    static constexpr size_t kRows = kMaxBackups;

    Engine::Ref<Engine::GameObject> replacePanel;
    Engine::Ref<Engine::Text> replaceTitle, incomingText, currentText;
    Engine::Ref<Engine::GameObject> restorePanel;
    Engine::Ref<Engine::Text> restoreEmpty;
    std::array<Engine::Ref<Engine::GameObject>, kRows> rows;
    std::array<Engine::Ref<Engine::Text>, kRows> rowTexts;

    void Export();
    // The clipboard's code; where the clipboard holds none and the platform has a file chooser
    // (a browser's), the chooser opens, and the chosen file comes in as a dropped one.
    void ImportFromClipboard();
    void OpenRestore();
    void CloseRestore();
    void ChooseBackup(size_t row);
    void Replace();
    void CancelReplace();

    // A file dropped on the window is read as a code.
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ImportText(const std::string& text);
    void ClipboardRefused();
    void Offer(SaveSet set, std::string_view title);
    void Tell(const std::string& text);

    std::optional<SaveSet> offered_;
    std::string exportedTo_; // where the last export's file went, as its message said
    std::vector<BackupFile> listed_;
};

// Builds the settings panel's Export, Import and Restore controls and the replace and restore
// panels.
void BuildSaveTransfer(Engine::Transform& root, Engine::Transform& settings);
