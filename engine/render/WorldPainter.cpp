/*
 * Gathers the sprites and particle systems of the persistent and the active scene into one list,
 * sorts it and paints it from first to last. Because both kinds share that list, they interleave
 * by sorting order and depth. Culling happens at two points: a sprite is tested by its screen
 * bounds before it enters the list, while particles are tested one by one as they are painted.
 */
#include "engine/render/WorldPainter.h"

#include <algorithm>
#include <variant>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/LookPainter.h"
#include "engine/render/Looks.h"
#include "engine/render/ShapePainter.h"
#include "engine/ui/UiGraphic.h"
#include "engine/world/Camera.h"
#include "engine/world/OutlineRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {
namespace {

struct DrawItem {
    int sortingOrder;
    float depth;
    std::variant<const SpriteRenderer*, const ParticleSystem*> what;
    Quad quad;  // sprites only
};

// Strict comparisons: rectangles that merely touch do not overlap, so a box ending exactly at x =
// 0 counts as off screen.
bool overlaps(Rect a, Rect b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; }

Quad screenQuad(const SpriteRenderer& sprite, const Camera& camera) {
    // Corners come bottom-left, bottom-right, top-right, top-left.
    auto corners = sprite.worldCorners(camera);
    Vec2 topLeft = camera.worldToScreen(corners[3]);
    // The quad is a corner and two edges, top-left to top-right and top-left to bottom-left, so a
    // turned sprite keeps its slant.
    return {topLeft, camera.worldToScreen(corners[2]) - topLeft, camera.worldToScreen(corners[0]) - topLeft};
}

}  // namespace

void WorldPainter::draw(Engine& engine, const Camera& camera) {
    const Rect screen{0.0f, 0.0f, engine.screenSize.x, engine.screenSize.y};
    std::vector<DrawItem> items;
    for (Scene* scene : {&engine.persistentScene(), &engine.activeScene()})
        for (Component* c : scene->componentsInOrder()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* sprite = dynamic_cast<const SpriteRenderer*>(c)) {
                if (!sprite->visible) continue;
                Quad quad = screenQuad(*sprite, camera);
                if (!overlaps(quad.bounds(), screen)) continue;
                items.push_back({sprite->sortingOrder, camera.depth(sprite->gameObject().worldPosition()), sprite, quad});
            } else if (auto* particles = dynamic_cast<const ParticleSystem*>(c)) {
                if (particles->particles().empty()) continue;
                // Particle systems sort as order 0: a sprite of order -1 is painted before them
                // and one of order 1 after them, whatever the depths.
                items.push_back({0, camera.depth(particles->gameObject().worldPosition()), particles, {}});
            }
        }
    // Stable, so items equal in order and depth keep the order they were gathered in, the
    // persistent scene's first, and do not swap between frames.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.depth > b.depth;
    });

    const float pixelsPerUnit = camera.pixelsPerUnit();
    const Look dot{LookShape::Circle, {}, {}, {}, {}};
    for (const DrawItem& item : items) {
        if (auto* spriteItem = std::get_if<const SpriteRenderer*>(&item.what)) {
            const SpriteRenderer& sprite = **spriteItem;
            const Look& look = looks_.find(sprite.sprite);
            painter_.draw(look, item.quad, sprite.color);
            const auto* highlight = sprite.gameObject().getComponent<OutlineRenderer>();
            if (highlight && highlight->isActiveAndEnabled() && highlight->outline) {
                painter_.drawSilhouette(look, item.quad, highlight->fillColor);
                // One and a half times the usual outline, but at least 2 pixels: a thickness of 1
                // would give 1.5 and is raised to 2, while 4 gives 6.
                float thickness = std::max(2.0f, ShapeGeometry::outlineThickness(item.quad.width(), item.quad.height()) * 1.5f);
                painter_.drawEdge(look, item.quad, highlight->outlineColor, thickness);
            }
            continue;
        }
        const ParticleSystem& system = *std::get<const ParticleSystem*>(item.what);
        // One diameter serves the whole system, and it never falls below a pixel: size 0.05 at 10
        // pixels per unit gives 0.5, drawn as 1.
        float diameter = std::max(1.0f, system.size * pixelsPerUnit);
        for (const auto& particle : system.particles()) {
            Vec2 centre = camera.worldToScreen(particle.position);
            Rect box{centre.x - diameter * 0.5f, centre.y - diameter * 0.5f, diameter, diameter};
            if (!overlaps(box, screen)) continue;
            // Specks too small to show a curve are squares; it saves the rasteriser the triangles.
            if (diameter < 4.0f)
                shapes_.fillRect(box, system.color);
            else
                painter_.drawSilhouette(dot, Quad::of(box), system.color);
        }
    }
}

}  // namespace engine
