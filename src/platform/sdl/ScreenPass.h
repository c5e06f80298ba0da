#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/draw/DrawList.h"
#include "platform/draw/ScreenMapping.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"

namespace Engine {

class Image;
class Text;

namespace Sdl {

// Draws the screen layer: canvases by sorting order, each depth-first in child order, so
// later siblings cover earlier ones.
class ScreenPass {
  public:
    // Colour factor of the graphics of buttons that are not interactable.
    static constexpr Color kDim{0.55f, 0.55f, 0.55f, 0.8f};

    ScreenPass(TextureCache& textures, TextCache& texts, Painter& painter)
        : textures_(textures), texts_(texts), painter_(painter) {}

    void Draw(const DrawList& list, const ScreenMapping& mapping);

  private:
    void DrawTree(const Transform& transform, const Canvas& canvas, const DrawList& list,
                  const ScreenMapping& mapping);
    void DrawImage(const Image& image, const Quad& quad, Color color);
    void DrawText(const Text& text, const Quad& quad, glm::vec2 rectSize, const Color& color);

    TextureCache& textures_;
    TextCache& texts_;
    Painter& painter_;
    std::vector<glm::vec2> polygon_;
};

} // namespace Sdl
} // namespace Engine
