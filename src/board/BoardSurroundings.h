#pragma once

#include <glm/vec3.hpp>

namespace Engine {
class Component;
}

// What the board asks of the rooms above it. The main screen answers while it is enabled;
// without it (a board on its own) auto play is off, nothing runs at double speed and no panel
// covers the board.
class BoardSurroundings {
  public:
    virtual ~BoardSurroundings() = default;

    // Presses on cats are refused while auto play is on.
    virtual bool AutoPlaying() const = 0;
    // Spaces produce twice as fast while double speed runs.
    virtual bool DoubleSpeedRuns() const = 0;
    // A new space's flash waits while a panel covers the board.
    virtual bool PanelOpen() const = 0;
    // Where a merge's experience flies to, in world space.
    virtual glm::vec3 ExperienceTarget() const = 0;
    // Runs the experience's flight, which outlives the cats that merged.
    virtual Engine::Component& FlightRunner() = 0;

    static BoardSurroundings* current() { return current_; }
    static void SetCurrent(BoardSurroundings* surroundings) { current_ = surroundings; }

  private:
    static inline BoardSurroundings* current_ = nullptr;
};
