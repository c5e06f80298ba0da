/*
 * Holds the notices in one list for the whole process: Tell appends, Take swaps the list out and
 * leaves it empty. There is no lock, so calls must not overlap.
 */
#include "foundation/SaveNotices.h"

#include "platform/Statics.h"

namespace Wenlo {
namespace {

std::vector<std::string>& Notices() {
    static std::vector<std::string> notices;
    return notices;
}

} // namespace

// A new game's notices are its own.
ENGINE_ON_RESET(ForgetSaveNotices) {
    Notices().clear();
}

void SaveNotices::Tell(std::string text) {
    Notices().push_back(std::move(text));
}

std::vector<std::string> SaveNotices::Take() {
    std::vector<std::string> taken;
    taken.swap(Notices());
    return taken;
}

bool SaveNotices::pending() {
    return !Notices().empty();
}

} // namespace Wenlo
