/*
 * Keeps, lists, thins out and reads back the backup files. The file name is the one place the time
 * taken is stored: NameFor writes it and TakenAt parses it, so the two must change together.
 * KeepBackup writes the new file before it removes the ones BackupsToDrop picks, so a failed write
 * costs no older backup. KeepGame and KeepFolderGame save what is about to be replaced, and a
 * reason returned from them means the replacement must not go ahead.
 */
#include "state/Backups.h"

#include <algorithm>
#include <cstdio>

#include "foundation/KeptCopies.h"
#include "foundation/SafeFile.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "state/SaveFolder.h"

namespace {

constexpr int64_t kDay = 24 * 60 * 60;

// "YYYYMMDD-HHMMSS" (or with "-N" after it) as seconds; nullopt for other names.
std::optional<int64_t> TakenAt(const std::string& name) {
    Engine::LocalDateTime t;
    char dash = 0;
    int used = 0;
    // The seven fields must end at character 15 (8 digits, a dash, 6 digits), which refuses names
    // with shorter fields. Text between there and the file type, such as "-2", is not examined.
    if (!name.ends_with(kSaveCodeFileType) ||
        std::sscanf(name.c_str(), "%4d%2d%2d%c%2d%2d%2d%n", &t.year, &t.month, &t.day, &dash,
                    &t.hour, &t.minute, &t.second, &used) != 7 ||
        dash != '-' || used != 15)
        return std::nullopt;
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 ||
        t.second > 60)
        return std::nullopt;
    // Days since 1970 of a proleptic Gregorian date.
    const int y = t.year - (t.month <= 2);
    // Years here start in March, which puts the leap day last, and repeat every 400 years (146097
    // days). For 2024-03-01: era 5, yoe 24, doy 0, doe 24 * 365 + 6 = 8766, so days = 730485 +
    // 8766 - 719468 = 19783.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (t.month + (t.month > 2 ? -3 : 9)) + 2) / 5 + t.day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t days = int64_t(era) * 146097 + doe - 719468;
    return days * kDay + t.hour * 3600 + t.minute * 60 + t.second;
}

// The padding (7 gives "07") keeps every field at the width TakenAt and TakenText count on.
std::string Two(int32_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

std::string NameFor(const Engine::LocalDateTime& now, int n) {
    std::string name = std::to_string(now.year) + Two(now.month) + Two(now.day) + "-" +
                       Two(now.hour) + Two(now.minute) + Two(now.second);
    // The first backup of a second has no suffix; the next ones get "-2", "-3" and so on.
    if (n > 1) name += "-" + std::to_string(n);
    return name + std::string(kSaveCodeFileType);
}

} // namespace

std::filesystem::path BackupFolder() {
    return Engine::Application::persistentDataPath() / "backups";
}

std::vector<BackupFile> ListBackups() {
    std::vector<BackupFile> backups;
    std::error_code error;
    // A folder that does not exist sets error and gives an empty range, so the result is an empty
    // list.
    for (const auto& entry : std::filesystem::directory_iterator(BackupFolder(), error)) {
        std::optional<int64_t> seconds = TakenAt(entry.path().filename().string());
        // Files with other names are never listed, and so the rotation never deletes them.
        if (!seconds || !entry.is_regular_file(error)) continue;
        backups.push_back({entry.path(), *seconds, entry.file_size(error)});
    }
    // A same-second "-N" is the newer one; names of one second sort by their length first.
    std::sort(backups.begin(), backups.end(), [](const BackupFile& a, const BackupFile& b) {
        if (a.seconds != b.seconds) return a.seconds > b.seconds;
        // "-10" must come before "-2" as the newer one; comparing the text alone would put them
        // the other way round.
        const std::string x = a.path.filename().string(), y = b.path.filename().string();
        return x.size() != y.size() ? x.size() > y.size() : x > y;
    });
    return backups;
}

// Cuts the name at fixed places, so it needs a backup whose name passed TakenAt: substr throws on
// a name shorter than 13 characters.
std::string TakenText(const BackupFile& backup) {
    const std::string name = backup.path.filename().string(); // YYYYMMDD-HHMMSS…
    return name.substr(0, 4) + "-" + name.substr(4, 2) + "-" + name.substr(6, 2) + " " +
           name.substr(9, 2) + ":" + name.substr(11, 2) + ":" + name.substr(13, 2);
}

