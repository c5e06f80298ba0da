#pragma once

#include <functional>
#include <vector>

#include <SDL2/SDL.h>

// One frame as a plain SDL program draws it. Record() runs a frame of the engine and keeps
// every draw call it makes (the same textures, places, turns and tints); Draw() makes those
// calls again directly, each with the plainest SDL call that draws it (a copy or a fill for
// a rectangle, whatever call the engine made), and presents.
class PlainFrame {
  public:
    static PlainFrame Record(const std::function<void()>& frame);

    void Draw() const;
    SDL_Renderer* renderer() const { return renderer_; }
    size_t calls() const { return calls_.size(); }

    struct Call {
        enum class Kind { Clear, Clip, Fill, FillF, Copy, Geometry } kind;
        SDL_Color color{};
        SDL_Texture* texture = nullptr;
        bool hasRect = false;
        SDL_Rect rect{}; // clip, fill, or the copy's source
        SDL_FRect target{};
        double angle = 0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        std::vector<SDL_Vertex> vertices{};
        std::vector<int> indices{};
    };

  private:
    SDL_Renderer* renderer_ = nullptr;
    std::vector<Call> calls_;
};
