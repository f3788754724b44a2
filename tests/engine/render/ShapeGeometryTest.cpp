/*
 * Checks the triangle lists that shapes are turned into, mostly by adding up their area and
 * comparing it with the exact formula. Where the area alone cannot tell, as with the direction of
 * a sweep or the side a clip keeps, the tests look at the points themselves. Lists hold three
 * points per triangle, and a shape with nothing to draw is an empty list.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/ShapeGeometry.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Halves the cross product of two sides of each triangle: (0,0), (4,0), (0,3) gives |4 * 3 - 0 *
// 0| / 2 = 6. The absolute value makes the winding irrelevant, but overlapping triangles count
// twice.
float area(const std::vector<Vec2>& triangles) {
    float sum = 0.0f;
    // Adding 2 to i instead of taking it from the unsigned size keeps an empty list from wrapping
    // around to a huge bound.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        Vec2 a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return sum;
}

struct AreaCase {
    LookShape shape;
    // A start angle and a signed turn in radians, not an end angle: {kPi, kPi} is half a circle.
    // The default {} is the whole shape, while {0, 0} is nothing.
    Sweep sweep;
    float expectedFraction;  // of the box
};

class ShapeAreas : public ::testing::TestWithParam<AreaCase> {};

TEST_P(ShapeAreas, CoverTheirShareOfTheBox) {
    // The sides differ so that mixing up width and height shows. The circle becomes an ellipse of
    // kPi / 4 * 20000 = 15708, still 0.785 of the box.
    const float w = 200.0f, h = 100.0f;
    EXPECT_NEAR(area(ShapeGeometry::fill(GetParam().shape, w, h, GetParam().sweep)) / (w * h), GetParam().expectedFraction, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeAreas,
    ::testing::Values(AreaCase{LookShape::Rect, {}, 1.0f}, AreaCase{LookShape::Circle, {}, kPi / 4.0f},
                      AreaCase{LookShape::Diamond, {}, 0.5f}, AreaCase{LookShape::Triangle, {}, 0.5f},
                      AreaCase{LookShape::Hexagon, {}, 0.75f},
                      // A quarter turn from twelve o'clock covers the top-right quarter of a rect.
                      AreaCase{LookShape::Rect, {0.0f, kPi / 2.0f}, 0.25f},
                      AreaCase{LookShape::Rect, {0.0f, -kPi / 2.0f}, 0.25f},
                      AreaCase{LookShape::Circle, {kPi, kPi}, kPi / 8.0f},
                      AreaCase{LookShape::Rect, {0.0f, 0.0f}, 0.0f}));

TEST(ShapeGeometry, SweepTurnsClockwiseOnScreen) {
    // A quarter clockwise from twelve o'clock lies right of centre and above it (y is down).
    for (Vec2 p : ShapeGeometry::fill(LookShape::Rect, 100.0f, 100.0f, {0.0f, kPi / 2.0f})) {
        // Points may lie on the lines through the centre (50, 50), so the bounds include it and
        // leave a little for rounding.
        EXPECT_GE(p.x, 50.0f - 1e-3f);
        EXPECT_LE(p.y, 50.0f + 1e-3f);
    }
}

TEST(ShapeGeometry, RingIsABandAndEdgesFollowTheInside) {
    const float w = 100.0f, h = 100.0f;
    float t = ShapeGeometry::ringThickness(w, h);
    // Outer disc minus inner disc, with t as the width of the band.
    float ring = kPi * (50.0f * 50.0f - (50.0f - t) * (50.0f - t));
    EXPECT_NEAR(area(ShapeGeometry::fill(LookShape::Ring, w, h)), ring, ring * 0.01f);
    // An edge of 4 takes 4 from both ends of each side: 10000 - 92 * 92 = 1536.
    float edge = w * h - (w - 8.0f) * (h - 8.0f);
    EXPECT_NEAR(area(ShapeGeometry::edge(LookShape::Rect, w, h, 4.0f)), edge, 0.5f);
}

TEST(ShapeGeometry, ClipKeepsOnlyThePartInside) {
    auto circle = ShapeGeometry::fill(LookShape::Circle, 100.0f, 100.0f);
    auto left = ShapeGeometry::clip(circle, {0.0f, 0.0f, 50.0f, 100.0f});
    EXPECT_NEAR(area(left), area(circle) / 2.0f, 1.0f);
    for (Vec2 p : left) EXPECT_LE(p.x, 50.0f + 1e-3f);
    // A clip area without width must give no triangles at all, not triangles of zero area.
    EXPECT_TRUE(ShapeGeometry::clip(circle, {0.0f, 0.0f, 0.0f, 100.0f}).empty());
}

// One zero is enough, be it a side of the box or the thickness of the edge.
TEST(ShapeGeometry, EmptyBoxesDrawNothing) {
    EXPECT_TRUE(ShapeGeometry::fill(LookShape::Circle, 0.0f, 10.0f).empty());
    EXPECT_TRUE(ShapeGeometry::edge(LookShape::Rect, 10.0f, 10.0f, 0.0f).empty());
}

}  // namespace
}  // namespace engine
