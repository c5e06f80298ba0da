#pragma once

#include "platform/draw/DrawList.h"
#include "platform/draw/ScreenMapping.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/TextureCache.h"

namespace Engine {

class Camera;

namespace Sdl {

// Draws the world as the main camera sees it: sprites in their sorting order, then particles.
class WorldPass {
  public:
    WorldPass(TextureCache& textures, Painter& painter) : textures_(textures), painter_(painter) {}

    void Draw(const DrawList& list, const ScreenMapping& mapping);

  private:
    void DrawSprite(const SpriteRenderer& sprite, const Camera& camera,
                    const ScreenMapping& mapping);
    void DrawParticles(const ParticleSystem& system, const Camera& camera,
                       const ScreenMapping& mapping);
    void DrawPicture(const std::string& name, const Quad& quad, const Color& color,
                     const ScreenMapping& mapping);

    TextureCache& textures_;
    Painter& painter_;
};

} // namespace Sdl
} // namespace Engine
