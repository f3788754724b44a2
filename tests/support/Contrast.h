#pragma once
// Whether coloured text reads on what is drawn under it, by the web's contrast ratio.
#include <string>
#include <vector>

#include "engine/core/Math.h"

class BattleHarness;
namespace engine {
class Outline;
}

namespace contrast {

// `top` drawn with its alpha over the opaque `under`.
engine::Color over(engine::Color top, engine::Color under);

// The colour under an object's Image as drawn: its look's colour tinted by the Image's colour.
engine::Color drawnBackground(const BattleHarness& h, const std::string& imageObject);

// Every colour the text of an object shows: its own and each <color=…> tag's.
std::vector<engine::Color> coloursOf(const BattleHarness& h, const std::string& textObject);

// What keeps a text of `fill` from reading on `background`, or "" when it reads: the fill itself
// stands 3:1 from the background, or else the text's edge (`edge`, may be null) does, and the fill
// from it, with a strength of at least 0.7 (a fainter edge, a canvas pixel wide, is lost at the
// window's scale).
std::string misread(engine::Color fill, engine::Color background, const engine::Outline* edge);

}  // namespace contrast
