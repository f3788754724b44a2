/*
 * Turns a shape into a flat list of triangles, three points each, in box pixels with y down. An
 * outline polygon is built first, then either fanned out from the box centre or joined to a
 * smaller outline of the same shape as a band. A partial sweep takes the points where rays from
 * the centre meet the polygon instead of its own corners. Clipping works on finished triangles, so
 * it does not depend on the shape they came from. No state is kept between calls.
 */
#include "engine/render/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
// Fixed counts, whatever the size of the box, so an outline and its inset copy have the same
// number of points and band() can pair them by index.
constexpr int kEllipseSegments = 64;
constexpr int kCornerSegments = 8;

// With y down, angle 0 gives (0, -1), straight up, and a quarter turn gives (1, 0), to the right.
Vec2 direction(float angle) { return {std::sin(angle), -std::cos(angle)}; }

// Clockwise from twelve o'clock, 0..2pi.
float angleOf(Vec2 d) {
    // The inverse of direction(): the arguments are turned to match its axes. For d = (-1, 0)
    // atan2 gives -pi/2, which is lifted to 3pi/2, nine o'clock.
    float a = std::atan2(d.x, -d.y);
    return a < 0.0f ? a + kTwoPi : a;
}

// The outline of a shape in `box`, clockwise on screen. Every shape is star-shaped about the box
// centre, which is what sweeping relies on.
std::vector<Vec2> boundary(LookShape shape, Rect box, float cornerRadius) {
    float x0 = box.x, y0 = box.y, x1 = box.x + box.w, y1 = box.y + box.h;
    Vec2 c{box.x + box.w * 0.5f, box.y + box.h * 0.5f};
    switch (shape) {
        case LookShape::Circle:
        case LookShape::Ring: {
            std::vector<Vec2> points;
            for (int i = 0; i < kEllipseSegments; ++i) {
                // In a box that is not square the stretched point no longer lies at this angle
                // from the centre, so sweeps measure the real angle of each point with angleOf().
                Vec2 d = direction(kTwoPi * static_cast<float>(i) / kEllipseSegments);
                points.push_back({c.x + d.x * box.w * 0.5f, c.y + d.y * box.h * 0.5f});
            }
            return points;
        }
        case LookShape::RoundRect: {
            // Held to half the short side, so the corner centres can meet but never cross.
            float r = std::clamp(cornerRadius, 0.0f, std::min(box.w, box.h) * 0.5f);
            // Corner centres clockwise from the top-right, each arc a quarter turn.
            const Vec2 centres[] = {{x1 - r, y0 + r}, {x1 - r, y1 - r}, {x0 + r, y1 - r}, {x0 + r, y0 + r}};
            std::vector<Vec2> points;
            for (int corner = 0; corner < 4; ++corner)
                for (int i = 0; i <= kCornerSegments; ++i) {
                    // Both ends of each arc are included: corner 0 ends and corner 1 starts
                    // pointing right, and the segment between those two points is the straight
                    // right-hand side. With r = 0 the nine points of a corner coincide, but the
                    // count stays 36.
                    Vec2 d = direction(kTwoPi * 0.25f * (static_cast<float>(corner) + static_cast<float>(i) / kCornerSegments));
                    points.push_back(centres[corner] + d * r);
                }
            return points;
        }
        case LookShape::Diamond: return {{c.x, y0}, {x1, c.y}, {c.x, y1}, {x0, c.y}};
        case LookShape::Triangle: return {{c.x, y0}, {x1, y1}, {x0, y1}};
        case LookShape::Hexagon:
            return {{c.x, y0}, {x1, y0 + box.h * 0.25f}, {x1, y0 + box.h * 0.75f}, {c.x, y1}, {x0, y0 + box.h * 0.75f}, {x0, y0 + box.h * 0.25f}};
        case LookShape::Rect: break;
    }
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

float cornerRadiusFor(float w, float h) { return std::min(w, h) * 0.2f; }

// The size stops at zero rather than turning negative when the inset takes more than the box has.
Rect inset(Rect box, float by) { return {box.x + by, box.y + by, std::max(0.0f, box.w - 2.0f * by), std::max(0.0f, box.h - 2.0f * by)}; }

// Where the ray from `c` at `angle` leaves the polygon.
Vec2 boundaryAt(const std::vector<Vec2>& polygon, Vec2 c, float angle) {
    // Solves c + t*d = p + s*e for each edge with cross products. As d has length one, t is the
    // distance from the centre in pixels, and s is the fraction of the way along the edge.
    Vec2 d = direction(angle);
    float best = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        Vec2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        Vec2 e = q - p, cp = p - c;
        float denom = d.x * e.y - d.y * e.x;
        // An edge parallel to the ray has no single crossing and would divide by almost zero.
        if (std::fabs(denom) < 1e-9f) continue;
        float t = (cp.x * e.y - cp.y * e.x) / denom;
        float s = (cp.x * d.y - cp.y * d.x) / denom;
        // Starting from best = 0 drops hits behind the centre. The small slack on s keeps a ray
        // through a corner from slipping between its two edges; without any hit the result is `c`
        // itself.
        if (t > best && s >= -1e-4f && s <= 1.0f + 1e-4f) best = t;
    }
    return c + d * best;
}

