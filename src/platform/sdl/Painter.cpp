/*
 * Turns quads in output pixels into SDL draw calls. Rect works the corners back into an upright
 * target, an angle and a flip, and passes sheared quads on to Fan, which builds triangles. Tint is
 * state that stays on a texture, so both set it before they draw with one. The buffers are members
 * so that their memory is reused from call to call.
 */
#include "platform/sdl/Painter.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Engine::Sdl {
namespace {

constexpr float kDegreesPerRadian = 57.2957795131f;

} // namespace

SDL_Color ToSdlColor(const Color& color) {
    auto byte = [](float v) {
        // Adding 0.5 before the cut rounds to the nearest step: 0.5 becomes 127.5, then 128.
        return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

SDL_Texture* Painter::White() {
    if (!white_) {
        white_.reset(
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1));
        if (!white_) return nullptr;
        const Uint32 pixel = 0xffffffffu;
        SDL_UpdateTexture(white_.get(), nullptr, &pixel, 4);
        SDL_SetTextureBlendMode(white_.get(), SDL_BLENDMODE_BLEND);
    }
    return white_.get();
}

void Painter::Rect(SDL_Texture* texture, const Quad& quad, const UnitRect& part,
                   const Color& color) {
    const SDL_Color tint = ToSdlColor(color);
    if (tint.a == 0) return;
    const Quad drawn = SubQuad(quad, part);
    const auto& c = drawn.corners;
    // Along the picture's rows, and down its columns (texture rows run top to bottom).
    const glm::vec2 across = c[3] - c[0], down = c[0] - c[1];
    const float width = glm::length(across), height = glm::length(down);
    if (width <= 0.0f || height <= 0.0f) return;
    // The dot product over both lengths is the cosine of the angle between the sides. Beyond
    // 0.001, about 0.06 degrees off square, a turned rectangle can't show the shape. Fan fills
    // only vertices_ and indices_, so polygon_ can be passed to it.
    if (std::abs(glm::dot(across, down)) > 1e-3f * width * height) {
        polygon_.assign({part.min, {part.min.x, part.max.y}, part.max, {part.max.x, part.min.y}});
        Fan(texture, quad, polygon_, color);
        return;
    }
    const float angle = std::atan2(across.y, across.x);
    // Where down would point if the quad were only turned. A quad swapped left to right has across
    // pointing left and down still pointing down, so this points up and the quad counts as
    // mirrored: a half turn plus a vertical flip gives the swap.
    const glm::vec2 unturnedDown{-across.y / width, across.x / width};
    const bool mirrored = glm::dot(down, unturnedDown) < 0.0f;
    const glm::vec2 centre = (c[0] + c[2]) * 0.5f;
    // The rectangle before turning, around the same centre, since SDL turns about the target's
    // middle when given no other point.
    const SDL_FRect target{centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
    const bool upright = std::abs(angle) < 1e-4f && !mirrored;
    if (!texture && upright) {
        SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
        SDL_RenderFillRectF(renderer_, &target);
        return;
    }
    SDL_Rect source{0, 0, 1, 1};
    const SDL_Rect* from = nullptr;
    if (!texture) {
        // A plain fill can't be turned, so a turned or mirrored plain colour is drawn as a
        // stretched white pixel with a tint.
        texture = White();
        if (!texture) return;
    } else if (part.min != glm::vec2(0.0f) || part.max != glm::vec2(1.0f)) {
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        const float fw = static_cast<float>(w), fh = static_cast<float>(h);
        source.x = static_cast<int>(std::lround(part.min.x * fw));
        // Texture rows start at the top, so the part's upper edge gives the first row: v from 0.5
        // to 1 of a picture 100 pixels high reads rows from 0, 50 of them.
        source.y = static_cast<int>(std::lround((1.0f - part.max.y) * fh));
        // Both edges are rounded before subtracting, so adjoining parts meet at the same column.
        // At least one pixel is read however thin the part is.
        source.w = std::max(1, static_cast<int>(std::lround(part.max.x * fw)) - source.x);
        source.h = std::max(1, static_cast<int>(std::lround((1.0f - part.min.y) * fh)) - source.y);
        from = &source;
    }
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopyExF(renderer_, texture, from, &target, angle * kDegreesPerRadian, nullptr,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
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
    if (texture) {
        // The vertices carry the tint; a tint left on the texture by Rect must not add to it.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    // Triangles share point 0: four points give 0, 1, 2 and 0, 2, 3.
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i)
        indices_.insert(indices_.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

} // namespace Engine::Sdl
