#pragma once

#include <glm/vec2.hpp>

namespace Engine {

// The play area in reference pixels (origin bottom-left): always 1080 wide, as tall as the
// surface's shape asks, so a taller phone gets a taller screen instead of bands. A surface
// wider than the widest play shape keeps that shape at full height, centred; what the
// camera sees beside it is the world's. Backends tell it their surface's size in pixels.
class Screen {
  public:
    static constexpr int kReferenceWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    static int width() { return kReferenceWidth; }
    static int height() { return height_; }
    // The window's, page's or headless run's size in pixels.
    static glm::ivec2 surface() { return surface_; }
    // width ÷ height of the surface in single precision; 0 without a surface.
    static float surfaceAspect();
    // Screen elements are laid out on a canvas at least this tall: on shorter play areas
    // (tablets, desktop windows) they shrink together, so the board keeps its room.
    static constexpr float kLayoutHeight = 1920.0f;
    // The canvas's size in layout units: the play area, grown to kLayoutHeight if shorter.
    static glm::vec2 layoutSize();
    // Changes each time the play area's height does, so layouts see it with one compare.
    static int layoutVersion() { return version_; }

    static void SetSurface(int width, int height);
    // The widest play shape (width ÷ height); wider surfaces show the world beside it.
    static void SetWidestAspect(float aspect);
    static float widestAspect() { return widest_; }
    // The play area's height for a surface, in reference pixels.
    static int PlayHeight(glm::ivec2 surface, float widest);

  private:
    static void Update();

    static inline glm::ivec2 surface_{kReferenceWidth, kDefaultHeight};
    static inline float widest_ = 0.75f;
    static inline int height_ = kDefaultHeight;
    static inline int version_ = 0;
};

} // namespace Engine
