#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class GameObject;

// A scrolled view: the content object moves inside the viewport (this object unless another is
// given) when the player drags anywhere in it, also when the press began on a button of the
// content, and when the mouse wheel turns over it (the innermost scroll view under the pointer). The content never leaves the viewport's bounds: its top-left edge stays at or above
// the viewport's, its bottom-right edge at or below it; a content smaller than the viewport sits
// at the top-left. With clipContent, what lies outside the viewport is neither drawn nor tapped.
//
// Normalized positions: vertical 1 is the top, 0 the bottom; horizontal 0 is the left edge, 1 the
// right. A content no larger than the viewport reads vertical 1 and horizontal 0.
class ScrollRect : public Component {
public:
    // Movement, in canvas pixels, after which a press counts as a scroll and no longer as a tap.
    static constexpr float dragThreshold = 16.0f;

    GameObject* content = nullptr;
    GameObject* viewport = nullptr;  // nullptr: this object
    bool vertical = true;
    bool horizontal = false;
    bool clipContent = true;
    // Canvas units the content moves per wheel notch, along each axis the view scrolls on.
    float wheelStep = 160.0f;

    // Setting moves the content on that axis whether or not the player may drag along it.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position) { setNormalized(position, true, true); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float y) { setNormalized({0.0f, y}, false, true); }
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float x) { setNormalized({x, 0.0f}, true, false); }

    // Moves the content back inside the bounds now (also done every frame).
    void clampContent();
    bool dragging() const { return dragging_; }

    // True when `pressed` lies in a scroll view that this press moved beyond the drag threshold:
    // widgets in lists check it before treating the release as a tap.
    static bool pressBecameScroll(const GameObject& pressed, const PointerEvent& event);
    // The screen rect that clipping scroll views leave visible for `object`; nothing when none
    // clips it.
    static std::optional<Rect> visibleArea(const GameObject& object, const Canvas& canvas);

    void update() override;
    void lateUpdate() override { clampContent(); }
    void onDisable() override { dragging_ = tracking_ = false; }
    bool onWheel(const WheelEvent& wheel) override;
    void configure(const nlohmann::json& props, SceneBinding& binding) override;

private:
    GameObject& viewportObject() const;
    // Canvas pixels per unit of the content's parent, the units its anchoredPosition moves in.
    float contentUnit() const;
    // How far the content can move on each axis, and how far it has moved from the top-left
    // (in the content parent's units; the range is never negative).
    Vec2 scrollRange() const;
    Vec2 scrolled() const;
    void moveContentTo(Vec2 offset);
    void setNormalized(Vec2 position, bool alongX, bool alongY);
    bool owns(const GameObject& pressed) const;

    bool tracking_ = false;
    bool dragging_ = false;
    const GameObject* trackedObject_ = nullptr;
    Vec2 pressPointer_;   // screen
    Vec2 pressScrolled_;  // the content parent's units
};

}  // namespace engine
