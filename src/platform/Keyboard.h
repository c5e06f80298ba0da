#pragma once

#include <bitset>

namespace Engine {

// The keys the game answers to; FullScreen (F11, Alt+Enter) goes to the backend.
enum class KeyCode { Space, Escape, S, M, FullScreen, Count };

// Keys pressed during the frame: the backend presses them before the frame's steps, and the
// scene forgets them at its end.
class Keyboard {
  public:
    void Press(KeyCode key) { down_.set(static_cast<size_t>(key)); }
    bool GetKeyDown(KeyCode key) const { return down_.test(static_cast<size_t>(key)); }
    void EndFrame() { down_.reset(); }

  private:
    std::bitset<static_cast<size_t>(KeyCode::Count)> down_;
};

} // namespace Engine
