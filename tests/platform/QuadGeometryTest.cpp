/*
 * Checks the arithmetic that fills, cuts, fits and places pictures on a quad against numbers
 * worked out by hand. Fills are judged by what they cover: an area, one point they must hold and
 * one they must not, so the order of a polygon's points is free. The polygon and the rectangle
 * form of a fill share one table of cases. Parts are given as shares of a unit square with y
 * pointing up.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/draw/QuadGeometry.h"

namespace {

using namespace Engine;
using Fill = Engine::Image::FillMethod;

// Area of a polygon drawn as a fan from its first point.
float FanArea(const std::vector<glm::vec2>& points) {
    float area = 0;
    // Written as i + 1 < size, it gives fewer than three points, even none, zero area without
    // wrapping below zero. The unit square splits into two triangles of 0.5 each.
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        glm::vec2 a = points[i] - points[0], b = points[i + 1] - points[0];
        area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

struct FillCase {
    Fill method;
    float amount;
    float area;
    glm::vec2 inside;  // a point the fill covers
    glm::vec2 outside; // a point it leaves out
};

// The radial amounts are multiples of an eighth, where the share of the square equals the share of
// the turn: each 45 degree wedge from the centre holds 1/8. At 0.875 the last wedge, just left of
// the top, is missing, and {0.3, 0.95} lies in it. {2, 2} is outside the square, for fills that
// leave nothing out.
const FillCase kFills[] = {
    {Fill::None, 0.3f, 1.0f, {0.9f, 0.9f}, {2, 2}},
    {Fill::Horizontal, 0.25f, 0.25f, {0.2f, 0.9f}, {0.3f, 0.5f}},
    {Fill::Vertical, 0.75f, 0.75f, {0.9f, 0.7f}, {0.5f, 0.8f}},
    // Clockwise from the top: a quarter is the top-right quarter.
    {Fill::Radial360, 0.25f, 0.25f, {0.75f, 0.75f}, {0.25f, 0.75f}},
    {Fill::Radial360, 0.5f, 0.5f, {0.75f, 0.25f}, {0.25f, 0.25f}},
    {Fill::Radial360, 0.875f, 0.875f, {0.1f, 0.4f}, {0.3f, 0.95f}},
    {Fill::Radial360, 1.0f, 1.0f, {0.45f, 0.95f}, {2, 2}},
};

// Whether a point lies in one of the fan's triangles.
bool FanCovers(const std::vector<glm::vec2>& points, glm::vec2 p) {
    auto side = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        float d1 = side(points[0], points[i], p), d2 = side(points[i], points[i + 1], p),
              d3 = side(points[i + 1], points[0], p);
        bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
        // A point is outside a triangle only when the signs are mixed. Either winding passes, and
        // a zero, meaning a point on an edge's line, counts for neither sign.
        if (!(negative && positive)) return true;
    }
    return false;
}

TEST(QuadGeometry, FillsCoverTheirShareOfTheSquare) {
    std::vector<glm::vec2> polygon;
    for (const FillCase& c : kFills) {
        SCOPED_TRACE(testing::Message()
                     << "method " << static_cast<int>(c.method) << " amount " << c.amount);
        FillPolygon(c.method, c.amount, polygon);
        EXPECT_NEAR(FanArea(polygon), c.area, 1e-4f);
        EXPECT_TRUE(FanCovers(polygon, c.inside));
        EXPECT_FALSE(FanCovers(polygon, c.outside));
    }
}

// Rectangular fills are drawn as a part of the picture instead of a polygon: the same share.
TEST(QuadGeometry, RectangularFillsCoverWhatTheirPolygonCovers) {
    for (const FillCase& c : kFills) {
        if (c.method == Fill::Radial360) continue;
        SCOPED_TRACE(testing::Message()
                     << "method " << static_cast<int>(c.method) << " amount " << c.amount);
        UnitRect part;
        ASSERT_TRUE(FillRect(c.method, c.amount, part));
        glm::vec2 size = part.max - part.min;
        EXPECT_NEAR(size.x * size.y, c.area, 1e-6f);
        auto covers = [&](glm::vec2 p) {
            return p.x >= part.min.x && p.x <= part.max.x && p.y >= part.min.y && p.y <= part.max.y;
        };
        EXPECT_TRUE(covers(c.inside));
        EXPECT_FALSE(covers(c.outside));
    }
}

TEST(QuadGeometry, EmptyFillsDrawNothing) {
    std::vector<glm::vec2> polygon{{1, 1}};
    for (Fill method : {Fill::Horizontal, Fill::Vertical, Fill::Radial360}) {
        FillPolygon(method, 0.0f, polygon);
        EXPECT_LT(polygon.size(), 3u);
    }
    UnitRect part;
    EXPECT_FALSE(FillRect(Fill::Horizontal, -0.5f, part));
    EXPECT_FALSE(FillRect(Fill::Vertical, 0.0f, part));
}

TEST(QuadGeometry, SubQuadFollowsATurnedQuad) {
    // A 100 x 50 rectangle turned a quarter: its bottom edge points down the output.
    Quad quad{{glm::vec2(0, 0), glm::vec2(50, 0), glm::vec2(50, 100), glm::vec2(0, 100)}};
    // The width runs along y here, 100 from corner 0 to corner 3, and the height is 50, from
    // corner 0 to corner 1. The part from half the width to its end therefore starts at y = 50 and
    // ends at 100.
    EXPECT_NEAR(QuadSize(quad).x, 100, 1e-4f);
    EXPECT_NEAR(QuadSize(quad).y, 50, 1e-4f);
    Quad half = SubQuad(quad, {{0.5f, 0}, {1, 1}});
    EXPECT_NEAR(half.corners[0].y, 50, 1e-4f);
    EXPECT_NEAR(half.corners[2].x, 50, 1e-4f);
    EXPECT_NEAR(half.corners[2].y, 100, 1e-4f);
}

TEST(QuadGeometry, FitAspectCentresThePicture) {
    struct Case {
        glm::vec2 quad;
        float aspect;
        UnitRect expected;
    };
    // At aspect 1 a 200 x 100 quad has room for 100 x 100, half its width, with (1 - 0.5) / 2 =
    // 0.25 free on either side. A quad of no width has no ratio to fit, so the whole of it is
    // expected.
    const Case cases[] = {
        {{200, 100}, 1.0f, {{0.25f, 0}, {0.75f, 1}}},
        {{100, 200}, 1.0f, {{0, 0.25f}, {1, 0.75f}}},
        {{100, 100}, 1.0f, {{0, 0}, {1, 1}}},
        {{0, 100}, 1.0f, {{0, 0}, {1, 1}}},
    };
    for (const Case& c : cases) {
        UnitRect fit = FitAspect(c.quad, c.aspect);
        EXPECT_NEAR(fit.min.x, c.expected.min.x, 1e-5f);
        EXPECT_NEAR(fit.min.y, c.expected.min.y, 1e-5f);
        EXPECT_NEAR(fit.max.x, c.expected.max.x, 1e-5f);
        EXPECT_NEAR(fit.max.y, c.expected.max.y, 1e-5f);
    }
}

TEST(QuadGeometry, AlignPlacesContentByRowAndColumn) {
    using Engine::TextAlign;
    struct Case {
        TextAlign alignment;
        glm::vec2 min;
    };
    // Content of half the quad's size.
    const Case cases[] = {
        {TextAlign::TopLeft, {0, 0.5f}},     {TextAlign::Center, {0.25f, 0.25f}},
        {TextAlign::Right, {0.5f, 0.25f}},   {TextAlign::Bottom, {0.25f, 0}},
        {TextAlign::BottomRight, {0.5f, 0}},
    };
    for (const Case& c : cases) {
        // Half the quad is free both ways. Centring puts half of that, 0.25, before the content;
        // the top row puts all 0.5 below it and the bottom row none. Right and Bottom name one
        // side and are centred the other way.
        UnitRect placed = Align({200, 100}, {100, 50}, c.alignment);
        EXPECT_NEAR(placed.min.x, c.min.x, 1e-5f) << static_cast<int>(c.alignment);
        EXPECT_NEAR(placed.min.y, c.min.y, 1e-5f) << static_cast<int>(c.alignment);
        EXPECT_NEAR(placed.max.x - placed.min.x, 0.5f, 1e-5f);
    }
}

} // namespace
