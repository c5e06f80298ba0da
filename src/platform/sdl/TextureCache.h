#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/Color.h"
#include "platform/sdl/NameMap.h"
#include "platform/sdl/SdlHandles.h"

namespace Engine::Sdl {

// Pictures by name as textures. SVG pictures are rasterised at the size they are drawn at,
// rounded up to a size step so that zooming does not rasterise them every frame; PNG ones
// are loaded once. A name without a picture logs one error and gives nothing.
class TextureCache {
  public:
    struct Picture {
        SDL_Texture* texture = nullptr;
        float aspect = 1.0f; // width / height
        bool missing = false;
    };

    // How a missing picture is drawn.
    static constexpr Color kPlaceholder{1.0f, 0.0f, 1.0f, 1.0f};

    static constexpr int kSizeStep = 32;
    // Textures not drawn for this many frames are freed.
    static constexpr int64_t kUnusedFrames = 600;

    explicit TextureCache(SDL_Renderer* renderer);

    // The picture to be drawn over pixelSize output pixels, stretched to it or, with fit,
    // fitted into it with its aspect kept.
    Picture Get(std::string_view name, glm::vec2 pixelSize, bool fit = false);
    void EndFrame();
    // How many times a picture was rasterised or loaded.
    int64_t rasterCount() const { return rasterCount_; }

  private:
    struct Raster {
        TexturePtr texture;
        int64_t lastUsed = 0;
    };
    struct Entry {
        bool svg = false;
        std::string bytes; // the SVG file, kept to rasterise it again at other sizes
        glm::vec2 naturalSize{0.0f};
        std::map<int, Raster> rasters; // by longer side in pixels; PNG: one, at 0
    };
    Entry* Load(std::string_view name);
    bool LoadSvg(const std::filesystem::path& path, Entry& entry);
    bool LoadPng(const std::filesystem::path& path, Entry& entry);
    Raster* RasterFor(std::string_view name, Entry& entry, glm::vec2 pixelSize, bool fit);
    TexturePtr ToTexture(SDL_Surface* surface);

    SDL_Renderer* renderer_;
    int maxSide_;
    int64_t frame_ = 0;
    int64_t rasterCount_ = 0;
    // A missing picture stays here as null, so it is reported once.
    NameMap<std::unique_ptr<Entry>> entries_;
};

} // namespace Engine::Sdl
