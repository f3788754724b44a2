/*
 * Shared base of the layout groups: applyLayout collects the children that take part, computes the
 * padded area and hands both to the derived class's arrange, which measures with sizeOf and
 * positions with place. The results are written into each child's RectTransform, from which Canvas
 * later resolves the drawn rects.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Canvas.h"

namespace engine {

void LayoutGroup::applyLayout() {
    std::vector<GameObject*> children;
    for (auto* c : gameObject().children())
        if (c->activeSelf() && c->hasRect) children.push_back(c);
    // In the group's own units: a UI scale on it or above it grows the whole block alike.
    Vec2 own = Canvas::placementOf(gameObject()).size;
    // Not clamped: padding larger than the object gives a negative width or height, which arrange
    // must cope with.
    Rect inner{padding.left, padding.top, own.x - padding.left - padding.right, own.y - padding.top - padding.bottom};
    arrange(children, inner);
}

// The size before the child's own UI scale, so a scaled child takes the same room in the layout as
// an unscaled one.
Vec2 LayoutGroup::sizeOf(const GameObject& child) { return Canvas::placementOf(child).size; }

void LayoutGroup::place(GameObject& child, Vec2 topLeft, Vec2 size) {
    RectTransform& rt = child.rect;
    // With both anchors on one point the anchored span is zero, so sizeDelta alone is the size. A
    // child that was stretched by its anchors thereby keeps its measured size in later passes.
    rt.anchorMin = {0.0f, 0.0f};
    rt.anchorMax = {0.0f, 0.0f};
    rt.sizeDelta = size;
    // The position is that of the pivot, not the corner: left edge 20, width 100 and pivot 0.5
    // give 70.
    rt.anchoredPosition = {topLeft.x + rt.pivot.x * size.x, topLeft.y + rt.pivot.y * size.y};
}

void LayoutGroup::readLayoutProps(PropertyReader& props) {
    if (const nlohmann::json* p = props.take("padding")) {
        if (p->is_number()) {
            float all = p->get<float>();
            padding = {all, all, all, all};
        } else if (p->is_object()) {
            // Sides that are not named keep their current value.
            for (const auto& [side, value] : p->items()) {
                float* target = side == "left" ? &padding.left : side == "right" ? &padding.right
                              : side == "top"  ? &padding.top  : side == "bottom" ? &padding.bottom : nullptr;
                if (!target || !value.is_number()) props.fail("padding", "unknown side or not a number: \"" + side + "\"");
                *target = value.get<float>();
            }
        } else {
            props.fail("padding", "expected a number or {\"left\", \"right\", \"top\", \"bottom\"}, got " + p->dump());
        }
    }
    props.readChoice("childAlignment", childAlignment, alignmentNames);
}

}  // namespace engine
