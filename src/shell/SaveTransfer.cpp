/*
 * Moves whole saved games in and out. Export writes the running game as a code, while the
 * clipboard, a dropped file and a listed backup all lead to Offer, which keeps the incoming set in
 * offered_ and opens the replace panel. Replace acts only on offered_, and CancelReplace empties
 * it. Messages for the player go through Tell, which logs them as well.
 */
#include "shell/SaveTransfer.h"

#include "foundation/SafeFile.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "shell/Toast.h"
#include "shell/UI.h"
#include "state/BackupKeeper.h"
#include "state/SaveFolder.h"

namespace {

void Click() {
    if (UI* screen = UI::instance.get()) screen->BtnClickSound();
}

} // namespace

void SaveTransfer::Tell(const std::string& text) {
    Engine::Debug::Log(text);
    if (Toast* toast = Toast::instance.get()) toast->Show(text);
}

void SaveTransfer::Export() {
    Click();
    std::optional<SaveSet> set = RunningGameSet();
    if (!set) return Tell("The game can't be exported: a saved file of it can't be read");
    const std::string code = WriteSaveCode(*set);
    // Put on the clipboard before the file is tried, so a failed write still leaves the player
    // that copy.
    Engine::Application::SetClipboardText(code);
    const std::filesystem::path folder = Engine::Application::persistentDataPath() / "exports";
    std::error_code error;
    // This overload reports through error instead of throwing; if the folder can't be made, the
    // write below fails and its message reaches the player.
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = folder / SaveCodeFileName(*set);
    // Cleared before the write, so that after a failure ClipboardRefused can't point to an earlier
    // export's file.
    exportedTo_.clear();
    if (auto failure = Wenlo::WriteFileAtomically(file, code + "\n"))
        return Tell("The save code is on the clipboard; its file could not be written: " +
                    *failure);
    exportedTo_ = Engine::Application::HandOverFile(file)
                      ? "downloaded as " + file.filename().string()
                      : "in " + file.string();
    Tell("The save code is on the clipboard and " + exportedTo_);
}

// The refusal comes as an event, apart from Export's own message, so exportedTo_ has to remember
// where the file went.
void SaveTransfer::ClipboardRefused() {
    Tell(exportedTo_.empty() ? "The clipboard took no save code"
                             : "The clipboard took no save code; it is " + exportedTo_);
}

void SaveTransfer::OnEnable() {
    Engine::Application::onClipboardRefused.Add(this, &SaveTransfer::ClipboardRefused);
}

void SaveTransfer::OnDisable() {
    Engine::Application::onClipboardRefused.Remove(this, &SaveTransfer::ClipboardRefused);
}

void SaveTransfer::ImportFromClipboard() {
    Click();
    // The text comes through a callback, so a Ref is captured and tested there in case this
    // component is gone by then.
    Engine::Ref<SaveTransfer> self(this);
    Engine::Application::ReadClipboard([self](std::string text) {
        if (self) self->ImportText(text);
    });
}

void SaveTransfer::ImportText(const std::string& text) {
    if (text.empty()) {
        if (Engine::Application::ChooseFile(".purrsave"))
            return Tell("The clipboard holds no save code: choose its .purrsave file");
        return Tell("Copy a save code first, or drop its .purrsave file on the window");
    }
    SaveCodeRead read = ReadSaveCode(text);
    // Drops the error's first four characters so the rest reads on after "The clipboard's"; substr
    // throws if the error is shorter than that.
    if (!read.set) return Tell("The clipboard's " + read.error.substr(4));
    Offer(std::move(*read.set), "Import this game?");
}

void SaveTransfer::Update() {
    std::optional<std::filesystem::path> dropped = Engine::Application::TakeDroppedFile();
    if (!dropped) return;
    Wenlo::SavedFileRead file = Wenlo::ReadSavedFile(*dropped, kMaxSaveCodeChars + 1);
    if (file.result != Wenlo::SavedFileRead::Result::Read)
        return Tell("Can't read " + dropped->string() + ": " + file.reason);
    SaveCodeRead read = ReadSaveCode(file.bytes);
    if (!read.set) return Tell(dropped->filename().string() + ": " + read.error);
    Offer(std::move(*read.set), "Import this game?");
}

void SaveTransfer::OpenRestore() {
    Click();
    // The rows show this list by position and ChooseBackup looks up the same list, so a press
    // means the backup that was shown even if the folder has changed since.
    listed_ = ListBackups();
    for (size_t row = 0; row < kRows; ++row) {
        if (!rows[row]) continue;
        rows[row]->SetActive(row < listed_.size());
        if (row >= listed_.size() || !rowTexts[row]) continue;
        // A backup that can't be read keeps its row, marked damaged, so the row numbers still
        // match listed_.
        SaveCodeRead read = ReadBackup(listed_[row]);
        rowTexts[row]->SetText(read.set ? DescribeSummary(Summarize(*read.set))
                                        : TakenText(listed_[row]) + ": damaged");
    }
    if (restoreEmpty) restoreEmpty->gameObject().SetActive(listed_.empty());
    if (restorePanel) restorePanel->SetActive(true);
}

void SaveTransfer::CloseRestore() {
    Click();
    if (restorePanel) restorePanel->SetActive(false);
}

void SaveTransfer::ChooseBackup(size_t row) {
    Click();
    if (row >= listed_.size()) return;
    // Read anew at the press, since OpenRestore keeps only the list and not the games; a backup
    // that has become unreadable is told here and nothing is offered.
    SaveCodeRead read = ReadBackup(listed_[row]);
    if (!read.set) return Tell(read.error);
    Offer(std::move(*read.set), "Restore this backup?");
}

void SaveTransfer::Offer(SaveSet set, std::string_view title) {
    // An unreadable running game doesn't stop the offer; the panel just says so in place of its
    // summary.
    std::optional<SaveSet> running = RunningGameSet();
    if (replaceTitle) replaceTitle->SetText(title);
    if (incomingText) incomingText->SetText(DescribeSummary(Summarize(set)));
    if (currentText)
        currentText->SetText(running ? DescribeSummary(Summarize(*running))
                                     : "a game whose file can't be read");
    // Moved only after the summary above has been taken from it.
    offered_ = std::move(set);
    if (replacePanel) replacePanel->SetActive(true);
}

void SaveTransfer::CancelReplace() {
    Click();
    offered_.reset();
    if (replacePanel) replacePanel->SetActive(false);
}

void SaveTransfer::Replace() {
    Click();
    if (!offered_) return;
    std::vector<std::string> told;
    std::optional<SaveSet> running = RunningGameSet();
    // The backup comes first. A running game that can't be read as a set is kept by way of its
    // folder instead, and a failure of either leaves the game unreplaced.
    std::optional<std::string> failure = running ? KeepGame(*running, told) : KeepFolderGame(told);
    for (const std::string& line : told)
        Engine::Debug::Log(line);
    if (!failure) failure = ReplaceRunningGame(*offered_);
    if (failure) {
        if (replacePanel) replacePanel->SetActive(false);
        return Tell(*failure);
    }
    // Logged before the reset, since the summary is taken from offered_.
    Engine::Debug::Log("Replaced the game with " + DescribeSummary(Summarize(*offered_)) +
                       "; starting again");
    offered_.reset();
    Engine::Application::Restart();
}
