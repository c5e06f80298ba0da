/*
 * Builds an App on a recording backend, quits it on destruction, and answers questions about the
 * log and the sounds by counting exact matches. Sounds the backend has dropped from its bounded
 * record are no longer counted.
 */
#include "platform/headless/HeadlessDriver.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/SampleAdService.h"
#include "platform/Statics.h"

namespace Engine {

HeadlessDriver::HeadlessDriver(float frameTime) {
    // Comes before the backend and the App are made, so that the reset cannot wipe state they set
    // up.
    Statics::ResetAll();
    auto backend = std::make_unique<HeadlessBackend>(frameTime);
    // Taken before the move, because the local pointer no longer holds the backend once it is
    // handed to the App.
    backend_ = backend.get();
    app_ = std::make_unique<App>(std::move(backend), std::make_unique<SampleAdService>());
}

HeadlessDriver::~HeadlessDriver() {
    app_->Quit();
}

bool HeadlessDriver::Logged(std::string_view line) const {
    return CountLogged(line) > 0;
}

int HeadlessDriver::CountLogged(std::string_view line) const {
    const auto& entries = Debug::Entries();
    return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                          [&](const LogEntry& e) { return e.text == line; }));
}

int HeadlessDriver::CountSound(std::string_view clip) const {
    return static_cast<int>(std::count_if(backend_->sounds.begin(), backend_->sounds.end(),
                                          [&](const auto& s) { return s.clip == clip; }));
}

} // namespace Engine
