#pragma once

#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace Engine {
class AppDriver;
class Scene;
} // namespace Engine

// The game's state as one JSON object for scripts (docs/scripting.md): frame and time, the
// opened saved records, the board, the main screen, and the sounds and log lines since the
// previous state.
class GameStateJson {
  public:
    explicit GameStateJson(Engine::AppDriver& driver) : driver_(driver) {}

    nlohmann::ordered_json Next();
    // The opened records, the board and the main screen ("records", "board", "ui") of any
    // running game, the browser's too.
    static void AddGame(nlohmann::ordered_json& state, const Engine::Scene& scene);

  private:
    nlohmann::ordered_json NewSounds();
    nlohmann::ordered_json NewLogLines();

    Engine::AppDriver& driver_;
    uint64_t soundsReported_ = 0; // sounds played before the last state line
    uint64_t linesReported_ = 0;
};
