#include "platform/Statics.h"

#include <vector>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Prefabs.h"
#include "platform/Time.h"

namespace Engine {
namespace {
std::vector<std::function<void()>>& Resets() {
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

void Statics::ForgetEarlierGame() {
    ResetAll();
    Prefabs::Clear();
    Debug::Clear();
    Time::Reset();
    Clock::UseSystemTime();
}

} // namespace Engine
