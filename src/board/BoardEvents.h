#pragma once

#include "platform/Event.h"

class Cat;

// What the board tells the rooms above it. The main screen listens while it is enabled; a
// board on its own tells no one.
struct BoardEvents {
    // Production starts its countdown again; true when the board is full and production stops.
    static inline Engine::Event<void(bool boardFull)> onProductionRestart;
    // The cats on the board changed (merge, purchase, drop, move, spin), and the income with them.
    static inline Engine::Event<void()> onCatsChange;
    // Experience was paid: the bar and the level follow.
    static inline Engine::Event<void()> onExperienceChange;
    // A merge reached a kind never reached before; GameData::unlockedCat is that kind now.
    static inline Engine::Event<void()> onNewKind;
    // A surprise box was pressed: the spinner decides its kind.
    static inline Engine::Event<void(Cat&)> onSurpriseBoxPress;
};
