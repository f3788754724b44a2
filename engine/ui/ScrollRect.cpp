/*
 * Moves a content object inside a viewport by drag, wheel or normalized position. Every movement
 * is expressed as an offset from the top-left, measured by scrolled, limited by scrollRange and
 * written back by moveContentTo in the units of the content's parent. update follows a press from
 * frame to frame through tracking_ and dragging_, and clampContent pulls the content back into
 * range. The static functions answer questions about an arbitrary object by walking up its
 * parents.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

bool isAncestorOrSelf(const GameObject& ancestor, const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

// The innermost live scroll view that `object` lies in, or is.
const ScrollRect* scrollViewOf(const GameObject& object) {
    // A disabled scroll view is passed over, so one further out can take the press.
    for (const GameObject* o = &object; o; o = o->parent())
        if (const auto* s = o->getComponent<ScrollRect>(); s && s->isActiveAndEnabled()) return s;
    return nullptr;
}

// Screen distance is divided by the canvas scale before the comparison. At scale 2 a move of 32
// screen pixels is exactly 16 and does not count yet; 33 does.
bool movedBeyondThreshold(Vec2 from, Vec2 to, const Canvas& canvas) {
    return canvas.scale() > 0.0f && (to - from).length() / canvas.scale() > ScrollRect::dragThreshold;
}

Rect intersection(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rects that do not overlap give zero width or height, never a negative size.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

GameObject& ScrollRect::viewportObject() const { return viewport ? *viewport : gameObject(); }

float ScrollRect::contentUnit() const {
    const GameObject* parent = content ? content->parent() : nullptr;
    return parent && parent->hasRect ? Canvas::scaleOf(*parent) : 1.0f;
}

// With content 1000 high, a viewport of 600 and a unit of 2, the vertical range is 200. Content
// smaller than the viewport gives 0, which keeps it at the top-left.
Vec2 ScrollRect::scrollRange() const {
    float unit = contentUnit();
    if (!content || !(unit > 0.0f)) return {};
    Rect v = Canvas::rectOf(viewportObject()), c = Canvas::rectOf(*content);
    return {std::max(0.0f, (c.w - v.w) / unit), std::max(0.0f, (c.h - v.h) / unit)};
}

Vec2 ScrollRect::scrolled() const {
    float unit = contentUnit();
    if (!content || !(unit > 0.0f)) return {};
    Rect v = Canvas::rectOf(viewportObject()), c = Canvas::rectOf(*content);
    return {(v.x - c.x) / unit, (v.y - c.y) / unit};
}

// scrolled grows as the content moves up or left, hence the reversed difference: going from offset
// 30 to 50 adds -20 to the position.
void ScrollRect::moveContentTo(Vec2 offset) {
    if (!content) return;
    content->rect.anchoredPosition = content->rect.anchoredPosition + (scrolled() - offset);
}

// An axis the view does not scroll on keeps its present offset, so a position set by code there is
// not pulled back.
void ScrollRect::clampContent() {
    Vec2 range = scrollRange(), offset = scrolled();
    if (horizontal) offset.x = std::clamp(offset.x, 0.0f, range.x);
    if (vertical) offset.y = std::clamp(offset.y, 0.0f, range.y);
    moveContentTo(offset);
}

// The vertical value is flipped so that 1 is the top: offset 100 in a range of 400 reads 0.75, and
// setNormalized turns 0.75 back into 100. An axis with no range skips the division.
Vec2 ScrollRect::normalizedPosition() const {
    Vec2 range = scrollRange(), offset = scrolled();
    return {range.x > 0.0f ? std::clamp(offset.x / range.x, 0.0f, 1.0f) : 0.0f,
            range.y > 0.0f ? 1.0f - std::clamp(offset.y / range.y, 0.0f, 1.0f) : 1.0f};
}

void ScrollRect::setNormalized(Vec2 position, bool alongX, bool alongY) {
    Vec2 range = scrollRange(), offset = scrolled();
    if (alongX) offset.x = std::clamp(position.x, 0.0f, 1.0f) * range.x;
    if (alongY) offset.y = (1.0f - std::clamp(position.y, 0.0f, 1.0f)) * range.y;
    moveContentTo(offset);
}

bool ScrollRect::owns(const GameObject& pressed) const {
    // A slider inside the list drags its own value.
    return scrollViewOf(pressed) == this && !pressed.getComponent<Slider>();
}

// The distance counts in any direction, so a sideways move over a vertical list also stops being a
// tap.
bool ScrollRect::pressBecameScroll(const GameObject& pressed, const PointerEvent& event) {
    const ScrollRect* s = scrollViewOf(pressed);
    if (!s || !s->owns(pressed) || !(s->vertical || s->horizontal)) return false;
    return movedBeyondThreshold(event.pressPosition, event.position, Canvas::of(s->engine()));
}

std::optional<Rect> ScrollRect::visibleArea(const GameObject& object, const Canvas& canvas) {
    std::optional<Rect> area;
    for (const GameObject* o = &object; o; o = o->parent()) {
        // The walk goes on past the first match, so nested views narrow the area together. A view
        // clips only what lies under its content; a scroll bar placed beside the content is left
        // alone.
        const auto* s = o->getComponent<ScrollRect>();
        if (!s || !s->isActiveAndEnabled() || !s->clipContent || !s->content || !isAncestorOrSelf(*s->content, object))
            continue;
        Rect v = canvas.screenRectOf(s->viewportObject());
        area = area ? intersection(*area, v) : v;
    }
    return area;
}

void ScrollRect::update() {
    Engine& e = engine();
    const GameObject* pressed = e.pressedObject();
    bool held = e.input.pointerHeld();
    if (!tracking_) {
        // The first frame of a press only records where the pointer and the content were; movement
        // starts on a later frame.
        if (!pressed || !held || !owns(*pressed)) return;
        tracking_ = true;
        dragging_ = false;
        trackedObject_ = pressed;
        pressPointer_ = e.input.pointerPosition();
        pressScrolled_ = scrolled();
        return;
    }
    // A release or a change of pressed object ends the tracking, so the next press records fresh
    // starting values.
    if (!held || pressed != trackedObject_) {
        tracking_ = dragging_ = false;
        return;
    }
    Canvas canvas = Canvas::of(e);
    Vec2 pointer = e.input.pointerPosition();
    // Once set, dragging_ stays set until the press ends, even if the pointer returns to where it
    // began.
    if (!dragging_ && movedBeyondThreshold(pressPointer_, pointer, canvas)) dragging_ = true;
    float unit = canvas.scale() * contentUnit();
    if (!dragging_ || !(unit > 0.0f)) return;
    // Measured from the start of the press rather than the last frame, so clamping at an edge adds
    // no drift. At scale 2 and unit 1, 40 screen pixels move the content by 20.
    Vec2 moved = (pointer - pressPointer_) * (1.0f / unit);
    Vec2 offset = scrolled();
    if (horizontal) offset.x = pressScrolled_.x - moved.x;
    if (vertical) offset.y = pressScrolled_.y - moved.y;
    moveContentTo(offset);
    clampContent();
}

// Returns false only when both axes are off; at the end of the range it still returns true.
bool ScrollRect::onWheel(const WheelEvent& wheel) {
    if (!vertical && !horizontal) return false;
    float unit = contentUnit();
    if (!(unit > 0.0f)) return true;
    // The canvas's y grows downwards: turning the wheel away moves the view towards the top.
    Vec2 offset = scrolled();
    if (horizontal) offset.x += wheel.amount.x * wheelStep / unit;
    if (vertical) offset.y -= wheel.amount.y * wheelStep / unit;
    moveContentTo(offset);
    clampContent();
    return true;
}

void ScrollRect::configure(const nlohmann::json& json, SceneBinding& binding) {
    PropertyReader props(json, binding, "ScrollRect");
    props.read("content", content);
    if (!content) props.fail("content", "is required (the object that scrolls)");
    props.read("viewport", viewport);
    props.read("vertical", vertical);
    props.read("horizontal", horizontal);
    props.read("clipContent", clipContent);
    props.read("wheelStep", wheelStep, PropertyReader::Range::NonNegative);
    props.finish();
}

}  // namespace engine
