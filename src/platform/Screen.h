#pragma once

namespace Engine {

// The screen in reference pixels (origin bottom-left). Backends scale the window to it, so
// positions on screen do not depend on the window's resolution.
class Screen {
  public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }

  private:
    static inline int width_ = 1080;
    static inline int height_ = 1920;
};

} // namespace Engine
