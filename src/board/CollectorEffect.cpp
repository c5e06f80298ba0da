/*
 * Flies the effect in a straight line to its target, then adds the experience slice by slice, and
 * switches the object off once its particles are gone.
 */
#include "board/CollectorEffect.h"

#include <algorithm>

#include "board/BoardEvents.h"
#include "board/BoardSurroundings.h"
#include "config/GameConfig.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "state/GameData.h"

void CollectorEffect::Show(const glm::vec3& start, const glm::vec3& target, int32_t catId) {
    BoardSurroundings::current()->FlightRunner().StartCoroutine(Collect(start, target, catId));
}

Engine::Coroutine CollectorEffect::Collect(glm::vec3 start, glm::vec3 target, int32_t catId) {
    float t = 0;
    while (t < 1.0f) {
        t = t + Engine::Time::deltaTime() / duration;
        // The last step usually carries t past 1; the clamp stops the flight exactly on the
        // target.
        transform().SetPosition(start + (target - start) * std::clamp(t, 0.0f, 1.0f));
        co_await Engine::WaitForEndOfFrame{};
    }
    if (auto* system = particles.get()) system->Stop();
    const int32_t b = GameConfig::instance()->catData.cats[static_cast<size_t>(catId)].experience;
    int32_t e = b;
    while (e >= 1) {
        // The floor of 1 keeps the loop ending for small amounts: 30 / 60 is 0 in whole numbers,
        // so 30 is paid 1 a frame over 30 frames.
        int32_t s = std::max(b / fillFrameRate, 1);
        e = e - s;
        GameData::instance().experience += s;
        BoardEvents::onExperienceChange.Invoke();
        co_await Engine::WaitForEndOfFrame{};
    }
    while (particles && particles->IsAlive())
        co_await Engine::WaitForEndOfFrame{};
    gameObject().SetActive(false); // back to the pool
}
