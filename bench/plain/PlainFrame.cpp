/*
 * Records the SDL draw calls of one frame and replays them without the engine. The six extern "C"
 * functions take the place of SDL's own: while `recording` is set they append a Call to the list
 * `recorded` points at, and they forward to the real function either way. Record() sets up that
 * shared state, runs the frame once, clears it, and turns geometry into copies or fills where it
 * can; Draw() replays the list in order. The state is global, so recordings can't overlap.
 */
#include "plain/PlainFrame.h"

#include <cmath>
#include <cstring>

#include <dlfcn.h>

// The engine's draw calls pass through these while a frame is recorded; they stand in for
// SDL's own (the program's definitions come first) and hand every call on to SDL.
namespace {

bool recording = false;
SDL_Renderer* recordedRenderer = nullptr;
std::vector<PlainFrame::Call>* recorded = nullptr;

// RTLD_NEXT looks past this program's own definition to the next one, SDL's; a plain lookup by
// name could find the wrapper again and recurse without end.
template <class F> F Next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// The draw colour is renderer state, not an argument, so clears and fills must read it at the
// moment of the call.
SDL_Color DrawColor(SDL_Renderer* renderer) {
    SDL_Color c{};
    SDL_GetRenderDrawColor(renderer, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// Call it only while `recording` is set, since `recorded` is null otherwise.
void Keep(SDL_Renderer* renderer, PlainFrame::Call call) {
    recordedRenderer = renderer;
    recorded->push_back(std::move(call));
}

// Used on texture coordinates, which run from 0 to 1: the tolerance is one pixel in a picture 1000
// wide.
bool Same(const SDL_FPoint& a, const SDL_FPoint& b) {
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
}

// A picture on a rectangle drawn as geometry (a fan of four corners: bottom-left, top-left,
// top-right, bottom-right) becomes the copy or fill a plain program would make.
bool AsRectangle(PlainFrame::Call& call) {
    const auto& v = call.vertices;
    if (v.size() != 4 || call.indices != std::vector<int>{0, 1, 2, 0, 2, 3}) return false;
    // A copy or fill has a single tint, so corners of differing colours must stay geometry.
    for (const SDL_Vertex& vertex : v)
        if (std::memcmp(&vertex.color, &v[0].color, sizeof(SDL_Color)) != 0) return false;
    const SDL_FPoint across{v[3].position.x - v[0].position.x, v[3].position.y - v[0].position.y};
    const SDL_FPoint down{v[0].position.x - v[1].position.x, v[0].position.y - v[1].position.y};
    const float width = std::hypot(across.x, across.y), height = std::hypot(down.x, down.y);
    // The dot product over width times height is the cosine of the corner, so sides more than
    // about 0.06 degrees off square are refused, as are empty ones.
    if (width <= 0 || height <= 0 ||
        std::abs(across.x * down.x + across.y * down.y) > 1e-3f * width * height)
        return false;
    const SDL_FPoint topLeft = v[1].tex_coord, bottomRight = v[3].tex_coord;
    // The other two corners must complete an upright source rectangle; a picture turned within its
    // texture coordinates fails here.
    if (!Same(v[0].tex_coord, {topLeft.x, bottomRight.y}) ||
        !Same(v[2].tex_coord, {bottomRight.x, topLeft.y}))
        return false;
    const float angle = std::atan2(across.y, across.x);
    // Projects `down` on `across` turned a quarter clockwise. With y growing downwards, an upright
    // 100 by 50 picture has across (100, 0) and down (0, 50), giving 50; drawn upside down it
    // gives -50, so it is mirrored.
    const bool mirrored = down.x * -across.y / width + down.y * across.x / width < 0;
    const SDL_FPoint centre{(v[0].position.x + v[2].position.x) * 0.5f,
                            (v[0].position.y + v[2].position.y) * 0.5f};
    // The target is the box before turning, around the same centre, because SDL turns a copy about
    // its target's centre when given none.
    call.target = {centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
    call.color = v[0].color;
    if (!call.texture) {
        // A fill can't be turned. Returning here leaves the call as geometry, and the target and
        // colour already set do no harm, as Draw() doesn't read them for that kind.
        if (std::abs(angle) > 1e-4f || mirrored) return false;
        call.kind = PlainFrame::Call::Kind::FillF;
    } else {
        int w = 0, h = 0;
        SDL_QueryTexture(call.texture, nullptr, nullptr, &w, &h);
        call.kind = PlainFrame::Call::Kind::Copy;
        // Radians to degrees; both atan2 with y downwards and SDL count clockwise.
        call.angle = angle * 57.2957795131;
        call.flip = mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
        call.hasRect = !Same(topLeft, {0, 0}) || !Same(bottomRight, {1, 1});
        // Texture coordinates become whole pixels: 0.25 to 0.75 across a picture 256 wide gives x
        // 64 and width 128.
        call.rect = {
            static_cast<int>(std::lround(topLeft.x * static_cast<float>(w))),
            static_cast<int>(std::lround(topLeft.y * static_cast<float>(h))),
            static_cast<int>(std::lround((bottomRight.x - topLeft.x) * static_cast<float>(w))),
            static_cast<int>(std::lround((bottomRight.y - topLeft.y) * static_cast<float>(h)))};
    }
    call.vertices.clear();
    call.indices.clear();
    return true;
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
    // A null rectangle switches clipping off, so it is recorded too, as hasRect false.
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
        // Tint and alpha belong to the texture and may change before its next copy, so each call
        // keeps its own.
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
        // Copied, because the caller's arrays need only last until this call returns.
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
    // Converted after the frame, so that work isn't mixed into the recording; what AsRectangle
    // refuses is replayed as geometry.
    for (Call& call : plain.calls_)
        if (call.kind == Call::Kind::Geometry) AsRectangle(call);
    return plain;
}

// Textures are held by bare pointer, so they and the renderer must still be alive. The calls pass
// through the wrappers above again, but `recording` is off and nothing is added.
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
