/*
 * Lines up children one after another along a single axis. It measures them all first, to align
 * the whole line along its direction, then walks them in order with a running position and aligns
 * each one separately across the line.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include "engine/core/PropertyReader.h"

namespace engine {

void LinearLayoutGroup::arrange(const std::vector<GameObject*>& children, Rect inner) {
    // An empty list must leave here, since size() - 1 below is unsigned and would wrap.
    if (children.empty()) return;
    // Work in (along, across) so that one body serves both directions.
    auto along = [this](Vec2 v) { return vertical_ ? v.y : v.x; };
    auto across = [this](Vec2 v) { return vertical_ ? v.x : v.y; };
    auto toXY = [this](float a, float c) { return vertical_ ? Vec2{c, a} : Vec2{a, c}; };

    Vec2 innerStart{inner.x, inner.y}, innerSize{inner.w, inner.h};
    Vec2 align = alignmentFractions(childAlignment);
    float total = spacing * static_cast<float>(children.size() - 1);
    for (auto* c : children) total += along(sizeOf(*c));

    // Two children of 100 with spacing 20 total 220; centred in 400, the line starts at 180 * 0.5
    // = 90 and the second child at 210. A line longer than the area makes the free space negative,
    // so when centred it sticks out equally at both ends.
    float pos = along(innerStart) + (along(innerSize) - total) * along(align);
    for (auto* c : children) {
        Vec2 size = sizeOf(*c);
        float cross = across(innerStart) + (across(innerSize) - across(size)) * across(align);
        place(*c, toXY(pos, cross), size);
        pos += along(size) + spacing;
    }
}

void LinearLayoutGroup::configure(const nlohmann::json& json, SceneBinding& binding) {
    // The name given by the derived class is used here, as this one body reads the properties for
    // both directions.
    PropertyReader props(json, binding, typeName_);
    readLayoutProps(props);
    props.read("spacing", spacing);
    props.finish();
}

}  // namespace engine
