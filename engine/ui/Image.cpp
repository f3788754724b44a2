/*
 * Holds the fill state of an image, computes the covered part of its rect and reads its properties
 * from scene JSON. Both code and configuration set the amount through setFillAmount, so the stored
 * value stays within 0..1 and filledPart can multiply by it unchecked.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/PropertyReader.h"

namespace engine {

// NaN is tested first because clamp compares with it and would let it through.
void Image::setFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

// The rect shrinks along one axis and, for a right or bottom origin, moves so that the far edge
// stays put: x 10, width 200 and amount 0.25 give width 50, at x 10 from the left or x 160 from
// the right.
Rect Image::filledPart(Rect full) const {
    Rect r = full;
    if (fillMethod == FillMethod::Horizontal) {
        r.w = full.w * fillAmount_;
        if (fillOrigin == FillOrigin::Right) r.x = full.x + full.w - r.w;
    } else if (fillMethod == FillMethod::Vertical) {
        r.h = full.h * fillAmount_;
        if (fillOrigin == FillOrigin::Bottom) r.y = full.y + full.h - r.h;
    }
    return r;
}

void Image::configure(const nlohmann::json& json, SceneBinding& binding) {
    static constexpr std::array<std::pair<std::string_view, FillMethod>, 4> kMethods{{
        {"none", FillMethod::None}, {"horizontal", FillMethod::Horizontal},
        {"vertical", FillMethod::Vertical}, {"radial", FillMethod::Radial},
    }};
    static constexpr std::array<std::pair<std::string_view, FillOrigin>, 4> kOrigins{{
        {"left", FillOrigin::Left}, {"right", FillOrigin::Right}, {"top", FillOrigin::Top}, {"bottom", FillOrigin::Bottom},
    }};
    PropertyReader props(json, binding, "Image");
    readGraphicProps(props);
    props.read("sprite", sprite);
    props.readChoice("fillMethod", fillMethod, kMethods);
    // Each method has its natural start: bars grow from the left or from the bottom, dials from
    // twelve o'clock.
    fillOrigin = fillMethod == FillMethod::Vertical ? FillOrigin::Bottom
               : fillMethod == FillMethod::Radial   ? FillOrigin::Top
                                                    : FillOrigin::Left;
    // Read after the method's default has been set, so that a given origin overrides it.
    props.readChoice("fillOrigin", fillOrigin, kOrigins);
    bool horizontalOrigin = fillOrigin == FillOrigin::Left || fillOrigin == FillOrigin::Right;
    // A bar's origin must lie on its own axis; a radial fill accepts all four edges.
    if ((fillMethod == FillMethod::Horizontal && !horizontalOrigin) || (fillMethod == FillMethod::Vertical && horizontalOrigin))
        props.fail("fillOrigin", "does not suit the fill method");
    props.read("fillClockwise", fillClockwise);
    // Read into a local first, so that a value outside the range is reported and not silently
    // clamped by setFillAmount.
    float amount = fillAmount_;
    props.read("fillAmount", amount);
    if (!(amount >= 0.0f && amount <= 1.0f)) props.fail("fillAmount", "must be within 0..1");
    setFillAmount(amount);
    props.finish();
}

}  // namespace engine
