/*
 * Gathers the running game into one set for a backup, and puts another set in its place on
 * request. Autosaves, pauses that save and quitting all lead to AfterSave, which uses the
 * remembered time of the newest backup to decide whether one is due.
 */
#include "state/BackupKeeper.h"

#include "foundation/Device.h"
#include "foundation/FileDelegate.h"
#include "foundation/RecordWriter.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "state/Backups.h"
#include "state/RecordKinds.h"
#include "state/SaveFolder.h"

namespace {

// Half the minimum, so that now - kNever can't overflow, yet the age is far above an hour and the
// first backup is due.
constexpr int64_t kNever = INT64_MIN / 2;

// A record the game has not opened is as its file holds it.
std::optional<nlohmann::ordered_json> Record(const RecordKind& kind) {
    if (kind.opened()) return kind.current();
    RecordFileRead file = ReadRecordFile(kind);
    // A missing file is not a failure: it goes on as an empty object. A file that exists but gave
    // no JSON ends here.
    if (!file.json && !file.missing) return std::nullopt;
    try {
        return kind.reread(file.json.value_or(nlohmann::ordered_json::object()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<SaveSet> RunningGameSet() {
    SaveSet set;
    set.savedAt = NowText();
    for (const RecordKind& kind : RecordKinds()) {
        std::optional<nlohmann::ordered_json> json = Record(kind);
        if (!json) return std::nullopt;
        set.records[std::string(kind.name)] = std::move(*json);
    }
    return set;
}

std::optional<std::string> ReplaceRunningGame(const SaveSet& set) {
    // An autosave still on its way must not land over the new files.
    Wenlo::RecordWriter::shared().Wait();
    // On failure the records are not told to leave their files, so the running game goes on saving
    // to them.
    if (auto failure = WriteFolderSet(set)) return failure;
    for (const RecordKind& kind : RecordKinds())
        kind.leaveFile();
    return std::nullopt;
}

void BackupKeeper::Update() {
    const uint64_t rounds = Wenlo::FileDelegate::instance().autosaveRounds();
    // Several rounds finished between two updates count as one save.
    if (rounds == autosaveRounds_) return;
    autosaveRounds_ = rounds;
    AfterSave();
}

void BackupKeeper::OnApplicationPause(bool paused) {
    if (paused && Wenlo::Device::settings().savesOn(Wenlo::SaveEvent::OnPause)) AfterSave();
}

void BackupKeeper::OnApplicationQuit() {
    AfterSave();
}

void BackupKeeper::AfterSave() {
    const int64_t now = Engine::Clock::Seconds();
    if (!newest_) {
        std::vector<BackupFile> backups = ListBackups();
        newest_ = backups.empty() ? kNever : backups.front().seconds;
    }
    const int64_t age = now - *newest_;
    // A negative age means the clock was set back; a backup is then due, since waiting could take
    // far longer than an hour.
    if (age >= 0 && age < kBackupEverySeconds) return;
    std::optional<SaveSet> set = RunningGameSet();
    // newest_ stays as it was, so the next save tries again.
    if (!set) return;
    if (auto failure = KeepBackup(*set, false)) {
        Engine::Debug::LogError("No backup of the game was kept: " + *failure);
        newest_ = now; // not again before the next hour
        return;
    }
    newest_ = now;
}