std::vector<size_t> BackupsToDrop(const std::vector<BackupFile>& newestFirst, int64_t now) {
    std::vector<size_t> dropped;
    std::optional<int64_t> lastDay;
    uint64_t bytes = 0;
    size_t kept = 0;
    for (size_t i = 0; i < newestFirst.size(); ++i) {
        const BackupFile& backup = newestFirst[i];
        bool keep = true;
        // Of backups taken at 08:00, 12:00 and 20:00 two days ago, the 20:00 one comes first in
        // the list and stays, and the others go. Days are floored, so second -1 belongs to day -1
        // and not to day 0.
        if (now - backup.seconds >= kDay) {
            // Older than a day: one a day, the newest of it.
            const int64_t day =
                backup.seconds >= 0 ? backup.seconds / kDay : (backup.seconds - kDay + 1) / kDay;
            // An empty lastDay equals no day, so the first backup to get here passes.
            keep = lastDay != day;
            lastDay = day;
        }
        // The newest backup stays even if it alone is over the size limit. The walk goes on after
        // a drop: with 3 MiB kept, a 2 MiB backup is dropped, but an older one of 1 MiB still
        // fits.
        if (keep && kept > 0 && (kept >= kMaxBackups || bytes + backup.bytes > kMaxBackupBytes))
            keep = false;
        if (!keep) {
            dropped.push_back(i);
            continue;
        }
        ++kept;
        bytes += backup.bytes;
    }
    return dropped;
}

std::optional<std::string> KeepBackup(const SaveSet& set, bool always) {
    const int64_t now = Engine::Clock::Seconds();
    std::vector<BackupFile> backups = ListBackups();
    if (!always && !backups.empty()) {
        const int64_t age = now - backups.front().seconds;
        if (age >= 0 && age < kBackupEverySeconds) return std::nullopt;
    }
    std::error_code error;
    std::filesystem::create_directories(BackupFolder(), error);
    if (error) return "cannot make the folder " + BackupFolder().string() + ": " + error.message();
    const std::string code = WriteSaveCode(set) + "\n";
    const Engine::LocalDateTime clock = Engine::Clock::Now();
    std::filesystem::path path;
    // Looks for a free name, so a second backup within the same second doesn't overwrite the
    // first.
    for (int n = 1;; ++n) {
        path = BackupFolder() / NameFor(clock, n);
        if (!std::filesystem::exists(path, error)) break;
    }
    if (auto failure = Wenlo::WriteFileAtomically(path, code)) return failure;
    // Put in front by hand, so the new backup counts as the newest even when the clock was set
    // back and other files carry later times.
    backups.insert(backups.begin(), {path, now, code.size()});
    // A file that can't be removed is no failure; it is listed and judged again at the next
    // backup.
    for (size_t index : BackupsToDrop(backups, now))
        std::filesystem::remove(backups[index].path, error);
    return std::nullopt;
}

std::optional<std::string> KeepGame(const SaveSet& set, std::vector<std::string>& told) {
    if (auto failure = KeepBackup(set, true))
        return "cannot keep the current game as a backup, so nothing is replaced: " + *failure;
    told.push_back("Kept the game it replaces as a backup (" + DescribeSummary(Summarize(set)) +
                   ")");
    return std::nullopt;
}

std::optional<std::string> KeepFolderGame(std::vector<std::string>& told) {
    SaveSetRead current = ReadFolderSet();
    if (current.set) {
        // No record files means there is no game to lose, which counts as success.
        if (!current.anyFile) return std::nullopt;
        return KeepGame(*current.set, told);
    }
    told.push_back("The game it replaces can't be read (" + current.error +
                   "); its files are kept as they are:");
    for (const RecordKind& kind : RecordKinds()) {
        const std::filesystem::path path = RecordFilePath(kind);
        std::optional<std::string> bytes = Wenlo::ReadWholeFile(path);
        if (!bytes) continue;
        Wenlo::KeptCopy kept = Wenlo::KeepCopyAsItWas(path, *bytes);
        // Copies already made of earlier records stay on disk, and told still names them.
        if (!kept.path) return kept.error + ", so nothing is replaced";
        told.push_back("  " + kept.path->string());
    }
    return std::nullopt;
}

SaveCodeRead ReadBackup(const BackupFile& backup) {
    // The one extra character is room for the newline KeepBackup puts after the code.
    Wenlo::SavedFileRead file = Wenlo::ReadSavedFile(backup.path, kMaxSaveCodeChars + 1);
    if (file.result != Wenlo::SavedFileRead::Result::Read)
        return {std::nullopt, "cannot read " + backup.path.string() + ": " + file.reason};
    SaveCodeRead read = ReadSaveCode(file.bytes);
    if (!read.set) read.error = backup.path.string() + ": " + read.error;
    return read;
}
