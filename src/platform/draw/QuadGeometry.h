#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/draw/ScreenMapping.h"

namespace Engine {

// A drawn rectangle in output pixels, possibly turned: bottom-left, top-left, top-right and
// bottom-right corners (the order of RectTransform::GetWorldCorners).
struct Quad {
    std::array<glm::vec2, 4> corners;
};

// Part of the unit square of a quad: u to the right, v up.
struct UnitRect {
    glm::vec2 min{0.0f, 0.0f};
    glm::vec2 max{1.0f, 1.0f};
};

glm::vec2 PointOn(const Quad& quad, glm::vec2 unit);
Quad SubQuad(const Quad& quad, const UnitRect& part);
// Lengths of the bottom and the left edge.
glm::vec2 QuadSize(const Quad& quad);
bool Overlaps(const Quad& quad, const PixelRect& area);

// The share of the unit square a fill shows, as a polygon drawn as a fan from its first point.
// Horizontal fills grow from the left, vertical ones from the bottom, radial ones clockwise
// from the top around the centre. Fewer than three points: nothing shows.
void FillPolygon(Image::FillMethod method, float amount, std::vector<glm::vec2>& out);
// The same for the fills that show a rectangle (all but radial ones); false: nothing shows.
bool FillRect(Image::FillMethod method, float amount, UnitRect& out);

// The centred part of a quad of this size in which a picture keeps its aspect (width / height).
UnitRect FitAspect(glm::vec2 quadSize, float pictureAspect);
// Where content of this size stands in a quad of this size; content larger than the quad
// reaches past its edges.
UnitRect Align(glm::vec2 quadSize, glm::vec2 contentSize, TextAlign alignment);

} // namespace Engine
