/*
 * Maps between screen pixels and the fixed reference canvas, and resolves where UI objects land on
 * that canvas. A Canvas value holds one uniform scale and an offset, used by the toScreen and
 * toCanvas pairs. The static functions need no screen: placementOf climbs the parents recursively
 * and applies place at each level, and anchoredPositionAt inverts that step for one object.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

Canvas::Canvas(Vec2 screenSize) {
    // The smaller ratio makes the whole canvas fit. A 1080 x 2400 screen gives min(1, 1.25) = 1
    // and an offset of (0, 240), so the bars are above and below.
    scale_ = std::max(0.0f, std::min(screenSize.x / referenceWidth, screenSize.y / referenceHeight));
    offset_ = {(screenSize.x - referenceWidth * scale_) * 0.5f, (screenSize.y - referenceHeight * scale_) * 0.5f};
}

Canvas Canvas::of(const Engine& engine) { return Canvas(engine.screenSize); }

Vec2 Canvas::toScreen(Vec2 p) const { return offset_ + p * scale_; }

Vec2 Canvas::toCanvas(Vec2 p) const {
    // A screen without area gives scale 0, which can't be divided by; the origin is returned
    // instead.
    if (scale_ == 0.0f) return {};
    Vec2 d = p - offset_;
    return {d.x / scale_, d.y / scale_};
}

Rect Canvas::toScreen(Rect r) const {
    Vec2 topLeft = toScreen(Vec2{r.x, r.y});
    return {topLeft.x, topLeft.y, r.w * scale_, r.h * scale_};
}

Rect Canvas::toCanvas(Rect r) const {
    if (scale_ == 0.0f) return {};
    Vec2 topLeft = toCanvas(Vec2{r.x, r.y});
    return {topLeft.x, topLeft.y, r.w / scale_, r.h / scale_};
}

Rect Canvas::place(const RectTransform& rect, Rect parent) {
    // One axis of the placement. With a parent of 0 to 1000, anchors 0 and 1, pivot 0.5, position
    // 0 and sizeDelta -40, the length is 960 and the pivot point 500, so the start is 20: a margin
    // of 20 on both sides.
    auto axis = [](float parentStart, float parentLength, float anchorMin, float anchorMax, float pivot, float position,
                   float sizeDelta, float& start, float& length) {
        float spanStart = parentStart + anchorMin * parentLength;
        float span = (anchorMax - anchorMin) * parentLength;
        length = span + sizeDelta;
        float pivotPoint = spanStart + span * pivot + position;
        start = pivotPoint - pivot * length;
    };
    Rect out;
    axis(parent.x, parent.w, rect.anchorMin.x, rect.anchorMax.x, rect.pivot.x, rect.anchoredPosition.x, rect.sizeDelta.x,
         out.x, out.w);
    axis(parent.y, parent.h, rect.anchorMin.y, rect.anchorMax.y, rect.pivot.y, rect.anchoredPosition.y, rect.sizeDelta.y,
         out.y, out.h);
    return out;
}

namespace {

// Ends the recursion of placementOf: a missing parent, or one without a rect, counts as the whole
// canvas at scale 1.
Canvas::Placement parentPlacementOf(const GameObject& object) {
    const GameObject* parent = object.parent();
    if (!parent || !parent->hasRect) return {Canvas::whole(), 1.0f, {Canvas::referenceWidth, Canvas::referenceHeight}};
    return Canvas::placementOf(*parent);
}

}  // namespace

Canvas::Placement Canvas::placementOf(const GameObject& object) {
    const Placement parent = parentPlacementOf(object);
    const RectTransform& r = object.rect;
    // Laid out in the parent's own units, then grown about the pivot, then drawn at the parent's scale.
    const Rect local = place(r, {0.0f, 0.0f, parent.size.x, parent.size.y});
    const Vec2 pivot{local.x + r.pivot.x * local.w, local.y + r.pivot.y * local.h};
    // The pivot stays fixed while the rect grows around it: a width of 200 starting at 100 with
    // pivot 0.5 and scale 2 has its pivot at 200 and so starts at 0.
    const Vec2 topLeft{pivot.x - r.pivot.x * local.w * r.scale, pivot.y - r.pivot.y * local.h * r.scale};
    const float s = parent.scale * r.scale;
    // The rect is grown but the size is not. Children lay out in the ungrown size and are
    // multiplied by s afterwards; a grown size here would apply the scale to them twice.
    return {{parent.rect.x + topLeft.x * parent.scale, parent.rect.y + topLeft.y * parent.scale, local.w * s, local.h * s},
            s,
            {local.w, local.h}};
}

Vec2 Canvas::anchoredPositionAt(const GameObject& object, Vec2 canvasPoint) {
    const Placement parent = parentPlacementOf(object);
    const RectTransform& r = object.rect;
    // Zero, negative and NaN scales all fail this test; the object then keeps the position it has.
    if (!(parent.scale > 0.0f)) return r.anchoredPosition;
    const Vec2 inParent{(canvasPoint.x - parent.rect.x) / parent.scale, (canvasPoint.y - parent.rect.y) / parent.scale};
    // The pivot stands at the anchors' pivot point plus anchoredPosition; solve for the latter.
    auto anchorPivot = [](float length, float aMin, float aMax, float pivot) {
        return aMin * length + (aMax - aMin) * length * pivot;
    };
    return {inParent.x - anchorPivot(parent.size.x, r.anchorMin.x, r.anchorMax.x, r.pivot.x),
            inParent.y - anchorPivot(parent.size.y, r.anchorMin.y, r.anchorMax.y, r.pivot.y)};
}

void forEachUiObjectInDrawOrder(Engine& engine, const std::function<void(GameObject&)>& fn) {
    auto visit = [&](GameObject& o) {
        if (o.hasRect) fn(o);
    };
    engine.persistentScene().forEachObject(visit);
    engine.activeScene().forEachObject(visit);
}

}  // namespace engine
