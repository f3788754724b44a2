#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

Canvas::Canvas(Vec2 screenSize) {
    scale_ = std::max(0.0f, std::min(screenSize.x / referenceWidth, screenSize.y / referenceHeight));
    offset_ = {(screenSize.x - referenceWidth * scale_) * 0.5f, (screenSize.y - referenceHeight * scale_) * 0.5f};
}

Canvas Canvas::of(const Engine& engine) { return Canvas(engine.screenSize); }

Vec2 Canvas::toScreen(Vec2 p) const { return offset_ + p * scale_; }

Vec2 Canvas::toCanvas(Vec2 p) const {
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

Rect Canvas::parentRectOf(const GameObject& object) {
    const GameObject* parent = object.parent();
    if (!parent || !parent->hasRect) return whole();
    return rectOf(*parent);
}

Rect Canvas::rectOf(const GameObject& object) { return place(object.rect, parentRectOf(object)); }

void forEachUiObjectInDrawOrder(Engine& engine, const std::function<void(GameObject&)>& fn) {
    auto visit = [&](GameObject& o) {
        if (o.hasRect) fn(o);
    };
    engine.persistentScene().forEachObject(visit);
    engine.activeScene().forEachObject(visit);
}

}  // namespace engine
