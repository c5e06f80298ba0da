#pragma once

#include <functional>

namespace Engine {

// Class-wide state (single instances, loaded assets) lives for the whole run. Tests run many
// games in one process, so every such holder registers how to forget itself here.
class Statics {
  public:
    static void OnReset(std::function<void()> reset);
    static void ResetAll();
    // Everything a new game in this process must not inherit: the registered holders, the
    // templates, the captured log, the game clock and a fixed device clock.
    static void ForgetEarlierGame();
};

} // namespace Engine
