/*
 * Play restarts the clock, and Update derives both scales and the ripple's fade from the time
 * elapsed.
 */
#include "shell/TapFeedback.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"

void TapFeedback::Play() {
    elapsed_ = 0;
    if (ripple) ripple->gameObject().SetActive(true);
    // Applies the first step at once, without waiting for the next frame.
    Update();
}

void TapFeedback::Update() {
    if (!playing()) return;
    elapsed_ += Engine::Time::deltaTime();
    // Pressed flat at once, then a damped spring back to its shape.
    float s = std::min(elapsed_ / kSquashTime, 1.0f);
    // Starts at 0.16, so 1.16 wide and 0.84 high, and ends at exactly 0.
    float squash =
        s >= 1.0f ? 0.0f : 0.16f * std::exp(-4.0f * s) * std::cos(2.6f * 3.14159265f * s);
    transform().SetLocalScale({1.0f + squash, 1.0f - squash, 1.0f});
    if (!ripple) return;
    float r = std::min(elapsed_ / kRippleTime, 1.0f);
    float grow = 0.75f + 0.65f * (1.0f - (1.0f - r) * (1.0f - r));
    ripple->transform().SetLocalScale({grow, grow, 1.0f});
    ripple->color.a = 1.0f - r * r;
    if (r >= 1.0f) ripple->gameObject().SetActive(false);
}
