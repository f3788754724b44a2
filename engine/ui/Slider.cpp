/*
 * Keeps a value within a range and shows it through the anchors of the fill and handle objects.
 * Changes by code and by the player both end in setValue, which constrains the value and then
 * places the two objects. Only dragTo goes on to fire onValueChanged.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Canvas.h"

namespace engine {

float Slider::constrained(float v) const {
    // std::clamp would let NaN through, so it is replaced first.
    if (std::isnan(v)) v = min_;
    v = std::clamp(v, min_, max_);
    // Rounding can leave a fractional range, so the result is clamped again: with a maximum of
    // 2.6, 2.6 rounds to 3 and comes back to 2.6.
    return wholeNumbers ? std::clamp(std::nearbyint(v), min_, max_) : v;
}

void Slider::setRange(float min, float max) {
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    setValue(value_);
}

void Slider::setValue(float v) {
    value_ = constrained(v);
    placeFillAndHandle();
}

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::placeFillAndHandle() {
    float n = normalizedValue();
    if (fill) {
        fill->rect.anchorMin.x = 0.0f;
        fill->rect.anchorMax.x = n;
    }
    if (handle) {
        handle->rect.anchorMin.x = n;
        handle->rect.anchorMax.x = n;
    }
}

void Slider::dragTo(float screenX) {
    if (!interactable) return;
    Rect r = Canvas::of(engine()).screenRectOf(gameObject());
    float t = r.w > 0.0f ? std::clamp((screenX - r.x) / r.w, 0.0f, 1.0f) : 0.0f;
    float before = value_;
    setValue(min_ + t * (max_ - min_));
    // Compares constrained values, so a drag within one whole-number step fires nothing.
    if (value_ != before) onValueChanged.invoke();
}

void Slider::onPointerDown(const PointerEvent& event) { dragTo(event.position.x); }
void Slider::onDrag(const PointerEvent& event) { dragTo(event.position.x); }

void Slider::configure(const nlohmann::json& json, SceneBinding& binding) {
    PropertyReader props(json, binding, "Slider");
    // The limits are read into locals and checked as a pair with the defaults: a minValue of 5
    // alone fails against the default maximum of 1. setValue runs last because it needs the range,
    // wholeNumbers, fill and handle.
    float min = min_, max = max_, v = value_;
    props.read("minValue", min);
    props.read("maxValue", max);
    if (min > max) props.fail("minValue", "is above maxValue");
    props.read("wholeNumbers", wholeNumbers);
    props.read("value", v);
    props.read("interactable", interactable);
    props.read("fill", fill);
    props.read("handle", handle);
    readUiEvent(props, "onValueChanged", onValueChanged);
    props.finish();
    min_ = min;
    max_ = max;
    setValue(v);
}

}  // namespace engine
