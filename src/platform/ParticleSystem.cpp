/*
 * Advances two clocks in Update, one restarted by Play and one by Stop; IsAlive compares the
 * second with lifetime.
 */
#include "platform/ParticleSystem.h"

#include "platform/Time.h"

namespace Engine {

void ParticleSystem::Play() {
    playing_ = true;
    age_ = 0;
}

void ParticleSystem::Stop() {
    // A repeated Stop must not restart the fade.
    if (!playing_) return;
    playing_ = false;
    sinceStop_ = 0;
}

void ParticleSystem::OnEnable() {
    if (playOnEnable)
        Play();
    else
        sinceStop_ = lifetime;
}

void ParticleSystem::OnDisable() {
    playing_ = false;
    sinceStop_ = lifetime;
}

void ParticleSystem::Update() {
    age_ += Time::deltaTime();
    if (!playing_) sinceStop_ += Time::deltaTime();
}

} // namespace Engine
