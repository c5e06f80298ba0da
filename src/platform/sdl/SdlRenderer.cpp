/*
 * Owns the caches, the painter and the two passes, and redraws the scene from a freshly collected
 * list on each Draw. Draw may run several times a frame, at different sizes; EndFrame then lets
 * the caches age once.
 */
#include "platform/sdl/SdlRenderer.h"

#include <cmath>

#include "platform/Screen.h"

namespace Engine::Sdl {
namespace {

void SetDrawColor(SDL_Renderer* renderer, const Color& color) {
    SDL_Color c = ToSdlColor(color);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer), texts_(renderer), painter_(renderer),
      world_(textures_, painter_), screen_(textures_, texts_, painter_) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    TextMeasure::Use(&texts_);
}

SdlRenderer::~SdlRenderer() {
    // Runs before the members are destroyed, so text measuring never keeps a pointer to a dead
    // cache.
    TextMeasure::Use(nullptr);
}

void SdlRenderer::Draw(const Scene& scene, glm::ivec2 outputSize) {
    glm::vec2 output(outputSize);
    // Drawing works in output pixels throughout, so the output size also stands in for the window
    // size.
    ScreenMapping mapping(
        output, output,
        {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    const PixelRect& view = mapping.viewport();
    SDL_Rect screen{static_cast<int>(std::lround(view.x)), static_cast<int>(std::lround(view.y)),
                    static_cast<int>(std::lround(view.width)),
                    static_cast<int>(std::lround(view.height))};

    // A clip left on the renderer would cut off the backdrop and the world.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SetDrawColor(renderer_, kBars);
    SDL_RenderClear(renderer_);
    SetDrawColor(renderer_, kBackdrop);
    SDL_RenderFillRect(renderer_, &screen);

    // The world reaches beside a play area narrower than the output (the room's art there);
    // screen elements stay inside it.
    list_.Collect(scene);
    world_.Draw(list_, mapping);
    SDL_RenderSetClipRect(renderer_, &screen);
    screen_.Draw(list_, mapping);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::EndFrame() {
    textures_.EndFrame();
    texts_.EndFrame();
}

} // namespace Engine::Sdl
