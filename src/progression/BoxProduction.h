#pragma once

#include "foundation/Singleton.h"
#include "platform/Event.h"

// Box production: the countdown to the next box, the taps that shorten it, and the pause while
// the board is full. The screen draws the countdown from its events.
class BoxProduction : public Wenlo::Singleton<BoxProduction> {
  public:
    // The countdown changed: seconds left until the next box.
    static inline Engine::Event<void(float countdown)> onCountdownChange;
    // The countdown started again; true when the board is full and production waits.
    static inline Engine::Event<void(bool boardFull)> onRestart;

    float countdown() const { return countdown_; }
    bool boardFull() const { return boardFull_; }
    void SetCountdown(float seconds);

    // One tap: a second off the countdown (nothing on a full board), counted for the
    // achievements. False when refused, while cats move.
    bool Tap();
    // Drops an ordinary box on the first free space at once.
    void DropBox();
    // One frame of the countdown; a box lands when it runs out.
    void Produce();

    void Start() override;
    void Update() override { Produce(); }
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Restart(bool boardFull);

    float countdown_ = 0;
    bool boardFull_ = false;
};
