#pragma once

#include <functional>

namespace Wenlo {

class Delegate {
  public:
    // An unset callback is skipped rather than throwing.
    static void InvokeSafe(const std::function<void()>& callback) {
        if (callback) callback();
    }
};

} // namespace Wenlo
