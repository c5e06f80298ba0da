#include "platform/headless/HeadlessDriver.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/SampleAdService.h"
#include "platform/Statics.h"
#include "platform/Time.h"

namespace Engine {

HeadlessDriver::HeadlessDriver(float frameTime) {
    Statics::ResetAll();
    auto backend = std::make_unique<HeadlessBackend>(frameTime);
    backend_ = backend.get();
    app_ = std::make_unique<App>(std::move(backend), std::make_unique<SampleAdService>());
}

HeadlessDriver::~HeadlessDriver() {
    app_->Quit();
}

void HeadlessDriver::Frames(int count) {
    for (int i = 0; i < count && !app_->quit(); ++i)
        app_->Frame();
}

// Counted in frames' time, not game time: under a full-screen ad game time stands still while
// the ad's own clock runs on.
void HeadlessDriver::Seconds(float seconds) {
    const double end = static_cast<double>(seconds) - 1e-6;
    for (double run = 0; run < end && !app_->quit(); run += backend_->frameTime)
        app_->Frame();
}

void HeadlessDriver::Pointer(PointerRouter::Kind kind, glm::vec2 screen) {
    scene().pointer().Queue(kind, screen);
    Frames(1);
}

void HeadlessDriver::MoveScreen(glm::vec2 screen) {
    Pointer(PointerRouter::Kind::Move, screen);
}
void HeadlessDriver::PressScreen(glm::vec2 screen) {
    Pointer(PointerRouter::Kind::Press, screen);
}
void HeadlessDriver::ReleaseScreen(glm::vec2 screen) {
    Pointer(PointerRouter::Kind::Release, screen);
}
void HeadlessDriver::MoveWorld(glm::vec2 world) {
    MoveScreen(WorldToScreen(world));
}
void HeadlessDriver::PressWorld(glm::vec2 world) {
    PressScreen(WorldToScreen(world));
}
void HeadlessDriver::ReleaseWorld(glm::vec2 world) {
    ReleaseScreen(WorldToScreen(world));
}

glm::vec2 HeadlessDriver::WorldToScreen(glm::vec2 world) const {
    const Camera* camera = Camera::main();
    if (!camera) return world;
    return glm::vec2(camera->WorldToScreenPoint({world.x, world.y, 0.0f}));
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
