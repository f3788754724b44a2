/*
 * Repeats the text layout and compares each placed piece with the object's rect, so a misfit is
 * found without drawing. misfit checks one text, unreadableTexts walks an object tree and adds the
 * size check, and expectShownTextsFit turns that list into a test expectation. All of them share
 * the fonts in fonts_.
 */
#include "tests/support/TextFit.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/support/BattleHarness.h"

std::string TextFit::misfit(const BattleHarness& h, const std::string& objectName, int maxLines) {
    const engine::Text& t = h.component<engine::Text>(objectName);
    const engine::Rect r = engine::Canvas::rectOf(h.object(objectName));
    const std::vector<engine::PlacedText> placed =
        engine::TextLayout::layout(t.runs(), r, {t.alignment, t.wrap, engine::Canvas::scaleOf(h.object(objectName)), t.ellipsis}, fonts_);
    // An empty layout has no lines and no pieces to check, so it fits.
    int lines = placed.empty() ? 0 : 1;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const engine::PlacedText& piece = placed[i];
        if (i > 0 && piece.position.y != placed[i - 1].position.y && ++lines > maxLines)
            return "wraps onto line " + std::to_string(lines);
        // Half a unit of overhang is forgiven on each side. In a rect at x 100 and 200 wide, a
        // piece ending at 300.4 passes and one ending at 300.6 fails. The width reported is
        // measured from the rect's left edge.
        if (piece.position.x < r.x - 0.5f || piece.position.x + piece.width > r.x + r.w + 0.5f)
            return "is wider than its rect (" + std::to_string(piece.position.x + piece.width - r.x) + " of " +
                   std::to_string(r.w) + ")";
        const float bottom = piece.position.y + fonts_.lineHeight(piece.style.bold, piece.style.italic, piece.pixelSize);
        if (piece.position.y < r.y - 0.5f || bottom > r.y + r.h + 0.5f) return "is taller than its rect";
    }
    return {};
}

std::vector<std::string> TextFit::unreadableTexts(const BattleHarness& h, const engine::GameObject& object,
                                                  const std::function<int(const std::string&)>& maxLines,
                                                  float minDrawnSize) {
    std::vector<std::string> found;
    if (const auto* text = object.getComponent<engine::Text>(); text != nullptr && !text->text.empty()) {
        const std::string& name = object.name();
        // misfit looks the object up by name, so names within the tree must be unique for the
        // right text to be measured.
        if (std::string wrong = misfit(h, name, maxLines(name)); !wrong.empty())
            found.push_back(name + ": " + wrong + " (" + text->text + ")");
        // Checked apart from the fit, so one text can give two lines. Size 40 at scale 0.5 draws
        // at 20, below the default of 28.
        if (text->fontSize * engine::Canvas::scaleOf(object) < minDrawnSize)
            found.push_back(name + ": drawn below size " + std::to_string(minDrawnSize) + " (" + text->text + ")");
    }
    for (const engine::GameObject* child : object.children())
        if (child->activeSelf())
            for (std::string& line : unreadableTexts(h, *child, maxLines, minDrawnSize)) found.push_back(std::move(line));
    return found;
}

void TextFit::expectShownTextsFit(const BattleHarness& h, const engine::GameObject& root,
                                  const std::function<int(const std::string&)>& linesOf, float minDrawnSize) {
    // Compared with an empty list rather than tested for emptiness, so a failure prints the
    // entries.
    EXPECT_EQ(unreadableTexts(h, root, linesOf, minDrawnSize), std::vector<std::string>{});
}
