#pragma once
// Whether a text fits its rect with what it holds now, laid out in the real fonts as the renderer
// lays it out (canvas units, at the object's UI scale).
#include <string>

#include "engine/render/FontCache.h"

class BattleHarness;

class TextFit {
public:
    // What does not fit, in words ("wraps onto line 2", "is wider than its rect (...)", "is taller
    // than its rect"), or "" when the text of that object fits on at most `maxLines` lines.
    std::string misfit(const BattleHarness& h, const std::string& objectName, int maxLines = 1);

private:
    engine::FontCache fonts_;
};
