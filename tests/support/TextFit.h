#pragma once
// Whether a text fits its rect with what it holds now, laid out in the real fonts as the renderer
// lays it out (canvas units, at the object's UI scale).
#include <functional>
#include <string>

#include "engine/render/FontCache.h"

class BattleHarness;
namespace engine {
class GameObject;
}

class TextFit {
public:
    // What does not fit, in words ("wraps onto line 2", "is wider than its rect (...)", "is taller
    // than its rect"), or "" when the text of that object fits on at most `maxLines` lines.
    std::string misfit(const BattleHarness& h, const std::string& objectName, int maxLines = 1);
    // Every shown text that is not empty below `root` (itself included) fits on the lines
    // `linesOf(its name)` allows and is drawn at least `minDrawnSize` high; a failure names it.
    void expectShownTextsFit(const BattleHarness& h, const engine::GameObject& root,
                             const std::function<int(const std::string&)>& linesOf, float minDrawnSize);

private:
    engine::FontCache fonts_;
};
