#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "state/SaveCode.h"

// Rolling backups of the whole game: each one a save code in the data folder's "backups/",
// named by the device time it was taken ("YYYYMMDD-HHMMSS.purrsave"). A save makes one at most
// once an hour; of the backups older than a day only the newest of each day stays; at most
// kMaxBackups and kMaxBackupBytes together stay, the oldest dropped first.
inline constexpr size_t kMaxBackups = 10;
inline constexpr uint64_t kMaxBackupBytes = 4u << 20;
inline constexpr int64_t kBackupEverySeconds = 60 * 60;

struct BackupFile {
    std::filesystem::path path;
    int64_t seconds = 0; // when it was taken, the local time read as if it were UTC
    uint64_t bytes = 0;
};

std::filesystem::path BackupFolder();
// The folder's backups, newest first.
std::vector<BackupFile> ListBackups();

// When the backup was taken, "YYYY-MM-DD HH:MM:SS".
std::string TakenText(const BackupFile& backup);

// Which of backups (newest first) the rotation drops at now, as indexes into it.
std::vector<size_t> BackupsToDrop(const std::vector<BackupFile>& newestFirst, int64_t now);

// Keeps set as the newest backup and drops what the rotation drops. Unless always, nothing is
// kept when the newest backup is less than an hour old. The reason when it could not be kept.
std::optional<std::string> KeepBackup(const SaveSet& set, bool always);

// Keeps the data folder's game before something replaces it: as the newest backup, or, when
// its files can't be read, each file as it is beside itself (KeptCopies.h). Nothing is kept of a
// folder without records. Adds a line to told for what it kept; the reason when it could not
// keep it (then nothing may be replaced).
std::optional<std::string> KeepFolderGame(std::vector<std::string>& told);
// The same for a set the caller holds, such as the running game.
std::optional<std::string> KeepGame(const SaveSet& set, std::vector<std::string>& told);

// The backup's code read as any code is.
SaveCodeRead ReadBackup(const BackupFile& backup);
