/*
 * Writes several files so that an interrupted replacement can be completed at a later start. The
 * journal is the turning point: a stop before it exists leaves the old files in use, and a stop
 * after it leaves RollForwardSavedSet the names it needs to go on. WriteAsOneSet therefore makes
 * the journal only once the temporaries are complete, and removes it only once the renames are
 * synced. The journal holds bare names and its folder comes from the first file, so the files must
 * share one folder.
 */
#include "foundation/SavedSet.h"

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <sstream>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "foundation/SafeFile.h"

namespace Wenlo {
namespace {

// Version 2 names each file's temporary (NAME, size, temporary, tab-separated); a version 1
// journal, of an earlier game, names NAME and size, its temporary always NAME.tmp.
constexpr const char* kJournalHeader = "purrmerge saved set 2";
// Still accepted when reading; new journals carry the version 2 header.
constexpr const char* kFirstJournalHeader = "purrmerge saved set 1";
// A journal names a handful of records; a longer file is not one.
constexpr size_t kMaxJournalBytes = 64u << 10;

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
}

std::string Reason(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// A name the journal may hold: a file of the folder itself, nothing above or below it.
bool PlainName(const std::string& name) {
    // Tab and newline separate the journal's fields and lines, so a name with either could not be
    // read back. The journal's own name is refused, so that no entry can rename a file over it.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\n\t") == std::string::npos && name != kJournalName;
}

struct JournalEntry {
    std::string name, temporary;
    uint64_t size = 0;
};

// The digits are checked first because sscanf alone would take "12x" as 12 and also let a sign or
// leading spaces through.
bool ReadSize(const std::string& text, uint64_t& size) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos &&
           std::sscanf(text.c_str(), "%lu", &size) == 1;
}

// One line of a journal of either version; false when it is not one.
bool ReadEntry(const std::string& line, bool first, JournalEntry& entry) {
    if (first) {
        // Splits at the last space, so a name may contain spaces: "my save 120" gives the name "my
        // save" and the size 120.
        size_t space = line.rfind(' ');
        if (space == std::string::npos) return false;
        entry.name = line.substr(0, space);
        entry.temporary = entry.name + ".tmp";
        return PlainName(entry.name) && ReadSize(line.substr(space + 1), entry.size);
    }
    // For "a.json", 120 and "a.json.tmp" with tabs between them, tab is 6 and second is 10, so the
    // size is the 3 characters from 7. Without a tab, tab + 1 wraps to 0, the second search finds
    // nothing either, and the line is refused.
    size_t tab = line.find('\t'), second = line.find('\t', tab + 1);
    if (tab == std::string::npos || second == std::string::npos) return false;
    entry.name = line.substr(0, tab);
    entry.temporary = line.substr(second + 1);
    // Only a temporary name of that file: a journal never renames one record over another.
    const std::filesystem::path name = entry.name;
    return PlainName(entry.name) &&
           (entry.temporary == TemporaryPathFor(name).string() ||
            entry.temporary == SpareTemporaryPathFor(name).string()) &&
           ReadSize(line.substr(tab + 1, second - tab - 1), entry.size);
}

struct RenameWatch {
    std::mutex mutex;
    std::function<void(size_t, size_t)> watch;
};

RenameWatch& Watch() {
    static RenameWatch watch;
    return watch;
}

} // namespace

void SetRenameWatch(std::function<void(size_t, size_t)> watch) {
    std::lock_guard lock(Watch().mutex);
    Watch().watch = std::move(watch);
}

