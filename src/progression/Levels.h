#pragma once

#include <cstdint>

#include "foundation/Singleton.h"
#include "platform/Event.h"

// Experience and levels: experience that reaches its level's requirement raises the level,
// and each level opens the next space of the board while one is left. The screen draws the
// bar and the level-up from its events.
class Levels : public Wenlo::Singleton<Levels> {
  public:
    // Experience or level changed: the bar and the level follow.
    static inline Engine::Event<void()> onExperienceChange;
    // A level was reached (GameData::level is the new one).
    static inline Engine::Event<void()> onLevelUp;
    // The space with this number is about to open.
    static inline Engine::Event<void(int32_t space)> onSpaceOpen;

    // The experience the current level needs; 0 past the last level.
    static int32_t Requirement();

    // Redraws and, when the experience is enough, levels up (as often as it is enough).
    void Refresh();

    void Start() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;
};
