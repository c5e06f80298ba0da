#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Wenlo {

// Several record files replaced as one set, so that a crash never leaves some of them from one
// save beside others from the save before. Every file is first written and synced beside its
// old one (a temporary name, SafeFile.h); then a journal naming them and their temporaries is
// made in their folder; then they are renamed
// into place and the journal is removed. A start that finds the journal finishes its renames
// first (RollForwardSavedSet), so every file of the set is either all old or all new.
inline constexpr const char* kJournalName = "purrmerge.journal";

struct SavedFile {
    std::filesystem::path path;
    std::string bytes;
};

// Writes files (all in one folder) as one set; one file is simply replaced atomically. On a
// failure before the journal is made nothing is replaced and no temporary file stays; the
// message names the file and the reason.
std::optional<std::string> WriteAsOneSet(const std::vector<SavedFile>& files);

// Called after every rename of every set this process writes (the rename's index among the
// set's count), on the thread that writes it: a test stops the process there to see what a
// crash at that moment leaves. None by default.
void SetRenameWatch(std::function<void(size_t renamed, size_t count)> watch);

// Finishes the set that the journal in folder names, if there is one: each of its files still
// waiting at its temporary name, whole, is renamed into place; then the journal goes. Lines say
// what was done or what could not be (empty when there was no journal).
std::vector<std::string> RollForwardSavedSet(const std::filesystem::path& folder);

} // namespace Wenlo
