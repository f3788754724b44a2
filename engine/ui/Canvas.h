#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class Engine;

// The UI is laid out on a portrait reference canvas of 1080 x 1920 (origin top-left, y down) and
// scaled uniformly to the screen, centred, with bars on the longer side. Anchors, pivots and
// positions are all in that y-down space: anchor (0, 0) is the parent's top-left corner. A rect
// with a UI scale (RectTransform::scale) lays its subtree out in its own units and draws it grown
// about its pivot; drawing and picking both use the grown rects.
class Canvas {
public:
    static constexpr float referenceWidth = 1080.0f;
    static constexpr float referenceHeight = 1920.0f;

    explicit Canvas(Vec2 screenSize);
    static Canvas of(const Engine& engine);

    float scale() const { return scale_; }
    Vec2 offset() const { return offset_; }  // screen position of the canvas origin

    Vec2 toScreen(Vec2 canvasPoint) const;
    Vec2 toCanvas(Vec2 screenPoint) const;
    Rect toScreen(Rect canvasRect) const;
    Rect toCanvas(Rect screenRect) const;
    Rect screenRectOf(const GameObject& object) const { return toScreen(rectOf(object)); }

    // Where a UI object is drawn. `rect` is in canvas pixels; `scale` is the product of its own
    // and its parents' UI scales (canvas pixels per unit of its own layout, text sizes included);
    // `size` is its size in its own units, which its children and layout groups lay out in.
    struct Placement {
        Rect rect;
        float scale = 1.0f;
        Vec2 size;
    };
    // From its RectTransform and its parents'. An object whose parent has no rect (a UI root) is
    // laid out in the whole canvas.
    static Placement placementOf(const GameObject& object);
    static Rect rectOf(const GameObject& object) { return placementOf(object).rect; }
    static float scaleOf(const GameObject& object) { return placementOf(object).scale; }
    // The anchoredPosition that puts the object's pivot on `canvasPoint`.
    static Vec2 anchoredPositionAt(const GameObject& object, Vec2 canvasPoint);
    // Places `rect` inside `parent`: the anchors span a part of the parent, sizeDelta is added to
    // that span, and the pivot lands at the anchors' pivot point moved by anchoredPosition.
    static Rect place(const RectTransform& rect, Rect parent);
    static Rect whole() { return {0.0f, 0.0f, referenceWidth, referenceHeight}; }

private:
    float scale_;
    Vec2 offset_;
};

// Visits the UI objects in drawing order: the surviving scene, then the active one; in each,
// parents before children and siblings in scene order, so a later object draws over an earlier
// one. The renderer and the UI picking share this order.
void forEachUiObjectInDrawOrder(Engine& engine, const std::function<void(GameObject&)>& fn);

}  // namespace engine
