/*
 * Update feeds a timer that starts a coroutine, which darkens the sprite, swaps its picture and
 * lightens it again. The interval, fade speed and picture list all come from GameConfig.
 */
#include "shell/BG.h"

#include <algorithm>

#include "config/GameConfig.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace {
Engine::Color Tint(Engine::Color from, Engine::Color to, float t) {
    // The last step of a fade can overshoot, say 0.95 + 0.1 = 1.05; the clamp ends it exactly on
    // the target colour.
    return Engine::Lerp(from, to, std::clamp(t, 0.0f, 1.0f));
}
} // namespace

Engine::SpriteRenderer* BG::Render() const {
    if (!_Render) _Render = Engine::Ref(GetComponent<Engine::SpriteRenderer>());
    return _Render.get();
}

void BG::AutoRandomBG() {
    currentTime += Engine::Time::deltaTime();
    if (currentTime < GameConfig::instance()->bG.repeatFrequency) return;
    currentTime = 0;
    RandomBG();
}

void BG::RandomBG() {
    const auto& pictures = GameConfig::instance()->bG.bgs;
    int32_t pick = Engine::Random::Range(0, static_cast<int32_t>(pictures.size()));
    StartCoroutine(RandomBG(pictures[static_cast<size_t>(pick)]));
}

Engine::Coroutine BG::RandomBG(std::string next) {
    const float speed = GameConfig::instance()->bG.fadeSpeed;
    float t = 0;
    while (t < 1) {
        // Each half of the fade takes 1 / speed seconds: at speed 2, half a second.
        t += Engine::Time::deltaTime() * speed;
        Render()->color = Tint(Engine::Colors::white, Engine::Colors::black, t);
        co_await Engine::WaitForEndOfFrame{};
    }
    Render()->sprite = std::move(next);
    t = 0;
    while (t < 1) {
        t += Engine::Time::deltaTime() * speed;
        Render()->color = Tint(Engine::Colors::black, Engine::Colors::white, t);
        co_await Engine::WaitForEndOfFrame{};
    }
}
