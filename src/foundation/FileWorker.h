#pragma once

#include <functional>

namespace Wenlo {

// Where the record files are read, and the saves of a quit or a pause written: off the main
// thread, which waits for the work to end.
class FileWorker {
  public:
    static void Run(const std::function<void()>& work);
};

} // namespace Wenlo
