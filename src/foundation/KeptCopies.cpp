/*
 * Puts a saved file's contents aside under a time-stamped name in the same folder, either by
 * renaming the file or by writing given bytes to a new one. Both ways try numbered candidate names
 * until one is free, then meet in Kept, which adjusts ownership and mode and prunes old copies.
 * Failures come back as text in the result. No state is held between calls: earlier copies are
 * found by listing the folder.
 */
#include "foundation/KeptCopies.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Clock.h"
#include "platform/RenameNoReplace.h"

namespace Wenlo {
namespace {

std::string Reason(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// Pads to two digits, 7 becoming "07", so stamps have a fixed width; DropOldCopies needs that to
// compare them as text and to find the suffix.
std::string Two(int32_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// Candidate and DropOldCopies must share this text: pruning counts only names that begin with it.
std::string Prefix(const std::filesystem::path& path) {
    return path.filename().string() + ".damaged-";
}

// The n-th free candidate name (n from 1) for a copy made now.
std::filesystem::path Candidate(const std::filesystem::path& path, int n) {
    Engine::LocalDateTime now = Engine::Clock::Now();
    std::string name = Prefix(path) + std::to_string(now.year) + Two(now.month) + Two(now.day) +
                       "-" + Two(now.hour) + Two(now.minute) + Two(now.second);
    if (n > 1) name += "-" + std::to_string(n);
    return path.parent_path() / name;
}

// A moved file keeps its owner and mode; the player owning the folder must be able to use it.
void HandToFolderOwner(const std::filesystem::path& copy) {
    struct stat folder {};
    std::filesystem::path parent = copy.parent_path().empty() ? "." : copy.parent_path();
    // Giving a file to another owner takes root, so other users skip it. A failed chown is ignored
    // and the copy still counts as kept.
    if (::geteuid() == 0 && ::stat(parent.c_str(), &folder) == 0)
        (void)::chown(copy.c_str(), folder.st_uid, folder.st_gid);
    struct stat file {};
    // Adds owner read and write to the permission bits already there: 0444 becomes 0644.
    if (::stat(copy.c_str(), &file) == 0)
        (void)::chmod(copy.c_str(), (file.st_mode & 0777) | S_IRUSR | S_IWUSR);
}

// Only the newest copies stay. Names sort by time; a same-second "-N" sorts after its first.
void DropOldCopies(const std::filesystem::path& path) {
    std::filesystem::path parent = path.parent_path().empty() ? "." : path.parent_path();
    std::string prefix = Prefix(path);
    std::vector<std::filesystem::path> copies;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(parent, error))
        if (entry.path().filename().string().starts_with(prefix)) copies.push_back(entry.path());
    if (copies.size() <= kKeptCopies) return;
    // Splits a name into its stamp and its number, so that "-10" sorts after "-2", which plain
    // text order would reverse. A name without a suffix counts as number 1.
    auto key = [&](const std::filesystem::path& p) {
        std::string name = p.filename().string().substr(prefix.size());
        size_t dash = name.find('-', 9); // after YYYYMMDD-
        int n = dash == std::string::npos ? 1 : std::atoi(name.c_str() + dash + 1);
        return std::make_pair(name.substr(0, dash), n);
    };
    std::sort(copies.begin(), copies.end(),
              [&](const auto& a, const auto& b) { return key(a) < key(b); });
    // The oldest come first after the sort: with 7 copies, indexes 0 and 1 are removed. A failed
    // removal is ignored.
    for (size_t i = 0; i + kKeptCopies < copies.size(); ++i)
        std::filesystem::remove(copies[i], error);
}

KeptCopy Kept(const std::filesystem::path& path, const std::filesystem::path& copy) {
    HandToFolderOwner(copy);
    DropOldCopies(path);
    return {copy, ""};
}

KeptCopy Failed(const std::filesystem::path& path, int error) {
    return {std::nullopt, "Can't keep a copy of \"" + path.string() + "\": " + Reason(error)};
}

constexpr int kMaxCandidates = 1000;

} // namespace

KeptCopy KeepDamagedFile(const std::filesystem::path& path) {
    for (int n = 1; n <= kMaxCandidates; ++n) {
        std::filesystem::path copy = Candidate(path, n);
        if (Engine::RenameNoReplace(path, copy) == 0) return Kept(path, copy);
        if (errno == EEXIST) continue;
        // These two codes lead to the fallback below; any other error would not be cured by
        // another name, so it ends the search.
        if (errno != EINVAL && errno != ENOSYS) return Failed(path, errno);
        // A file system without the no-replace rename: look first, then rename.
        std::error_code taken;
        // Plain rename replaces an existing target, so a taken name has to be skipped before it.
        if (std::filesystem::exists(copy, taken)) continue;
        if (::rename(path.c_str(), copy.c_str()) == 0) return Kept(path, copy);
        return Failed(path, errno);
    }
    return Failed(path, EEXIST);
}

KeptCopy KeepCopyAsItWas(const std::filesystem::path& path, std::string_view bytes) {
    for (int n = 1; n <= kMaxCandidates; ++n) {
        std::filesystem::path copy = Candidate(path, n);
        // O_EXCL makes open fail with EEXIST when the name is taken, so no earlier copy is
        // overwritten.
        int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return Failed(path, errno);
        bool written = true;
        // write may accept only part of the data, so the loop goes on with the rest; an
        // interrupted call is repeated. Empty bytes skip the loop and leave an empty copy.
        for (std::string_view rest = bytes; written && !rest.empty();) {
            ssize_t count = ::write(fd, rest.data(), rest.size());
            if (count < 0 && errno == EINTR) continue;
            written = count > 0;
            if (written) rest.remove_prefix(static_cast<size_t>(count));
        }
        // Saved now because close and unlink may change errno; the first failure is the one
        // reported.
        int error = errno;
        written = written && ::fsync(fd) == 0;
        if (!written) error = errno;
        if (::close(fd) != 0 && written) {
            written = false;
            error = errno;
        }
        if (written) return Kept(path, copy);
        ::unlink(copy.c_str());
        return Failed(path, error);
    }
    return Failed(path, EEXIST);
}

} // namespace Wenlo
