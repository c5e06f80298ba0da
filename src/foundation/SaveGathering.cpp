#include "foundation/SaveGathering.h"

namespace Wenlo {
namespace {

// Set and read on the main thread, and read by the file worker that it joins at once.
SaveGathering* gathering = nullptr;

} // namespace

SaveGathering* SaveGathering::current() {
    return gathering;
}

void SaveGathering::Open() {
    previous_ = gathering;
    gathering = this;
}

void SaveGathering::Close() {
    gathering = previous_;
}

} // namespace Wenlo
