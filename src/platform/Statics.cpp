/*
 * Keeps the registered reset functions in one list and runs them in the order they were
 * registered.
 */
#include "platform/Statics.h"

#include <vector>

namespace Engine {
namespace {
std::vector<std::function<void()>>& Resets() {
    // Built at first use, so registrations made while other source files initialize their statics
    // find it ready.
    static std::vector<std::function<void()>> resets;
    return resets;
}
} // namespace

void Statics::OnReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void Statics::ResetAll() {
    for (auto& reset : Resets())
        reset();
}

} // namespace Engine
