#pragma once

#include "config/GameConfig.h"

class Cat;

// What the board's pieces (its spaces, cats and coin texts) ask of the map that holds them.
// The map answers while it is enabled.
class BoardMap {
  public:
    virtual ~BoardMap() = default;

    // A new cat from the board's template, under the spaces' holder; its space seats it.
    virtual Cat& MakeCat() = 0;
    // Lays the board out at once for its unlocked spaces and returns that layout.
    virtual GameConfig::Filter Layout() = 0;
    // A cat is carried to another space: presses on cats wait.
    virtual bool MovesRunning() const = 0;
    // A drag began: the spaces holding a match light up.
    virtual void DragStarted(const Cat& dragged) = 0;
    // A dragged cat was let go: merge, swap, move or send home, then the lights go out.
    virtual void Dropped(Cat& dropped) = 0;

    static BoardMap* current() { return current_; }
    static void SetCurrent(BoardMap* map) { current_ = map; }

  private:
    static inline BoardMap* current_ = nullptr;
};
