/*
 * Hands the given work to the engine's worker and waits.
 */
#include "foundation/FileWorker.h"

#include "platform/Worker.h"

namespace Wenlo {

void FileWorker::Run(const std::function<void()>& work) {
    Engine::RunOnWorker(work);
}

} // namespace Wenlo
