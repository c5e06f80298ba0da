/*
 * Turns a player's acts into frames of the running app: each pointer or key act is handed over
 * first, then one frame runs to take it in, and no frame starts once the app has quit.
 */
#include "platform/AppDriver.h"

#include "platform/Camera.h"

namespace Engine {

void AppDriver::Frames(int count) {
    for (int i = 0; i < count && !app().quit(); ++i)
        Frame();
}

// Counted in frames' time, not game time: under a full-screen ad game time stands still while
// the ad's own clock runs on.
void AppDriver::Seconds(float seconds) {
    // The margin absorbs rounding: with frames of 0.1f, three frames sum to just under 0.3f, and
    // Seconds(0.3f) would otherwise run a fourth.
    const double end = static_cast<double>(seconds) - 1e-6;
    for (double run = 0; run < end && !app().quit(); run += frameTime())
        Frame();
}

void AppDriver::Pointer(PointerRouter::Kind kind, glm::vec2 screen) {
    scene().pointer().Queue(kind, screen);
    Frames(1);
}

void AppDriver::MoveScreen(glm::vec2 screen) {
    Pointer(PointerRouter::Kind::Move, screen);
}
void AppDriver::PressScreen(glm::vec2 screen) {
    Pointer(PointerRouter::Kind::Press, screen);
}
void AppDriver::ReleaseScreen(glm::vec2 screen) {
    Pointer(PointerRouter::Kind::Release, screen);
}
void AppDriver::MoveWorld(glm::vec2 world) {
    MoveScreen(WorldToScreen(world));
}
void AppDriver::PressWorld(glm::vec2 world) {
    PressScreen(WorldToScreen(world));
}
void AppDriver::ReleaseWorld(glm::vec2 world) {
    ReleaseScreen(WorldToScreen(world));
}

glm::vec2 AppDriver::WorldToScreen(glm::vec2 world) const {
    const Camera* camera = Camera::main();
    // Without a main camera, world points are used as screen points.
    if (!camera) return world;
    return glm::vec2(camera->WorldToScreenPoint({world.x, world.y, 0.0f}));
}

void AppDriver::Key(KeyCode key) {
    app().PressKey(key);
    Frames(1);
}

} // namespace Engine
