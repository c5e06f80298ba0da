/*
 * Loads pictures by name and hands out a texture suited to the size they are drawn at. Get calls
 * Load the first time a name is asked for, then RasterFor, which gives a PNG's one texture or
 * finds or draws an SVG raster of the right size step. Both kinds become textures in ToTexture.
 * EndFrame counts the frames that Get stamps on rasters and has to run once a frame for old ones
 * to be freed.
 */
#include "platform/sdl/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <SDL2/SDL_image.h>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace Engine::Sdl {
namespace {

constexpr int64_t kSweepEvery = 60;

// The stream reads the string's own memory, so bytes must stay alive and unchanged while it is in
// use.
RWopsPtr OpenBytes(const std::string& bytes) {
    return RWopsPtr(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

} // namespace

// 4096 is the upper bound, lowered to the renderer's smaller limit: 2048 by 8192 gives 2048. A
// renderer that reports no limit keeps 4096.
TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer), maxSide_(4096) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0 &&
        info.max_texture_height > 0)
        maxSide_ = std::min({maxSide_, info.max_texture_width, info.max_texture_height});
}

TextureCache::Picture TextureCache::Get(std::string_view name, glm::vec2 pixelSize, bool fit) {
    auto found = entries_.find(name);
    // A name that failed before is found as null and is not loaded again.
    Entry* entry = found != entries_.end() ? found->second.get() : Load(name);
    if (!entry) return {nullptr, 1.0f, true};
    Raster* raster = RasterFor(name, *entry, pixelSize, fit);
    if (!raster || !raster->texture) return {nullptr, 1.0f, true};
    raster->lastUsed = frame_;
    // The division cannot be by zero: Load keeps only entries whose width and height are above 0.
    return {raster->texture.get(), entry->naturalSize.x / entry->naturalSize.y};
}

void TextureCache::EndFrame() {
    if (++frame_ % kSweepEvery != 0) return;
    // Only SVG rasters are freed, as they can be drawn again from the kept bytes. A PNG's entry
    // has no bytes, so freeing its texture would lose the picture for good.
    for (auto& [name, entry] : entries_)
        if (entry && entry->svg)
            std::erase_if(entry->rasters, [&](const auto& raster) {
                return frame_ - raster.second.lastUsed > kUnusedFrames;
            });
}

TextureCache::Entry* TextureCache::Load(std::string_view name) {
    std::filesystem::path path = Resources::PicturePath(name);
    auto entry = std::make_unique<Entry>();
    // The null slot is made before loading and filled only on full success, so any failure below
    // leaves the null that stops a second try.
    std::unique_ptr<Entry>& slot = entries_[std::string(name)];
    if (path.empty())
        Debug::LogError("Picture \"" + std::string(name) + "\" not found: no art/" +
                        std::string(name) + ".svg or .png under " + Resources::Root().string());
    else if (!(path.extension() == ".svg" ? LoadSvg(path, *entry) : LoadPng(path, *entry)))
        Debug::LogError("Picture \"" + std::string(name) + "\" cannot be read (" + path.string() +
                        "): " + IMG_GetError());
    else if (entry->naturalSize.x <= 0 || entry->naturalSize.y <= 0)
        Debug::LogError("Picture \"" + std::string(name) + "\" has no size (" + path.string() +
                        ")");
    else
        slot = std::move(entry);
    return slot.get();
}

bool TextureCache::LoadSvg(const std::filesystem::path& path, Entry& entry) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // IMG_GetError reads SDL's error text, so this becomes the reason in Load's log line.
        SDL_SetError("the file cannot be opened");
        return false;
    }
    entry.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    RWopsPtr stream = OpenBytes(entry.bytes);
    // This first raster is used only for its size; RasterFor draws the ones that are shown.
    SurfacePtr natural(stream ? IMG_LoadSVG_RW(stream.get()) : nullptr);
    if (!natural) return false;
    entry.svg = true;
    entry.naturalSize = {static_cast<float>(natural->w), static_cast<float>(natural->h)};
    return true;
}

bool TextureCache::LoadPng(const std::filesystem::path& path, Entry& entry) {
    SurfacePtr surface(IMG_Load(path.c_str()));
    if (!surface) return false;
    TexturePtr texture = ToTexture(surface.get());
    if (!texture) return false;
    entry.naturalSize = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
    entry.rasters[0].texture = std::move(texture);
    return true;
}

TextureCache::Raster* TextureCache::RasterFor(std::string_view name, Entry& entry,
                                              glm::vec2 pixelSize, bool fit) {
    if (!entry.svg) return entry.rasters.empty() ? nullptr : &entry.rasters.begin()->second;
    glm::vec2 natural = entry.naturalSize;
    glm::vec2 ratio = pixelSize / natural;
    // Gives the longer side in output pixels. A 100 by 200 picture over 50 by 50 has ratios 0.5
    // and 0.25: stretched it needs 200 * 0.5 = 100, fitted 200 * 0.25 = 50. Rounded up to steps of
    // 32, these become 128 and 64.
    float longer = std::max(natural.x, natural.y) *
                   (fit ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y));
    // NaN would pass through the clamp and make the cast to int undefined. The clamp's own bounds
    // keep at least one step and a value that fits an int.
    if (!std::isfinite(longer)) longer = 0;
    int steps = static_cast<int>(std::ceil(std::clamp(longer, 1.0f, 1e5f) / kSizeStep));
    int side = std::min(steps * kSizeStep, maxSide_);
    // The slot stays even if drawing fails below, so a bad size is not drawn and logged again at
    // every draw.
    auto [slot, added] = entry.rasters.try_emplace(side);
    if (!added) return &slot->second;
    RWopsPtr stream = OpenBytes(entry.bytes);
    bool wide = natural.x >= natural.y;
    // Only the longer side is given; 0 lets SDL_image work out the other from the picture's
    // aspect.
    SurfacePtr surface(stream ? IMG_LoadSizedSVG_RW(stream.get(), wide ? side : 0, wide ? 0 : side)
                              : nullptr);
    if (surface) slot->second.texture = ToTexture(surface.get());
    if (!slot->second.texture)
        Debug::LogError("Picture \"" + std::string(name) + "\" cannot be drawn at " +
                        std::to_string(side) + " pixels: " + SDL_GetError());
    return &slot->second;
}

TexturePtr TextureCache::ToTexture(SDL_Surface* surface) {
    // Counted before the attempt, so failed textures count too.
    ++rasterCount_;
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface));
    if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

} // namespace Engine::Sdl
