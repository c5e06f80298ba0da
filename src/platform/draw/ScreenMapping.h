#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

class Camera;

// A rectangle in output pixels (origin top-left, y down).
struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
};

// Maps the reference screen (origin bottom-left, y up) onto an output of another size,
// letterboxed: scaled as large as fits with its aspect kept, centred, bars around it.
// The window can differ from the output it is drawn into (high-DPI drawables, captures).
class ScreenMapping {
  public:
    ScreenMapping(glm::vec2 window, glm::vec2 output, glm::vec2 reference);

    glm::vec2 window() const { return window_; }
    // Where the reference screen lands in the output.
    const PixelRect& viewport() const { return viewport_; }
    // The whole output; the world is drawn over all of it, beside the screen too.
    PixelRect output() const { return {0, 0, output_.x, output_.y}; }
    // Output pixels per reference pixel; 0 when the output has no area.
    float scale() const { return scale_; }

    glm::vec2 ReferenceToOutput(glm::vec2 reference) const;
    glm::vec2 OutputToReference(glm::vec2 output) const;
    // Window points are those of mouse events (window coordinates, y down).
    glm::vec2 WindowToReference(glm::vec2 window) const;
    glm::vec2 ReferenceToWindow(glm::vec2 reference) const;

  private:
    glm::vec2 window_;
    glm::vec2 output_;
    glm::vec2 reference_;
    glm::vec2 outputPerWindow_;
    PixelRect viewport_;
    float scale_ = 0;
};

// A world point as seen by camera, in output pixels. Without a camera the world's x and y
// are taken as reference pixels, as the pointer routing does.
glm::vec2 WorldToOutput(const Camera* camera, const glm::vec3& world, const ScreenMapping& mapping);
} // namespace Engine
