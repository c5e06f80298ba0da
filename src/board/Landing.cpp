#include "board/Landing.h"

#include <algorithm>
#include <cmath>

#include "board/BoardSurroundings.h"
#include "config/GameConfig.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace {

// A spring that starts squashed flat and wobbles back to rest.
float Wobble(float t) {
    return std::exp(-4.0f * t) * std::cos(3.0f * 3.14159265f * t);
}

} // namespace

void BoxLanding::Play() {
    elapsed_ = 0;
    Pose(kFallHeight, 0);
    SetEnabled(true);
}

// At rest it leaves the frame's steps, so a full board of settled boxes costs nothing.
void BoxLanding::Update() {
    if (!playing()) {
        SetEnabled(false);
        return;
    }
    elapsed_ += Engine::Time::deltaTime();
    if (elapsed_ < kFallTime) {
        float t = elapsed_ / kFallTime;
        Pose(kFallHeight * (1.0f - t * t), 0); // falls faster and faster
        return;
    }
    float t = std::min((elapsed_ - kFallTime) / kSettleTime, 1.0f);
    Pose(0, t >= 1.0f ? 0.0f : 0.22f * Wobble(t));
}

void BoxLanding::Pose(float height, float squash) {
    for (Engine::Transform* picture : transform().children()) {
        // The squash keeps the bottom on the space: a flatter box is also lower.
        picture->SetLocalScale({1.0f + squash, 1.0f - squash, 1.0f});
        picture->SetLocalPosition({0.0f, height - squash * 0.7f, 0.0f});
    }
}

void SpaceFlash::Play(std::string lit) {
    lit_ = std::move(lit);
    waiting_ = true;
    SetEnabled(true);
}

// Unlit and not waiting, it leaves the frame's steps until the next flash.
void SpaceFlash::Update() {
    if (!waiting_ && !flashing()) {
        SetEnabled(false);
        return;
    }
    if (!picture) return;
    if (waiting_) {
        const BoardSurroundings* around = BoardSurroundings::current();
        if (around && around->PanelOpen()) return;
        waiting_ = false;
        elapsed_ = 0;
        unlit_ = picture->sprite;
        picture->sprite = lit_;
    }
    if (!flashing()) return;
    elapsed_ += Engine::Time::deltaTime();
    // A warm glow that fades as the flash ends.
    float t = std::min(elapsed_ / kFlashTime, 1.0f);
    picture->color = {1.0f, 1.0f - 0.1f * (1.0f - t), 1.0f - 0.35f * (1.0f - t), 1.0f};
    if (t < 1.0f) return;
    picture->color = Engine::Colors::white;
    if (picture->sprite == lit_) picture->sprite = unlit_;
}
