#include "platform/sdl/Painter.h"

#include <algorithm>

namespace Engine::Sdl {

SDL_Color ToSdlColor(const Color& color) {
    auto byte = [](float v) {
        return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void Painter::Fan(SDL_Texture* texture, const Quad& quad, const std::vector<glm::vec2>& polygon,
                  const Color& color) {
    if (polygon.size() < 3) return;
    SDL_Color tint = ToSdlColor(color);
    if (tint.a == 0) return;
    vertices_.clear();
    for (const glm::vec2& unit : polygon) {
        glm::vec2 at = PointOn(quad, unit);
        // Texture rows run top to bottom, the unit square's v runs up.
        vertices_.push_back({{at.x, at.y}, tint, {unit.x, 1.0f - unit.y}});
    }
    indices_.clear();
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i)
        indices_.insert(indices_.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

void Painter::Whole(SDL_Texture* texture, const Quad& quad, const Color& color) {
    Fan(texture, quad, square_, color);
}

} // namespace Engine::Sdl
