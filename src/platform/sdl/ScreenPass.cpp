/*
 * Draws the canvases in list order, each as a tree with parents before children, so children cover
 * their parents. DrawTree turns each rectangle into a quad in output pixels and hands its graphics
 * to DrawImage or DrawText. Those fetch a texture from their cache, settle which part of the quad
 * it covers and leave the drawing to the painter.
 */
#include "platform/sdl/ScreenPass.h"

#include <array>
#include <cmath>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

namespace Engine::Sdl {
namespace {

bool StartsOwnCanvas(const GameObject& object) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->enabled();
}

Quad CornersToOutput(const RectTransform& rect, const Camera* camera,
                     const ScreenMapping& mapping) {
    std::array<glm::vec3, 4> corners;
    rect.GetWorldCorners(corners);
    Quad quad;
    for (size_t i = 0; i < corners.size(); ++i)
        quad.corners[i] = WorldToOutput(camera, corners[i], mapping);
    return quad;
}

Quad Rounded(Quad quad) {
    for (glm::vec2& corner : quad.corners)
        corner = glm::round(corner);
    return quad;
}

} // namespace

void ScreenPass::Draw(const DrawList& list, const ScreenMapping& mapping) {
    for (const Canvas* canvas : list.canvases)
        DrawTree(canvas->transform(), *canvas, list, mapping);
}

void ScreenPass::DrawTree(const Transform& transform, const Canvas& canvas, const DrawList& list,
                          const ScreenMapping& mapping) {
    const GameObject& object = transform.gameObject();
    if (!object.activeInHierarchy()) return;
    // A nested canvas that is enabled has its own entry in the list, so going on would draw it
    // twice and ignore its sorting order. The canvas being drawn is exempt, or nothing would show;
    // a disabled nested one is drawn as part of this tree.
    if (&transform != &canvas.transform() && StartsOwnCanvas(object)) return;
    if (const RectTransform* rect = transform.rectTransform()) {
        Quad quad = CornersToOutput(*rect, canvas.worldCamera.get(), mapping);
        // Skips only this object's graphics. The children are still visited, since they can reach
        // outside their parent's rectangle.
        if (Overlaps(quad, mapping.viewport())) {
            for (const auto& component : object.components()) {
                auto* graphic = dynamic_cast<const Graphic*>(component.get());
                if (!graphic || !graphic->enabled()) continue;
                Color color = graphic->color * (list.IsDimmed(*graphic) ? kDim : Colors::white);
                if (color.a <= 0) continue;
                if (auto* image = dynamic_cast<const Image*>(graphic))
                    DrawImage(*image, quad, color);
                else if (auto* text = dynamic_cast<const Text*>(graphic))
                    DrawText(*text, quad, rect->size(), color);
            }
        }
    }
    for (const Transform* child : transform.children())
        DrawTree(*child, canvas, list, mapping);
}

void ScreenPass::DrawImage(const Image& image, const Quad& quad, Color color) {
    // "_Vertical" 0 asks for a dark silhouette of the picture.
    if (image.material.GetFloat("_Vertical", 1.0f) < 0.5f) color = {0.0f, 0.0f, 0.0f, color.a};
    SDL_Texture* texture = nullptr;
    Quad drawn = quad;
    if (!image.sprite.empty()) {
        TextureCache::Picture picture =
            textures_.Get(image.sprite, QuadSize(quad), image.preserveAspect);
        texture = picture.texture;
        // Only the alpha of the graphic's colour is kept, so neither its tint nor the silhouette
        // changes the placeholder.
        if (picture.missing) color = TextureCache::kPlaceholder * glm::vec4(1, 1, 1, color.a);
        // Without a texture the whole quad is filled, whatever the aspect.
        if (texture && image.preserveAspect)
            drawn = SubQuad(quad, FitAspect(QuadSize(quad), picture.aspect));
    }
    // Radial fills must branch off first: FillRect would answer with the whole square for any
    // amount above 0.
    if (image.fillMethod == Image::FillMethod::Radial360) {
        FillPolygon(image.fillMethod, image.fillAmount(), polygon_);
        painter_.Fan(texture, drawn, polygon_, color);
    } else if (UnitRect part; FillRect(image.fillMethod, image.fillAmount(), part)) {
        painter_.Rect(texture, drawn, part, color);
    }
}

void ScreenPass::DrawText(const Text& text, const Quad& quad, glm::vec2 rectSize,
                          const Color& color) {
    if (text.text().empty() || rectSize.y <= 0) return;
    glm::vec2 quadSize = QuadSize(quad);
    // Turns layout units into output pixels: a rectangle 30 units high drawn 60 pixels high gives
    // 2, so a font size of 20 is rendered at 40 pixels and not stretched afterwards.
    float pixelsPerUnit = quadSize.y / rectSize.y;
    int pixelSize = static_cast<int>(
        std::lround(static_cast<float>(text.FittedFontSize(rectSize)) * pixelsPerUnit));
    // Lines break where the letters' rim still fits the rectangle, as best fit measured them.
    int wrapWidth =
        text.wrap ? std::max(1, static_cast<int>(quadSize.x - 2.0f * text.outline * pixelsPerUnit))
                  : 0;
    // In a very small output the size can round to nothing: size 10 at 0.04 pixels per unit is
    // 0.4, which gives 0.
    if (pixelSize <= 0) return;
    TextCache::Rendered rendered = texts_.Get(text, pixelSize, wrapWidth);
    if (!rendered.texture) return;
    // Whole-pixel corners keep upright letters from being smeared between pixels: a text 40 pixels
    // wide from 10.3 to 50.3 moves to 10 and 50 and keeps its width.
    painter_.Whole(rendered.texture,
                   Rounded(SubQuad(quad, Align(quadSize, rendered.size, text.alignment))), color);
}

} // namespace Engine::Sdl