bool isWhole(Sweep sweep) { return std::fabs(sweep.amount) >= kTwoPi; }

// The angles at which to sample a swept part: its two ends and every corner in between.
std::vector<float> sweepAngles(const std::vector<std::vector<Vec2>>& polygons, Vec2 c, Sweep sweep) {
    float span = std::min(std::fabs(sweep.amount), kTwoPi);
    float turn = sweep.amount < 0.0f ? -1.0f : 1.0f;
    // Held as distances from the start in the direction of turning, so sorting works alike for
    // both directions.
    std::vector<float> along{0.0f, span};
    for (const auto& polygon : polygons)
        for (Vec2 p : polygon) {
            // The two added turns keep the fmod operand from going negative for a start within one
            // turn of zero. With start 0 and a half turn backwards, a corner at 3pi/2 gives 5pi/2,
            // so rel is pi/2, and it becomes the angle -pi/2 below.
            float rel = std::fmod((angleOf(p - c) - sweep.start) * turn + 2.0f * kTwoPi, kTwoPi);
            // The ends are in the list already, hence the strict comparisons. Corners of two
            // polygons at the same angle are both kept and only add slivers with next to no area.
            if (rel > 0.0f && rel < span) along.push_back(rel);
        }
    std::sort(along.begin(), along.end());
    for (float& a : along) a = sweep.start + a * turn;
    return along;
}

void addTriangle(std::vector<Vec2>& out, Vec2 a, Vec2 b, Vec2 c) {
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
}

std::vector<Vec2> fan(const std::vector<Vec2>& polygon, Vec2 c, Sweep sweep) {
    std::vector<Vec2> out;
    if (isWhole(sweep)) {
        for (std::size_t i = 0; i < polygon.size(); ++i) addTriangle(out, c, polygon[i], polygon[(i + 1) % polygon.size()]);
        return out;
    }
    // No corner lies between two neighbouring angles, so the outline is straight there and one
    // triangle covers that slice exactly.
    std::vector<float> angles = sweepAngles({polygon}, c, sweep);
    for (std::size_t i = 0; i + 1 < angles.size(); ++i)
        addTriangle(out, c, boundaryAt(polygon, c, angles[i]), boundaryAt(polygon, c, angles[i + 1]));
    return out;
}

std::vector<Vec2> band(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, Vec2 c, Sweep sweep) {
    std::vector<Vec2> out;
    auto addQuad = [&out](Vec2 o0, Vec2 o1, Vec2 i1, Vec2 i0) {
        addTriangle(out, o0, o1, i1);
        addTriangle(out, o0, i1, i0);
    };
    // Pairing by index needs equal counts. Otherwise a whole sweep also goes through the rays
    // below, with a span of one full turn.
    if (isWhole(sweep) && outer.size() == inner.size()) {
        for (std::size_t i = 0; i < outer.size(); ++i) {
            std::size_t j = (i + 1) % outer.size();
            addQuad(outer[i], outer[j], inner[j], inner[i]);
        }
        return out;
    }
    std::vector<float> angles = sweepAngles({outer, inner}, c, sweep);
    for (std::size_t i = 0; i + 1 < angles.size(); ++i)
        addQuad(boundaryAt(outer, c, angles[i]), boundaryAt(outer, c, angles[i + 1]), boundaryAt(inner, c, angles[i + 1]),
                boundaryAt(inner, c, angles[i]));
    return out;
}

