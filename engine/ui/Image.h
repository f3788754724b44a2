#pragma once
#include <string>

#include "engine/ui/UiGraphic.h"

namespace engine {

// A sprite (by look name; empty draws a plain rect in the colour) filling the object's rect,
// optionally only in part: bars fill along an axis, cooldown dials fill radially.
class Image : public UiGraphic {
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial };
    // Where the fill starts: Left/Right for horizontal, Top/Bottom for vertical; for radial, the
    // edge whose middle the sweep starts from (from the centre), turning clockwise or not.
    enum class FillOrigin { Left, Right, Top, Bottom };

    std::string sprite;
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);  // clamped to 0..1; a NaN counts as 0

    // The part of `full` that a horizontal or vertical fill covers; `full` itself otherwise.
    Rect filledPart(Rect full) const;

    void configure(const nlohmann::json& props, SceneBinding& binding) override;

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
