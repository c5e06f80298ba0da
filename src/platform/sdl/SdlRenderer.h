#pragma once

#include <glm/vec2.hpp>

#include "platform/draw/DrawList.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/ScreenPass.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/WorldPass.h"

namespace Engine::Sdl {

// Draws a whole frame of the scene into the renderer's current target: bars, the world,
// then the screen layer, all inside the letterboxed reference screen.
class SdlRenderer {
  public:
    static constexpr Color kBars{0.04f, 0.035f, 0.05f, 1.0f};
    static constexpr Color kBackdrop{0.13f, 0.11f, 0.16f, 1.0f};

    // Its texts measure every text for best fit while it lives.
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Draw(const Scene& scene, glm::ivec2 outputSize);
    // Frees what has not been drawn for a while.
    void EndFrame();

    const TextureCache& textures() const { return textures_; }
    const TextCache& texts() const { return texts_; }

  private:
    SDL_Renderer* renderer_;
    TextureCache textures_;
    TextCache texts_;
    Painter painter_;
    DrawList list_;
    WorldPass world_;
    ScreenPass screen_;
};

} // namespace Engine::Sdl
