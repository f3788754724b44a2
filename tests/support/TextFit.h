#pragma once
// Whether a text fits its rect with what it holds now, laid out in the real fonts as the renderer
// lays it out (canvas units, at the object's UI scale).
#include <functional>
#include <string>
#include <vector>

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
    // Every shown, non-empty text at or below `object` that misfits on the lines `maxLines` gives
    // its object's name, or draws below `minDrawnSize` (its size at its UI scale): one line each,
    // "name: what is wrong (the text)"; none when all read.
    std::vector<std::string> unreadableTexts(const BattleHarness& h, const engine::GameObject& object,
                                             const std::function<int(const std::string&)>& maxLines,
                                             float minDrawnSize = 28.0f);
    // The same walk as a test's expectation: a failure names each unreadable text.
    void expectShownTextsFit(const BattleHarness& h, const engine::GameObject& root,
                             const std::function<int(const std::string&)>& linesOf, float minDrawnSize);

private:
    engine::FontCache fonts_;
};