// One side of a clip: a point is kept when `inside` holds; edges crossing it are cut at `cut`.
template <class Inside, class Cut>
std::vector<Vec2> clipAgainst(const std::vector<Vec2>& polygon, Inside inside, Cut cut) {
    // Each edge contributes its start if that is inside, then the crossing if its ends lie on
    // different sides. A convex polygon gains at most one point per side, and one wholly outside
    // comes back empty.
    std::vector<Vec2> out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        bool ina = inside(a), inb = inside(b);
        if (ina) out.push_back(a);
        if (ina != inb) out.push_back(cut(a, b));
    }
    return out;
}

// Only called for edges whose ends lie on different sides of the line, so the divisor is not zero.
// From (0, 0) to (10, 20) at x = 4 this gives (4, 8).
Vec2 atX(Vec2 a, Vec2 b, float x) { return {x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; }
Vec2 atY(Vec2 a, Vec2 b, float y) { return {a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; }

}  // namespace

std::vector<Vec2> ShapeGeometry::clip(const std::vector<Vec2>& triangles, Rect keep) {
    std::vector<Vec2> out;
    // Written as a negated test so that NaN sizes are turned away too.
    if (!(keep.w > 0.0f && keep.h > 0.0f)) return out;
    const float x0 = keep.x, x1 = keep.x + keep.w, y0 = keep.y, y1 = keep.y + keep.h;
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        std::vector<Vec2> polygon{triangles[t], triangles[t + 1], triangles[t + 2]};
        polygon = clipAgainst(polygon, [x0](Vec2 p) { return p.x >= x0; }, [x0](Vec2 a, Vec2 b) { return atX(a, b, x0); });
        polygon = clipAgainst(polygon, [x1](Vec2 p) { return p.x <= x1; }, [x1](Vec2 a, Vec2 b) { return atX(a, b, x1); });
        polygon = clipAgainst(polygon, [y0](Vec2 p) { return p.y >= y0; }, [y0](Vec2 a, Vec2 b) { return atY(a, b, y0); });
        polygon = clipAgainst(polygon, [y1](Vec2 p) { return p.y <= y1; }, [y1](Vec2 a, Vec2 b) { return atY(a, b, y1); });
        // A triangle cut by straight sides stays convex, so a fan from its first point covers it.
        // Fewer than three points add nothing.
        for (std::size_t i = 1; i + 1 < polygon.size(); ++i) addTriangle(out, polygon[0], polygon[i], polygon[i + 1]);
    }
    return out;
}

// A 100 x 50 box gets 3 pixels; the floor of one pixel takes over when the short side is below
// about 17.
float ShapeGeometry::outlineThickness(float w, float h) { return std::max(1.0f, std::min(w, h) * 0.06f); }

float ShapeGeometry::ringThickness(float w, float h) { return std::max(1.0f, std::min(w, h) * 0.18f); }

std::vector<Vec2> ShapeGeometry::fill(LookShape shape, float w, float h, Sweep sweep) {
    if (!(w > 0.0f && h > 0.0f) || sweep.amount == 0.0f) return {};
    Rect box{0.0f, 0.0f, w, h};
    Vec2 c{w * 0.5f, h * 0.5f};
    if (shape == LookShape::Ring)
        return band(boundary(shape, box, 0.0f), boundary(shape, inset(box, ringThickness(w, h)), 0.0f), c, sweep);
    return fan(boundary(shape, box, cornerRadiusFor(w, h)), c, sweep);
}

std::vector<Vec2> ShapeGeometry::edge(LookShape shape, float w, float h, float thickness) {
    if (!(w > 0.0f && h > 0.0f && thickness > 0.0f)) return {};
    Rect box{0.0f, 0.0f, w, h};
    float radius = cornerRadiusFor(w, h);
    // The inner radius shrinks with the inset, so both arcs share a centre and the band stays
    // equally wide round the corners: radius 8 with thickness 2 gives 6 inside. The empty braces
    // are the default sweep, the whole shape.
    return band(boundary(shape, box, radius), boundary(shape, inset(box, thickness), std::max(0.0f, radius - thickness)),
                {w * 0.5f, h * 0.5f}, {});
}

}  // namespace engine
