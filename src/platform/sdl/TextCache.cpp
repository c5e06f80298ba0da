/*
 * Turns Text objects into textures and keeps them between frames. Get compares what an entry was
 * last rendered from with what is asked now, and calls Render only when something differs. Render
 * takes its font from Font and passes an outlined text on through WithOutline. EndFrame moves the
 * frame counter that Get stamps on entries, so it has to run once a frame for unused ones to age.
 * LineWidth and LineHeight use Font too, so measuring and drawing share the open fonts and the
 * note of a weight that failed.
 */
#include "platform/sdl/TextCache.h"

#include <algorithm>

#include "platform/Log.h"

namespace Engine::Sdl {
namespace {

constexpr int64_t kSweepEvery = 60;

// Only the remainder by 3 counts: an alignment value of 4 gives 1, so centre, just as 1 and 7 do.
int LineAlign(TextAlign alignment) {
    switch (static_cast<int>(alignment) % 3) {
    case 0:
        return TTF_WRAPPED_ALIGN_LEFT;
    case 1:
        return TTF_WRAPPED_ALIGN_CENTER;
    default:
        return TTF_WRAPPED_ALIGN_RIGHT;
    }
}

} // namespace

TextCache::Rendered TextCache::Get(const Text& text, int pixelSize, int wrapWidth) {
    Entry& entry = entries_[&text];
    int lineAlign = LineAlign(text.alignment);
    // The outline is given at the text's font size, so it is scaled to the drawn size and rounded.
    // An outline of 1 at font size 40 becomes 0.5 + 0.5 = 1 pixel when drawn at 20, but 0.4 + 0.5,
    // cut to 0, at 16: no rim.
    int outline = text.fontSize > 0
                      ? static_cast<int>(text.outline * static_cast<float>(pixelSize) /
                                             static_cast<float>(text.fontSize) +
                                         0.5f)
                      : 0;
    // Entries are found by address alone, so the owner is compared as well: an entry that no
    // longer refers to this text is rendered anew even if the rest matches.
    if (entry.owner.get() != &text || entry.revision != text.revision() ||
        entry.pixelSize != pixelSize || entry.wrapWidth != wrapWidth || entry.bold != text.bold ||
        entry.lineAlign != lineAlign || entry.outline != outline) {
        // Stored before Render, which reads them from the entry. After a failed render they still
        // match, so the text is not tried again until one of them changes.
        entry.outline = outline;
        entry.owner = Ref<const Text>(text);
        entry.revision = text.revision();
        entry.pixelSize = pixelSize;
        entry.wrapWidth = wrapWidth;
        entry.bold = text.bold;
        entry.lineAlign = lineAlign;
        Render(text, entry);
    }
    entry.lastUsed = frame_;
    return {entry.texture.get(), entry.size};
}

void TextCache::EndFrame() {
    // With a sweep every 60 frames, a text last drawn at frame 30 survives the one at 630 (600 is
    // not more than 600) and goes at 660.
    if (++frame_ % kSweepEvery != 0) return;
    std::erase_if(entries_, [&](const auto& item) {
        return !item.second.owner || frame_ - item.second.lastUsed > kUnusedFrames;
    });
}

void TextCache::Render(const Text& text, Entry& entry) {
    // Cleared first, so each early return below leaves no texture and a zero size rather than the
    // old picture.
    entry.texture.reset();
    entry.size = {0.0f, 0.0f};
    if (text.text().empty() || entry.pixelSize <= 0) return;
    TTF_Font* font = Font(text.bold, entry.pixelSize, 0);
    if (!font) return;
    ++renderCount_;
    // Set before each render because texts of different alignment share the font.
    TTF_SetFontWrappedAlign(font, entry.lineAlign);
    SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(
        font, text.text().c_str(), {255, 255, 255, 255}, static_cast<Uint32>(entry.wrapWidth)));
    if (!surface) return;
    if (entry.outline > 0) surface = WithOutline(text, entry, std::move(surface));
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!entry.texture) return;
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    // Measured after the rim is added, so an outlined text reports its size with the rim.
    entry.size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
}

// The letters over a copy drawn with a rim in the outline colour (drawing tints both alike).
SurfacePtr TextCache::WithOutline(const Text& text, const Entry& entry, SurfacePtr fill) {
    // Clamped because converting a float outside the Uint8 range is undefined.
    auto channel = [](float c) { return static_cast<Uint8>(std::clamp(c, 0.0f, 1.0f) * 255.0f); };
    SDL_Color rim{channel(text.outlineColor.r), channel(text.outlineColor.g),
                  channel(text.outlineColor.b), channel(text.outlineColor.a)};
    TTF_Font* font = Font(text.bold, entry.pixelSize, entry.outline);
    if (!font) return fill;
    TTF_SetFontWrappedAlign(font, entry.lineAlign);
    // The rim needs room on both sides: a wrap width of 200 with a rim of 3 becomes 206. 0 must
    // stay 0, as it means no wrapping.
    SurfacePtr back(TTF_RenderUTF8_Blended_Wrapped(
        font, text.text().c_str(), rim,
        static_cast<Uint32>(entry.wrapWidth > 0 ? entry.wrapWidth + 2 * entry.outline : 0)));
    if (!back) return fill;
    // The rim's copy starts one outline further up and left, so the letters are moved in by that
    // much. Blending lets the rim show through their transparent pixels.
    SDL_Rect at{entry.outline, entry.outline, fill->w, fill->h};
    SDL_SetSurfaceBlendMode(fill.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(fill.get(), nullptr, back.get(), &at);
    return back;
}

float TextCache::LineWidth(std::string_view line, int fontSize, bool bold) const {
    TTF_Font* font = fontSize > 0 ? Font(bold, fontSize, 0) : nullptr;
    if (!font || line.empty()) return 0;
    int width = 0;
    // Copied because SDL_ttf needs a terminating null, which a string_view need not have.
    TTF_SizeUTF8(font, std::string(line).c_str(), &width, nullptr);
    // Drawn at a smaller pixel size in a small window, hinting widens letters by a few
    // percent: the margin keeps a fitted line from breaking there.
    return static_cast<float>(width) * 1.08f;
}

float TextCache::LineHeight(int fontSize, bool bold) const {
    TTF_Font* font = fontSize > 0 ? Font(bold, fontSize, 0) : nullptr;
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : 0;
}

TTF_Font* TextCache::Font(bool bold, int pixelSize, int outline) const {
    size_t weight = bold ? 1 : 0;
    // One failed open turns off the whole weight, sizes already open included, so the error is
    // logged once per weight instead of at each draw.
    if (fontMissing_[weight]) return nullptr;
    FontPtr& font = fonts_[{bold, pixelSize, outline}];
    if (!font) {
        const char* path = bold ? kBoldFont : kRegularFont;
        font.reset(TTF_OpenFont(path, pixelSize));
        if (!font) {
            fontMissing_[weight] = true;
            Debug::LogError(std::string("Font cannot be opened (") + path + "): " + TTF_GetError() +
                            "; texts are not drawn");
            return nullptr;
        }
        // Set once at opening: the outline is part of the key, so this font keeps it.
        TTF_SetFontOutline(font.get(), outline);
    }
    return font.get();
}

} // namespace Engine::Sdl
