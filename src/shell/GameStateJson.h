#pragma once

#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace Engine {
class HeadlessDriver;
}

// The game's state as one JSON object for scripts (docs/scripting.md): frame and time, the
// opened saved records, the board, the main screen, and the sounds and log lines since the
// previous state.
class GameStateJson {
  public:
    explicit GameStateJson(Engine::HeadlessDriver& driver) : driver_(driver) {}

    nlohmann::ordered_json Next();

  private:
    nlohmann::ordered_json NewSounds();
    nlohmann::ordered_json NewLogLines();

    Engine::HeadlessDriver& driver_;
    uint64_t soundsReported_ = 0; // sounds played before the last state line
    uint64_t linesReported_ = 0;
};
