/*
 * Each activation starts a coroutine that scales the picture from its size at Awake, fades it, and
 * finally deactivates the object.
 */
#include "board/PooledEffect.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Time.h"

void PooledEffect::Awake() {
    if (picture) baseSize_ = picture->size;
}

void PooledEffect::OnEnable() {
    StartCoroutine(Play());
}

Engine::Coroutine PooledEffect::Play() {
    float t = 0;
    while (t < 1.0f) {
        float grow = growFrom + (growTo - growFrom) * t;
        if (Engine::SpriteRenderer* sprite = picture.get()) {
            sprite->size = baseSize_ * grow;
            // Squaring keeps it solid early on: alpha is 0.75 at t = 0.5.
            sprite->color.a = 1.0f - t * t;
        }
        co_await Engine::WaitForEndOfFrame{};
        t += Engine::Time::deltaTime() / lifetime;
    }
    gameObject().SetActive(false);
}
