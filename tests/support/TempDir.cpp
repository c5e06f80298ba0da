#include "support/TempDir.h"

#include <atomic>
#include <string>
#include <unistd.h>

namespace TestSupport {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    // Appended step by step: GCC 12 at -O2 warns falsely (-Wrestrict) about "t" + string.
    std::string name = "t";
    name += std::to_string(getpid());
    name += '_';
    name += std::to_string(counter++);
    path_ = std::filesystem::path(PURRMERGE_TEST_BINARY_DIR) / "tmp" / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code error;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(path_, error);
}

} // namespace TestSupport
