/*
 * Wraps raw SDL, SDL_ttf and SDL_mixer pointers in unique_ptr aliases whose release function is a
 * template argument. A handle must go before its library shuts down, because the release call
 * still needs it.
 */
#pragma once

#include <memory>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_ttf.h>

namespace Engine::Sdl {

// Owning holders of SDL objects, each freed by its own SDL function.
template <class T, void (*Free)(T*)> struct Deleter {
    void operator()(T* object) const { Free(object); }
};

// SDL_RWclose returns an int, while Deleter accepts only functions returning void, so this drops
// the result.
inline void CloseRWops(SDL_RWops* stream) {
    SDL_RWclose(stream);
}

using WindowPtr = std::unique_ptr<SDL_Window, Deleter<SDL_Window, SDL_DestroyWindow>>;
using RendererPtr = std::unique_ptr<SDL_Renderer, Deleter<SDL_Renderer, SDL_DestroyRenderer>>;
using TexturePtr = std::unique_ptr<SDL_Texture, Deleter<SDL_Texture, SDL_DestroyTexture>>;
using SurfacePtr = std::unique_ptr<SDL_Surface, Deleter<SDL_Surface, SDL_FreeSurface>>;
using FontPtr = std::unique_ptr<TTF_Font, Deleter<TTF_Font, TTF_CloseFont>>;
using RWopsPtr = std::unique_ptr<SDL_RWops, Deleter<SDL_RWops, CloseRWops>>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, Deleter<Mix_Chunk, Mix_FreeChunk>>;

} // namespace Engine::Sdl
