/*
 * Turns a surface's pixel size into the height of a play area of fixed width. Both setters go
 * through Update, which raises the version only when the height really changes.
 */
#include "platform/Screen.h"

#include <algorithm>
#include <cmath>

#include "platform/Statics.h"

namespace Engine {
namespace {

// Taller shapes than this are no phone's: they are shown at this shape, with bands.
constexpr float kTallestAspect = 0.3f;

} // namespace

float Screen::surfaceAspect() {
    if (surface_.x <= 0 || surface_.y <= 0) return 0;
    return static_cast<float>(surface_.x) / static_cast<float>(surface_.y);
}

glm::vec2 Screen::layoutSize() {
    glm::vec2 play(static_cast<float>(width()), static_cast<float>(height()));
    // A play area 1440 high shrinks by 0.75, giving a layout of 1440 by 1920.
    float shrink = std::min(1.0f, play.y / kLayoutHeight);
    return play / shrink;
}

int Screen::PlayHeight(glm::ivec2 surface, float widest) {
    if (surface.x <= 0 || surface.y <= 0) return kDefaultHeight;
    float aspect = static_cast<float>(surface.x) / static_cast<float>(surface.y);
    // The max keeps the upper bound from falling below the lower, which std::clamp does not allow.
    // With widest 0.75, a 1600 by 1200 surface is held to 0.75 and gives 1440.
    float shown = std::clamp(aspect, kTallestAspect, std::max(widest, kTallestAspect));
    return static_cast<int>(std::lround(static_cast<float>(kReferenceWidth) / shown));
}

void Screen::SetSurface(int width, int height) {
    surface_ = {width, height};
    Update();
}

void Screen::SetWidestAspect(float aspect) {
    widest_ = aspect;
    Update();
}

void Screen::Update() {
    int height = PlayHeight(surface_, widest_);
    if (height == height_) return;
    height_ = height;
    ++version_;
}

ENGINE_ON_RESET(ForgetSurface) {
    Screen::SetWidestAspect(0.75f);
    Screen::SetSurface(Screen::kReferenceWidth, Screen::kDefaultHeight);
}

} // namespace Engine
