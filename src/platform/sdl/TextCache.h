#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>

#include <glm/vec2.hpp>

#include "platform/Object.h"
#include "platform/Text.h"
#include "platform/TextMeasure.h"
#include "platform/sdl/SdlHandles.h"

namespace Engine::Sdl {

// Texts as textures, rendered in white (drawing tints them) with DejaVu Sans. A text is
// rendered again only when its revision, pixel size, wrap width, weight or alignment changes.
// Each weight, pixel size and outline in use has a font of its own: changing a font's size or
// outline empties its glyph cache, which makes a render some fifty times slower. It also
// measures texts for best fit, with the same fonts.
class TextCache : public TextMeasure {
  public:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        glm::vec2 size{0.0f};
    };

    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr int64_t kUnusedFrames = 600;

    explicit TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    // wrapWidth in pixels; 0 breaks lines only where the text does.
    Rendered Get(const Text& text, int pixelSize, int wrapWidth);
    void EndFrame();
    float LineWidth(std::string_view line, int fontSize, bool bold) const override;
    float LineHeight(int fontSize, bool bold) const override;
    // How many times a text was rendered, for telling a cached draw from a fresh one.
    int64_t renderCount() const { return renderCount_; }

  private:
    struct Entry {
        Ref<const Text> owner;
        uint64_t revision = 0;
        int pixelSize = 0;
        int wrapWidth = 0;
        bool bold = false;
        int lineAlign = 0;
        int outline = 0;
        TexturePtr texture;
        glm::vec2 size{0.0f};
        int64_t lastUsed = 0;
    };

    void Render(const Text& text, Entry& entry);
    SurfacePtr WithOutline(const Text& text, const Entry& entry, SurfacePtr fill);
    TTF_Font* Font(bool bold, int pixelSize, int outline) const;

    SDL_Renderer* renderer_;
    std::unordered_map<const Text*, Entry> entries_;
    // Weight, pixel size and outline; opened on first use, also by measuring.
    mutable std::map<std::tuple<bool, int, int>, FontPtr> fonts_;
    mutable std::array<bool, 2> fontMissing_{false, false};
    int64_t frame_ = 0;
    int64_t renderCount_ = 0;
};

} // namespace Engine::Sdl
