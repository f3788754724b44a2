/*
 * Judges text contrast from component and look colours, without rendering a frame. drawnBackground
 * and coloursOf read the two sides of the comparison from a harness, and misread gives the verdict
 * on one fill against one background. Its verdict rests on ratio, which compares luminances, and
 * on over, which flattens a translucent edge first because ratio ignores alpha.
 */
#include "tests/support/Contrast.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>

#include "engine/core/ColorNames.h"
#include "engine/render/Looks.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "tests/support/BattleHarness.h"

namespace contrast {
namespace {

double luminance(engine::Color c) {
    // Undoes the sRGB curve per channel, since the weights below apply to linear light; near black
    // the curve is a straight line.
    const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

std::string describe(engine::Color c) {
    std::ostringstream out;
    out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
    return out.str();
}

double ratio(engine::Color a, engine::Color b) {
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so argument order does not matter. White on black gives 1.05
    // / 0.05 = 21, equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

engine::Color over(engine::Color top, engine::Color under) {
    const auto mix = [&](float t, float u) { return t * top.a + u * (1.0f - top.a); };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 1.0f};
}

engine::Color drawnBackground(const BattleHarness& h, const std::string& imageObject) {
    const auto& image = h.component<engine::Image>(imageObject);
    const engine::Color look = BattleHarness::shippedLooks().find(image.sprite).color;
    // Multiplied per channel: a look's 0.8 under a tint of 0.5 gives 0.4. Both alphas are left out
    // and the result is opaque, as over expects of its lower colour.
    return {look.r * image.color.r, look.g * image.color.g, look.b * image.color.b, 1.0f};
}

std::vector<engine::Color> coloursOf(const BattleHarness& h, const std::string& textObject) {
    const auto& text = h.component<engine::Text>(textObject);
    std::vector<engine::Color> colours{text.color};
    static const std::regex tag("<color=([^>]+)>");
    for (auto it = std::sregex_iterator(text.text.begin(), text.text.end(), tag); it != std::sregex_iterator(); ++it)
        if (const auto c = engine::parseColor((*it)[1].str())) colours.push_back(*c);
    return colours;
}

std::string misread(engine::Color fill, engine::Color background, const engine::Outline* edge) {
    if (ratio(fill, background) >= 3.0) return {};
    if (edge == nullptr || !edge->enabled()) return describe(fill) + " is too close to the background and has no edge";
    if (edge->effectColor.a < 0.7f) return describe(fill) + " has too faint an edge";
    // The edge is judged as it lands on the background: black at alpha 0.7 over white becomes 0.3
    // grey, not black.
    const engine::Color drawnEdge = over(edge->effectColor, background);
    if (ratio(fill, drawnEdge) < 3.0 || ratio(drawnEdge, background) < 3.0)
        return describe(fill) + " is not lifted off the background by its edge";
    return {};
}

}  // namespace contrast
