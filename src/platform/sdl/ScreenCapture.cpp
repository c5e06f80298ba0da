/*
 * Queues screenshot requests and works them off in one go. Take draws each into its own off-screen
 * texture through the caller's draw function, and TakeOne copies the pixels to a surface and
 * writes the file. A failure ends only its own shot: the reason comes back as text and the loop
 * goes on.
 */
#include "platform/sdl/ScreenCapture.h"

#include <algorithm>
#include <string>

#include <SDL2/SDL_image.h>

#include "platform/CapturedScreens.h"
#include "platform/Log.h"

namespace Engine::Sdl {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

// Puts the window back as the render target however the capture ends.
struct TargetGuard {
    SDL_Renderer* renderer;
    ~TargetGuard() { SDL_SetRenderTarget(renderer, nullptr); }
};

} // namespace

void ScreenCapture::Request(const std::filesystem::path& path, int factor) {
    requests_.push_back({path, factor});
}

void ScreenCapture::Take(SDL_Renderer* renderer, glm::ivec2 outputSize,
                         const std::function<void(glm::ivec2)>& draw) {
    // The queue is emptied before anything is drawn, so a request made while drawing waits for the
    // next Take and can't disturb the loop.
    std::vector<Shot> shots = std::move(requests_);
    requests_.clear();
    for (const Shot& shot : shots) {
        // Stays empty on success, which is how the check below tells a failure.
        std::string error;
        if (shot.factor < 1)
            error = "the size factor " + std::to_string(shot.factor) + " is below 1";
        else if (TakeOne(renderer, shot, outputSize * CaptureFactor(shot.factor), draw, error)) {
            Debug::Log("Screenshot saved: " + shot.path.string());
            CaptureWritten(shot.path);
        }
        if (!error.empty())
            Debug::LogError("Screenshot " + shot.path.string() + " failed: " + error);
    }
}

bool ScreenCapture::TakeOne(SDL_Renderer* renderer, const Shot& shot, glm::ivec2 size,
                            const std::function<void(glm::ivec2)>& draw, std::string& error) {
    auto fail = [&](const char* what) {
        // Read while the return value is worked out, before the guard's destructor makes another
        // SDL call that could replace the message.
        error = std::string(what) + ": " + SDL_GetError();
        return false;
    };
    TexturePtr target(
        SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    if (!target) return fail("no off-screen texture of that size");
    SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, kFormat));
    if (!pixels) return fail("no memory for the picture");
    {
        // The block ends before the PNG is written, so the window is the target again by then and,
        // on each way out, before the texture is destroyed.
        TargetGuard guard{renderer};
        if (SDL_SetRenderTarget(renderer, target.get()) != 0) return fail("cannot draw off-screen");
        draw(size);
        if (SDL_RenderReadPixels(renderer, nullptr, kFormat, pixels->pixels, pixels->pitch) != 0)
            return fail("cannot read the picture back");
    }
    if (IMG_SavePNG(pixels.get(), shot.path.c_str()) != 0) return fail("cannot write the PNG");
    return true;
}

} // namespace Engine::Sdl
