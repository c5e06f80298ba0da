#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/Color.h"
#include "platform/sdl/QuadGeometry.h"
#include "platform/sdl/SdlHandles.h"

namespace Engine::Sdl {

// Draws pictures and plain colours onto quads through SDL_RenderGeometry, so turned,
// mirrored and partly filled pictures all take the same path.
class Painter {
  public:
    explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The polygon (unit-square points, a fan from the first) of quad, showing the same part
    // of the picture; without a texture, a plain colour.
    void Fan(SDL_Texture* texture, const Quad& quad, const std::vector<glm::vec2>& polygon,
             const Color& color);
    void Whole(SDL_Texture* texture, const Quad& quad, const Color& color);

  private:
    SDL_Renderer* renderer_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    const std::vector<glm::vec2> square_{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
};

SDL_Color ToSdlColor(const Color& color);

} // namespace Engine::Sdl
