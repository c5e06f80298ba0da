#include "plain/PlainFrame.h"

#include <dlfcn.h>

// The engine's draw calls pass through these while a frame is recorded; they stand in for
// SDL's own (the program's definitions come first) and hand every call on to SDL.
namespace {

bool recording = false;
SDL_Renderer* recordedRenderer = nullptr;
std::vector<PlainFrame::Call>* recorded = nullptr;

template <class F> F Next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

SDL_Color DrawColor(SDL_Renderer* renderer) {
    SDL_Color c{};
    SDL_GetRenderDrawColor(renderer, &c.r, &c.g, &c.b, &c.a);
    return c;
}

void Keep(SDL_Renderer* renderer, PlainFrame::Call call) {
    recordedRenderer = renderer;
    recorded->push_back(std::move(call));
}

} // namespace

extern "C" {

int SDL_RenderClear(SDL_Renderer* renderer) {
    static auto next = Next<decltype(&SDL_RenderClear)>("SDL_RenderClear");
    if (recording)
        Keep(renderer, {.kind = PlainFrame::Call::Kind::Clear, .color = DrawColor(renderer)});
    return next(renderer);
}

int SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
    static auto next = Next<decltype(&SDL_RenderSetClipRect)>("SDL_RenderSetClipRect");
    if (recording)
        Keep(renderer, {.kind = PlainFrame::Call::Kind::Clip,
                        .hasRect = rect != nullptr,
                        .rect = rect ? *rect : SDL_Rect{}});
    return next(renderer, rect);
}

int SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
    static auto next = Next<decltype(&SDL_RenderFillRect)>("SDL_RenderFillRect");
    if (recording)
        Keep(renderer, {.kind = PlainFrame::Call::Kind::Fill,
                        .color = DrawColor(renderer),
                        .hasRect = rect != nullptr,
                        .rect = rect ? *rect : SDL_Rect{}});
    return next(renderer, rect);
}

int SDL_RenderFillRectF(SDL_Renderer* renderer, const SDL_FRect* rect) {
    static auto next = Next<decltype(&SDL_RenderFillRectF)>("SDL_RenderFillRectF");
    if (recording && rect)
        Keep(
            renderer,
            {.kind = PlainFrame::Call::Kind::FillF, .color = DrawColor(renderer), .target = *rect});
    return next(renderer, rect);
}

int SDL_RenderCopyExF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                      const SDL_FRect* target, const double angle, const SDL_FPoint* centre,
                      const SDL_RendererFlip flip) {
    static auto next = Next<decltype(&SDL_RenderCopyExF)>("SDL_RenderCopyExF");
    if (recording && target) {
        PlainFrame::Call call{.kind = PlainFrame::Call::Kind::Copy,
                              .texture = texture,
                              .hasRect = source != nullptr,
                              .rect = source ? *source : SDL_Rect{},
                              .target = *target,
                              .angle = angle,
                              .flip = flip};
        SDL_GetTextureColorMod(texture, &call.color.r, &call.color.g, &call.color.b);
        SDL_GetTextureAlphaMod(texture, &call.color.a);
        Keep(renderer, std::move(call));
    }
    return next(renderer, texture, source, target, angle, centre, flip);
}

int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                       int vertexCount, const int* indices, int indexCount) {
    static auto next = Next<decltype(&SDL_RenderGeometry)>("SDL_RenderGeometry");
    if (recording) {
        PlainFrame::Call call{.kind = PlainFrame::Call::Kind::Geometry, .texture = texture};
        call.vertices.assign(vertices, vertices + vertexCount);
        if (indices) call.indices.assign(indices, indices + indexCount);
        Keep(renderer, std::move(call));
    }
    return next(renderer, texture, vertices, vertexCount, indices, indexCount);
}

} // extern "C"

PlainFrame PlainFrame::Record(const std::function<void()>& frame) {
    PlainFrame plain;
    recorded = &plain.calls_;
    recording = true;
    frame();
    recording = false;
    recorded = nullptr;
    plain.renderer_ = recordedRenderer;
    return plain;
}

void PlainFrame::Draw() const {
    SDL_Renderer* r = renderer_;
    for (const Call& call : calls_) {
        const SDL_Color& c = call.color;
        switch (call.kind) {
        case Call::Kind::Clear:
            SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
            SDL_RenderClear(r);
            break;
        case Call::Kind::Clip:
            SDL_RenderSetClipRect(r, call.hasRect ? &call.rect : nullptr);
            break;
        case Call::Kind::Fill:
            SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
            SDL_RenderFillRect(r, call.hasRect ? &call.rect : nullptr);
            break;
        case Call::Kind::FillF:
            SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(r, &call.target);
            break;
        case Call::Kind::Copy:
            SDL_SetTextureColorMod(call.texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(call.texture, c.a);
            if (call.angle == 0 && call.flip == SDL_FLIP_NONE)
                SDL_RenderCopyF(r, call.texture, call.hasRect ? &call.rect : nullptr, &call.target);
            else
                SDL_RenderCopyExF(r, call.texture, call.hasRect ? &call.rect : nullptr,
                                  &call.target, call.angle, nullptr, call.flip);
            break;
        case Call::Kind::Geometry:
            SDL_RenderGeometry(r, call.texture, call.vertices.data(),
                               static_cast<int>(call.vertices.size()),
                               call.indices.empty() ? nullptr : call.indices.data(),
                               static_cast<int>(call.indices.size()));
            break;
        }
    }
    SDL_RenderPresent(r);
}
