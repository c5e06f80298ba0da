/*
 * Moves saved records between disk and memory and keeps unchanged files from being rewritten.
 * Loading reads the bytes, deciphers them and parses one JSON object, and sorts each failure into
 * a kind that callers can act on. Saving encodes the text, compares it with what the record last
 * knew of its file, then writes at once, joins the current gathering round or queues for the
 * background writer. The record's savedText and onDisk carry that knowledge between calls, so each
 * path must update or drop them together with the file. Register ties a record to the quit, pause
 * and autosave events.
 */
#include "foundation/File.h"

#include <algorithm>
#include <mutex>

#include "foundation/KeptCopies.h"
#include "foundation/RecordCodec.h"
#include "foundation/RecordWriter.h"
#include "foundation/SafeFile.h"
#include "foundation/SaveGathering.h"
#include "foundation/SaveNotices.h"
#include "foundation/SavedSet.h"
#include "platform/BoundedJson.h"
#include "platform/Statics.h"

namespace Wenlo {

namespace {

// Folders already checked for an interrupted save since the last reset; FinishInterruptedSave adds
// to it and does its work once for each.
std::vector<std::filesystem::path>& FinishedFolders() {
    static std::vector<std::filesystem::path> folders;
    return folders;
}

} // namespace

// Records read together at a start, each taken by its first Open.
struct File::ReadAheadFiles {
    std::mutex mutex;
    std::vector<std::pair<std::filesystem::path, Loaded>> files;
};

namespace {

File::ReadAheadFiles& ReadAheadStore() {
    static File::ReadAheadFiles ahead;
    return ahead;
}

} // namespace

// A new game looks at its folder again (the one before may have been killed mid-save), and
// reads its records anew.
ENGINE_ON_RESET(ForgetFinishedFolders) {
    FinishedFolders().clear();
    std::lock_guard lock(ReadAheadStore().mutex);
    ReadAheadStore().files.clear();
}

// Serves one folder, that of the first path; paths elsewhere are skipped and load normally later.
// The new batch replaces what an earlier call left.
void File::ReadAhead(const std::vector<std::filesystem::path>& paths) {
    if (paths.empty()) return;
    const std::filesystem::path folder = paths.front().parent_path();
    std::error_code error;
    // A save cut short is finished by the first Open, whose lines then come where they always
    // came; with no journal there is nothing to finish, and the folder is marked.
    const std::filesystem::path journal = (folder.empty() ? "." : folder) / kJournalName;
    if (std::filesystem::symlink_status(journal, error).type() !=
        std::filesystem::file_type::not_found)
        return;
    FinishInterruptedSave(folder);
    std::vector<std::pair<std::filesystem::path, Loaded>> files;
    for (const std::filesystem::path& path : paths) {
        if (path.parent_path() != folder) continue;
        // A read with something to say is left to the Open, which reads again and says it.
        std::vector<Engine::LogEntry> lines;
        // Diverts log lines into the local vector, so the matching call with nullptr must come
        // before that vector goes out of scope.
        Engine::Debug::HoldLines(&lines);
        Loaded loaded = Load(path);
        Engine::Debug::HoldLines(nullptr);
        if (lines.empty() && loaded.read == Read::Read) files.emplace_back(path, std::move(loaded));
    }
    std::lock_guard lock(ReadAheadStore().mutex);
    ReadAheadStore().files = std::move(files);
}

// Hands out an entry once. It is erased even when the stamp shows that the file has changed since,
// in which case the caller gets nothing and has to load from disk.
std::optional<File::Loaded> File::TakeReadAhead(const std::filesystem::path& path) {
    std::optional<Loaded> loaded;
    {
        ReadAheadFiles& ahead = ReadAheadStore();
        std::lock_guard lock(ahead.mutex);
        auto found = std::find_if(ahead.files.begin(), ahead.files.end(),
                                  [&](const auto& file) { return file.first == path; });
        if (found == ahead.files.end()) return std::nullopt;
        loaded = std::move(found->second);
        ahead.files.erase(found);
    }
    if (StampOf(path) != loaded->stamp) return std::nullopt;
    return loaded;
}

void File::FinishInterruptedSave(const std::filesystem::path& folder) {
    auto& finished = FinishedFolders();
    if (std::find(finished.begin(), finished.end(), folder) != finished.end()) return;
    // Marked before the work, so a folder whose roll-forward reports trouble is not tried again
    // until a reset.
    finished.push_back(folder);
    for (const std::string& line : RollForwardSavedSet(folder.empty() ? "." : folder))
        Engine::Debug::LogWarning(line);
}

File::Loaded File::Load(const std::filesystem::path& path) {
    SavedFileRead file = ReadSavedFile(path, kMaxRecordBytes);
    Loaded loaded;
    loaded.reason = file.reason;
    switch (file.result) {
    case SavedFileRead::Result::Missing:
        loaded.read = Read::Missing;
        return loaded;
    case SavedFileRead::Result::Unreadable:
        loaded.read = Read::Unreadable;
        return loaded;
    // An oversized file counts as damaged, but its bytes and stamp are not filled in.
    case SavedFileRead::Result::TooLarge:
        loaded.read = Read::Damaged;
        return loaded;
    case SavedFileRead::Result::Read:
        break;
    }
    loaded.bytes = std::move(file.bytes);
    loaded.stamp = file.stamp;
    RecordFileText text = DecodeRecordFile(loaded.bytes);
    loaded.reason = text.reason;
    // Kept apart from Damaged: the fault lies in the cipher settings, and the file itself may be
    // sound.
    if (text.cipherUnavailable) {
        loaded.read = Read::CipherUnavailable;
        return loaded;
    }
    // Assumed until the end, so the early returns below report damage without setting it again.
    loaded.read = Read::Damaged;
    if (!text.json) return loaded;
    std::string problem;
    loaded.json = Engine::ParseBoundedJson(*text.json, problem);
    if (!loaded.json.is_object()) {
        loaded.reason = loaded.json.is_discarded() ? "the deciphered text is not JSON: " + problem
                                                   : "the deciphered text is not one JSON object";
        return loaded;
    }
    loaded.read = Read::Read;
    return loaded;
}

void File::Write(SerializableBase& record, const std::filesystem::path& path,
                 const std::string& text) {
    std::optional<std::string> bytes = EncodeRecordFile(text);
    if (!bytes) {
        Engine::Debug::LogError("Not saved (the cipher settings are unusable): " + path.string());
        return;
    }
    // The same bytes are encoded the same way each time, so the file would come out unchanged;
    // leaving it saves the disk syncs of a run that changed nothing.
    if (record.onDisk && record.onDisk->bytes == *bytes && StampOf(path) == record.onDisk->stamp) {
        record.savedText = text;
        return;
    }
    // Dropped before writing: if the write fails, or only joins a round, old knowledge of the file
    // must not let a later save be skipped.
    record.onDisk.reset();
    record.savedText = text;
    if (SaveGathering* round = SaveGathering::current()) {
        round->Add(record, path, std::move(*bytes));
        return;
    }
    // A background save of the same file must not land after this one.
    RecordWriter::shared().Wait();
    if (auto failure = WriteFileAtomically(path, *bytes)) {
        // Forgotten again, so that the next autosave of the same text is not taken for already
        // saved.
        record.savedText.reset();
        Engine::Debug::LogError(*failure);
        return;
    }
    // Without a stamp onDisk stays empty, and the next save simply writes again.
    if (std::optional<FileStamp> stamp = StampOf(path))
        record.onDisk = SerializableBase::OnDisk{std::move(*bytes), *stamp};
}

// False means no copy could be made; the caller must then leave the file alone, since it is the
// only one.
bool File::SetAsideDamaged(const std::filesystem::path& path, const std::string& reason) {
    KeptCopy kept = KeepDamagedFile(path);
    if (!kept.path) {
        Engine::Debug::LogError(kept.error + "; the damaged file stays and is not saved over");
        return false;
    }
    Engine::Debug::Log("The damaged file (" + reason + ") was kept as " + kept.path->string());
    SaveNotices::Tell("The saved game file " + path.filename().string() +
                      " was damaged, so that part of the game starts anew. A copy of it was kept "
                      "as " +
                      kept.path->string() + ".");
    return true;
}

void File::KeepAsItWas(std::string_view record, const std::filesystem::path& path,
                       const std::string& bytes, const std::vector<std::string>& changes) {
    for (const std::string& change : changes)
        Engine::Debug::LogWarning(std::string(record) + ": " + change);
    KeptCopy kept = KeepCopyAsItWas(path, bytes);
    if (kept.path) {
        Engine::Debug::LogWarning("The file as it was is kept as " + kept.path->string());
        SaveNotices::Tell("Some values in the saved game file " + path.filename().string() +
                          " did not fit the game and were changed. The file as it was is kept "
                          "as " +
                          kept.path->string() + ".");
    } else
        Engine::Debug::LogError(kept.error);
}

void File::TellUnreadable(const std::filesystem::path& path, const std::string& reason) {
    std::string text = "Can't read the saved game file " + path.string() + " (" + reason +
                       "). It is left as it is and this game will not save over it; make it a " +
                       "readable file (or move it away) and start the game again.";
    Engine::Debug::LogError(text);
    SaveNotices::Tell(std::move(text));
}

// The path identifies a record. Opening the same file again sets the record's path but adds no
// second set of listeners, so the callbacks of the first registration stay in use.
void File::Register(SerializableBase& record, const std::filesystem::path& path,
                    std::function<void()> save, std::function<bool(bool)> autosave) {
    record.path = path.string();
    FileDelegate& relay = FileDelegate::instance();
    if (std::find(relay.openedFiles.begin(), relay.openedFiles.end(), record.path) !=
        relay.openedFiles.end())
        return;
    relay.openedFiles.push_back(record.path);
    // Pushed together with openedFiles, so equal indexes in the two lists mean the same file.
    relay.autosaves.push_back(std::move(autosave));
    // The settings by value: the listeners may outlive a reset that forgets the asset.
    const bool logInfo = Device::settings().logs(LogType::Info);
    std::string shown = record.path;
    relay.onQuit.Add([save, shown, logInfo] {
        Engine::RunOnWorker([&] {
            if (logInfo) Engine::Debug::Log("File saved, event OnApplicationQuit\n" + shown);
            save();
        });
    });
    // Decided once, at registration; a later change of the setting does not add or remove this
    // listener.
    if (Device::settings().savesOn(SaveEvent::OnPause))
        relay.onPause.Add([save, shown, logInfo](bool status) {
            // The task borrows status and the captures by reference, so RunOnWorker must not
            // return before it has run.
            Engine::RunOnWorker([&] {
                if (!status) return;
                if (logInfo)
                    Engine::Debug::Log("File saved, event OnApplicationPause(True)\n" + shown);
                save();
            });
        });
}

// Returns true only when bytes were handed on for writing. With rewrite set, both checks for
// unchanged content are passed over, but a record that keeps its file as it is stays untouched
// even then.
bool File::QueueAutosave(SerializableBase& record, std::string text, bool rewrite) {
    if (record.keepsFileAsIs) return false;
    // Compares plain text first, which spares the encoding when nothing changed.
    if (!rewrite && record.savedText == text) return false;
    std::optional<std::string> bytes = EncodeRecordFile(text);
    if (!bytes) {
        Engine::Debug::LogError("Not saved (the cipher settings are unusable): " + record.path);
        return false;
    }
    // Unchanged since it was read: the file holds these bytes already.
    if (!rewrite && record.onDisk && record.onDisk->bytes == *bytes &&
        StampOf(record.path) == record.onDisk->stamp) {
        record.savedText = std::move(text);
        return false;
    }
    // Written later, on the writer's thread: what the file will hold is not known here.
    record.onDisk.reset();
    // Counts as saved from the hand-over on, so an equal text is not queued twice while the first
    // is still waiting.
    record.savedText = std::move(text);
    if (SaveGathering* round = SaveGathering::current())
        round->Add(record, record.path, std::move(*bytes));
    else
        RecordWriter::shared().Queue(record.path, std::move(*bytes));
    return true;
}

} // namespace Wenlo
