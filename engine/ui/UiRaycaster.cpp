/*
 * Finds the topmost UI graphic under a point, then climbs from it to the object that should
 * receive the hit.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiGraphic.h"

namespace engine {
namespace {

bool onlyShows(const Component& c) {
    return dynamic_cast<const UiGraphic*>(&c) || dynamic_cast<const Outline*>(&c) || dynamic_cast<const LayoutGroup*>(&c);
}

bool takesPointer(const GameObject& o) {
    // Colour plays no part here: a fully transparent graphic still takes the pointer while enabled
    // with raycastTarget set.
    for (const auto& c : o.components()) {
        const auto* g = dynamic_cast<const UiGraphic*>(c.get());
        if (g && g->enabled() && g->raycastTarget) return true;
    }
    return false;
}

}  // namespace

GameObject& UiRaycaster::receiverOf(GameObject& graphicObject) {
    // The climb ends at the first ancestor without a rect, so a UI hit is never handed to an
    // object outside the rect hierarchy.
    for (GameObject* o = &graphicObject; o && o->hasRect; o = o->parent())
        for (const auto& c : o->components())
            if (c->enabled() && !onlyShows(*c)) return *o;
    return graphicObject;
}

std::optional<RaycastHit> UiRaycaster::raycast(Engine& engine, Vec2 screenPoint) {
    Canvas canvas = Canvas::of(engine);
    GameObject* top = nullptr;
    forEachUiObjectInDrawOrder(engine, [&](GameObject& o) {
        if (!o.activeInHierarchy() || !takesPointer(o) || !canvas.screenRectOf(o).contains(screenPoint)) return;
        auto area = ScrollRect::visibleArea(o, canvas);
        if (area && !area->contains(screenPoint)) return;
        // Later objects are drawn over earlier ones, so each match overwrites the last and the
        // walk must run to its end.
        top = &o;
    });
    if (!top) return std::nullopt;
    RaycastHit hit;
    hit.object = &receiverOf(*top);
    return hit;
}

}  // namespace engine