std::optional<std::string> WriteAsOneSet(const std::vector<SavedFile>& files) {
    if (files.empty()) return std::nullopt;
    // A single rename is already all or nothing, so no journal is needed.
    if (files.size() == 1) return WriteFileAtomically(files[0].path, files[0].bytes);
    const std::filesystem::path journal = FolderOf(files[0].path) / kJournalName;
    std::vector<std::filesystem::path> temporaries(files.size());
    // Removes the first count temporaries. When the third file fails, i is 2 and files 0 and 1 are
    // cleaned up; WriteTemporaryFile has already removed its own.
    auto dropTemporaries = [&](size_t count) {
        for (size_t i = 0; i < count; ++i)
            ::unlink(temporaries[i].c_str());
    };
    std::string text = std::string(kJournalHeader) + "\n";
    for (size_t i = 0; i < files.size(); ++i) {
        if (auto error = WriteTemporaryFile(files[i].path, files[i].bytes, temporaries[i])) {
            dropTemporaries(i);
            return *error + " (nothing of this save was written)";
        }
        // The temporary's name is recorded as it was taken, since it may be the spare one.
        text += files[i].path.filename().string() + "\t" + std::to_string(files[i].bytes.size()) +
                "\t" + temporaries[i].filename().string() + "\n";
    }
    // Marks the journal as complete; the reader refuses one without this line.
    text += "end\n";
    // Once this succeeds, an interrupted save is finished at the next start instead of dropped.
    if (auto error = WriteFileAtomically(journal, text)) {
        dropTemporaries(files.size());
        return *error + " (nothing of this save was written)";
    }
    std::function<void(size_t, size_t)> watch;
    {
        // Copied under the lock and called without it, so a watch may itself call SetRenameWatch
        // without a deadlock.
        std::lock_guard lock(Watch().mutex);
        watch = Watch().watch;
    }
    std::optional<std::string> failure;
    for (size_t i = 0; i < files.size(); ++i) {
        const SavedFile& file = files[i];
        const std::filesystem::path& temporary = temporaries[i];
        if (::rename(temporary.c_str(), file.path.c_str()) != 0 && !failure) {
            failure = "Can't write \"" + file.path.string() + "\": rename of \"" +
                      temporary.string() + "\" failed: " + Reason(errno);
            ::unlink(temporary.c_str());
        }
        if (watch) watch(i, files.size());
    }
    // The renames must reach the disk before the journal goes; otherwise a power loss could keep
    // its removal and lose a rename, with nothing left to finish it.
    if (auto error = SyncFolderOf(files[0].path)) return error;
    // The journal must be gone for good before any later save makes a temporary file it names.
    ::unlink(journal.c_str());
    if (auto error = SyncFolderOf(journal)) return error;
    return failure;
}

std::vector<std::string> RollForwardSavedSet(const std::filesystem::path& folder) {
    const std::filesystem::path journal = folder / kJournalName;
    std::vector<std::string> lines;
    SavedFileRead read = ReadSavedFile(journal, kMaxJournalBytes);
    if (read.result == SavedFileRead::Result::Missing) return lines;
    std::istringstream in(read.bytes);
    std::string header;
    std::vector<JournalEntry> entries;
    bool whole = read.result == SavedFileRead::Result::Read && std::getline(in, header) &&
                 (header == kJournalHeader || header == kFirstJournalHeader);
    const bool first = header == kFirstJournalHeader;
    bool ended = false;
    // Stops at the first line that is no entry, or at "end"; whatever follows "end" is not looked
    // at.
    for (std::string line; whole && std::getline(in, line);) {
        if (line == "end") {
            ended = true;
            break;
        }
        JournalEntry entry;
        whole = ReadEntry(line, first, entry);
        if (whole) entries.push_back(std::move(entry));
    }
    whole = whole && ended;
    if (!whole) {
        // A journal is made whole or not at all; this one is not the game's.
        lines.push_back("The save journal " + journal.string() +
                        " is not one the game wrote; it is removed and no file is renamed");
        // Entries read before the bad line are dropped too, so such a journal renames nothing.
        entries.clear();
    }
    for (const JournalEntry& entry : entries) {
        const std::filesystem::path path = folder / entry.name;
        const std::filesystem::path temporary = folder / entry.temporary;
        struct stat status {};
        if (::lstat(temporary.c_str(), &status) != 0) continue; // renamed before the stop
        // lstat does not follow links, so a symlink fails the type check. The size must match as
        // well: a temporary of 80 bytes where the journal says 120 is left alone.
        if (!S_ISREG(status.st_mode) || static_cast<uint64_t>(status.st_size) != entry.size) {
            lines.push_back("The interrupted save's " + temporary.string() +
                            " is not the file it wrote; the record stays as it was");
            continue;
        }
        // A start that is itself interrupted here can run again: entries already renamed have no
        // temporary left and are skipped.
        if (::rename(temporary.c_str(), path.c_str()) != 0)
            lines.push_back("Can't finish the interrupted save of " + path.string() + ": " +
                            Reason(errno));
        else
            lines.push_back("Finished the interrupted save of " + path.string());
    }
    (void)SyncFolderOf(journal);
    // The folder is synced before this, so the finished renames last before the journal
    // disappears. A journal that is already gone is no error.
    if (::unlink(journal.c_str()) != 0 && errno != ENOENT)
        lines.push_back("Can't remove the save journal " + journal.string() + ": " + Reason(errno));
    (void)SyncFolderOf(journal);
    return lines;
}

} // namespace Wenlo
