/*
 * Does the arithmetic of drawn rectangles in two spaces: output pixels for whole quads, and the
 * unit square for parts of them. The fill, aspect and alignment functions answer in unit
 * coordinates, which PointOn and SubQuad turn into pixels, so a turned quad needs no special case.
 * Nothing here keeps state between calls.
 */
#include "platform/draw/QuadGeometry.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Engine {
namespace {

// Point where a ray from the centre, turned clockwise from up by angle, leaves the square.
glm::vec2 RadialEdgePoint(float angle) {
    glm::vec2 direction{std::sin(angle), std::cos(angle)};
    // Stretches the direction until its longer component is 0.5, which puts the point on an edge.
    // At 45 degrees both components are about 0.707, reach is 0.707 and the point is the corner
    // (1, 1). Sine and cosine are not both zero, so the divisor is positive.
    float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    return glm::vec2(0.5f) + direction * reach;
}

void RadialPolygon(float amount, std::vector<glm::vec2>& out) {
    constexpr float kTurn = 6.28318530718f;
    float end = amount * kTurn;
    out.push_back({0.5f, 0.5f});
    out.push_back({0.5f, 1.0f});
    // The square's corners stand at 45, 135, 225 and 315 degrees.
    for (int corner = 0; corner < 4; ++corner) {
        float angle = kTurn * (0.125f + 0.25f * static_cast<float>(corner));
        // Only corners passed before the end are added: an amount of 0.5 ends at 180 degrees, so
        // the corners at 45 and 135 degrees come first and then (0.5, 0). An end exactly on a
        // corner is added once, by the last line.
        if (angle >= end) break;
        out.push_back(RadialEdgePoint(angle));
    }
    out.push_back(RadialEdgePoint(end));
}

float AlignedStart(float free, int column) {
    return column == 0 ? 0.0f : column == 1 ? free * 0.5f : free;
}

} // namespace

glm::vec2 PointOn(const Quad& quad, glm::vec2 unit) {
    const auto& c = quad.corners;
    // Corner 2 is not read: the quad is taken as a parallelogram, spanned by its bottom and left
    // edges.
    return c[0] + unit.x * (c[3] - c[0]) + unit.y * (c[1] - c[0]);
}

Quad SubQuad(const Quad& quad, const UnitRect& part) {
    return {{PointOn(quad, part.min), PointOn(quad, {part.min.x, part.max.y}),
             PointOn(quad, part.max), PointOn(quad, {part.max.x, part.min.y})}};
}

glm::vec2 QuadSize(const Quad& quad) {
    const auto& c = quad.corners;
    return {glm::length(c[3] - c[0]), glm::length(c[1] - c[0])};
}

bool Overlaps(const Quad& quad, const PixelRect& area) {
    // Compares the upright box around the corners, so a turned quad near the area can count as
    // overlapping without touching it. Shared edges count as well.
    glm::vec2 low = quad.corners[0], high = quad.corners[0];
    for (const glm::vec2& corner : quad.corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return high.x >= area.x && low.x <= area.x + area.width && high.y >= area.y &&
           low.y <= area.y + area.height;
}

void FillPolygon(Image::FillMethod method, float amount, std::vector<glm::vec2>& out) {
    out.clear();
    amount = std::clamp(amount, 0.0f, 1.0f);
    // Leaves the polygon empty for a fill of nothing. None ignores the amount, so it must get past
    // this test even at 0.
    if (method != Image::FillMethod::None && amount <= 0.0f) return;
    switch (method) {
    case Image::FillMethod::None:
        out.assign({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        break;
    case Image::FillMethod::Horizontal:
        out.assign({{0, 0}, {0, 1}, {amount, 1}, {amount, 0}});
        break;
    case Image::FillMethod::Vertical:
        out.assign({{0, 0}, {0, amount}, {1, amount}, {1, 0}});
        break;
    case Image::FillMethod::Radial360:
        RadialPolygon(amount, out);
        break;
    }
}

bool FillRect(Image::FillMethod method, float amount, UnitRect& out) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    out = {};
    if (method == Image::FillMethod::None) return true;
    if (amount <= 0.0f) return false;
    if (method == Image::FillMethod::Horizontal) out.max.x = amount;
    if (method == Image::FillMethod::Vertical) out.max.y = amount;
    return true;
}

UnitRect FitAspect(glm::vec2 quadSize, float pictureAspect) {
    if (quadSize.x <= 0 || quadSize.y <= 0 || pictureAspect <= 0) return {};
    float quadAspect = quadSize.x / quadSize.y;
    // The side with room to spare is shortened: a 200 by 100 quad (aspect 2) with a square picture
    // uses (0.5, 1) and starts at (0.25, 0).
    glm::vec2 used = quadAspect > pictureAspect ? glm::vec2(pictureAspect / quadAspect, 1.0f)
                                                : glm::vec2(1.0f, quadAspect / pictureAspect);
    glm::vec2 start = (glm::vec2(1.0f) - used) * 0.5f;
    return {start, start + used};
}

UnitRect Align(glm::vec2 quadSize, glm::vec2 contentSize, TextAlign alignment) {
    if (quadSize.x <= 0 || quadSize.y <= 0) return {};
    glm::vec2 used = contentSize / quadSize;
    int index = static_cast<int>(alignment);
    int column = index % 3, row = index / 3; // rows run top, middle, bottom
    // Rows count down while v runs up, so 2 - row gives the top row all the free space below it.
    // Content 1.5 times too wide leaves -0.5 free, and centred it runs from -0.25 to 1.25.
    glm::vec2 start{AlignedStart(1.0f - used.x, column), AlignedStart(1.0f - used.y, 2 - row)};
    return {start, start + used};
}

} // namespace Engine
