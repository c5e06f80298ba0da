#include "foundation/SavedSet.h"

#include <cerrno>
#include <cstdio>
#include <sstream>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "foundation/SafeFile.h"

namespace Wenlo {
namespace {

constexpr const char* kJournalHeader = "purrmerge saved set 1";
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
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\n") == std::string::npos && name != kJournalName;
}

} // namespace

std::optional<std::string> WriteAsOneSet(const std::vector<SavedFile>& files,
                                         const std::function<void(size_t)>& renamed) {
    if (files.empty()) return std::nullopt;
    if (files.size() == 1) return WriteFileAtomically(files[0].path, files[0].bytes);
    const std::filesystem::path journal = FolderOf(files[0].path) / kJournalName;
    auto dropTemporaries = [&](size_t count) {
        for (size_t i = 0; i < count; ++i)
            ::unlink(TemporaryPathFor(files[i].path).c_str());
    };
    std::string text = std::string(kJournalHeader) + "\n";
    for (size_t i = 0; i < files.size(); ++i) {
        if (auto error = WriteTemporaryFile(files[i].path, files[i].bytes)) {
            dropTemporaries(i);
            return *error + " (nothing of this save was written)";
        }
        text +=
            files[i].path.filename().string() + " " + std::to_string(files[i].bytes.size()) + "\n";
    }
    text += "end\n";
    if (auto error = WriteFileAtomically(journal, text)) {
        dropTemporaries(files.size());
        return *error + " (nothing of this save was written)";
    }
    std::optional<std::string> failure;
    for (size_t i = 0; i < files.size(); ++i) {
        const SavedFile& file = files[i];
        const std::filesystem::path temporary = TemporaryPathFor(file.path);
        if (::rename(temporary.c_str(), file.path.c_str()) != 0 && !failure) {
            failure = "Can't write \"" + file.path.string() + "\": rename of \"" +
                      temporary.string() + "\" failed: " + Reason(errno);
            ::unlink(temporary.c_str());
        }
        if (renamed) renamed(i);
    }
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
    std::string header, name;
    std::vector<std::pair<std::string, uint64_t>> names;
    bool whole = read.result == SavedFileRead::Result::Read && std::getline(in, header) &&
                 header == kJournalHeader;
    for (std::string line; whole && std::getline(in, line) && line != "end";) {
        size_t space = line.rfind(' ');
        name = line.substr(0, space == std::string::npos ? 0 : space);
        uint64_t size = 0;
        if (space == std::string::npos || !PlainName(name) ||
            std::sscanf(line.c_str() + space + 1, "%lu", &size) != 1) {
            whole = false;
            break;
        }
        names.emplace_back(name, size);
    }
    if (!whole) {
        // A journal is made whole or not at all; this one is not the game's.
        lines.push_back("The save journal " + journal.string() +
                        " is not one the game wrote; it is removed and no file is renamed");
        names.clear();
    }
    for (const auto& [file, size] : names) {
        const std::filesystem::path path = folder / file;
        const std::filesystem::path temporary = TemporaryPathFor(path);
        struct stat status {};
        if (::lstat(temporary.c_str(), &status) != 0) continue; // renamed before the stop
        if (!S_ISREG(status.st_mode) || static_cast<uint64_t>(status.st_size) != size) {
            lines.push_back("The interrupted save's " + temporary.string() +
                            " is not the file it wrote; the record stays as it was");
            continue;
        }
        if (::rename(temporary.c_str(), path.c_str()) != 0)
            lines.push_back("Can't finish the interrupted save of " + path.string() + ": " +
                            Reason(errno));
        else
            lines.push_back("Finished the interrupted save of " + path.string());
    }
    (void)SyncFolderOf(journal);
    if (::unlink(journal.c_str()) != 0 && errno != ENOENT)
        lines.push_back("Can't remove the save journal " + journal.string() + ": " + Reason(errno));
    (void)SyncFolderOf(journal);
    return lines;
}

} // namespace Wenlo
