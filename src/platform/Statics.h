#pragma once

#include <functional>

namespace Engine {

// Class-wide state (single instances, loaded assets, templates, the log, game time, the
// random source, a fixed clock, listener lists) lives for the whole run. Tests run many
// games in one process, so every such holder registers here how to forget itself, and one
// call forgets them all.
class Statics {
  public:
    static void OnReset(std::function<void()> reset);
    // Everything a new game in this process must not inherit.
    static void ResetAll();
};

} // namespace Engine

// At namespace scope in a holder's own source file: `ENGINE_ON_RESET(Name) { ... }` registers
// the body to run at every ResetAll.
#define ENGINE_ON_RESET(name)                                                                      \
    static void name();                                                                            \
    [[maybe_unused]] static const bool name##Registered =                                          \
        (::Engine::Statics::OnReset(name), true);                                                  \
    static void name()
