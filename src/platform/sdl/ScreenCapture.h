#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/sdl/SdlHandles.h"

namespace Engine::Sdl {

// Screenshots asked for during a frame, taken when the next frame is drawn: into an
// off-screen texture the output size times the factor, read back and saved as PNG.
class ScreenCapture {
  public:
    void Request(const std::filesystem::path& path, int factor);
    bool pending() const { return !requests_.empty(); }
    // Draws each capture with draw(size in pixels) and saves it; failures are logged.
    void Take(SDL_Renderer* renderer, glm::ivec2 outputSize,
              const std::function<void(glm::ivec2)>& draw);

  private:
    struct Shot {
        std::filesystem::path path;
        int factor = 1;
    };

    static bool TakeOne(SDL_Renderer* renderer, const Shot& shot, glm::ivec2 size,
                        const std::function<void(glm::ivec2)>& draw, std::string& error);

    std::vector<Shot> requests_;
};

} // namespace Engine::Sdl
