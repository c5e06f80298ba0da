#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/Color.h"
#include "platform/draw/QuadGeometry.h"
#include "platform/sdl/SdlHandles.h"

namespace Engine::Sdl {

// Draws pictures and plain colours onto quads. Rectangles, turned or mirrored, go through
// SDL_RenderCopyExF (or a plain fill), which every renderer does quickly; only shapes that are
// no rectangle (radial fills, sheared quads) go through SDL_RenderGeometry, which the software
// renderer does slowly.
class Painter {
  public:
    explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Draws the region `part` of the quad (in its unit square) with the same region of the
    // picture; without a texture, a plain colour.
    void Rect(SDL_Texture* texture, const Quad& quad, const UnitRect& part, const Color& color);
    void Whole(SDL_Texture* texture, const Quad& quad, const Color& color) {
        Rect(texture, quad, UnitRect{}, color);
    }
    // The polygon (unit-square points, a fan from the first) of quad, showing the same part
    // of the picture.
    void Fan(SDL_Texture* texture, const Quad& quad, const std::vector<glm::vec2>& polygon,
             const Color& color);

  private:
    SDL_Texture* White();

    SDL_Renderer* renderer_;
    TexturePtr white_; // 1x1, for turned plain rectangles
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<glm::vec2> polygon_;
};

SDL_Color ToSdlColor(const Color& color);

} // namespace Engine::Sdl
