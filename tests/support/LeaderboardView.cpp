/*
 * Turns leaderboard cells back into plain values that a test can compare. rows walks the cells and
 * reads places and scores straight from their texts, while names go through drawn, which lays them
 * out with the fonts kept in fonts_. Icons and titles are turned from sprites back into ids by
 * searching the lists of the UIManager. The panel and the UIManager are reached through their
 * Instance pointers, so both must exist before a call.
 */
#include "tests/support/LeaderboardView.h"

#include <algorithm>

#include "_scripts/online/LeaderboardCell.h"
#include "_scripts/online/LeaderboardFlair.h"
#include "_scripts/online/LeaderboardPanel.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/BattleHarness.h"

namespace {

// Takes null, so an unbound component counts as hidden; a hidden parent hides it too.
bool shown(const engine::Component* c) { return c != nullptr && c->gameObject().activeInHierarchy(); }

int indexOf(const std::vector<std::string>& list, const std::string& sprite) {
    // The position in the list is the id, and the first match wins if a sprite is listed twice.
    auto it = std::find(list.begin(), list.end(), sprite);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace

std::string LeaderboardView::drawn(const BattleHarness& h, const std::string& objectName) {
    const engine::Text& t = h.component<engine::Text>(objectName);
    const engine::GameObject& o = h.object(objectName);
    const auto placed = engine::TextLayout::layout(t.runs(), engine::Canvas::rectOf(o),
                                                   {t.alignment, t.wrap, engine::Canvas::scaleOf(o), t.ellipsis}, fonts_);
    std::string out;
    float lineY = placed.empty() ? 0.0f : placed.front().position.y;
    for (const engine::PlacedText& p : placed) {
        // Pieces on one line may differ slightly in height, so only a drop of more than half a
        // unit starts a new line. With y at 10, 10.3 and 40, one break is written, before the
        // third piece.
        if (p.position.y > lineY + 0.5f) out += "\n";
        lineY = p.position.y;
        out += p.text;
    }
    return out;
}

std::vector<LeaderboardRowView> LeaderboardView::rows(const BattleHarness& h) {
    return rows(h, LeaderboardPanel::Instance->listCells);
}

std::vector<LeaderboardRowView> LeaderboardView::rows(const BattleHarness& h, const std::vector<LeaderboardCell*>& cells) {
    const UIManager& ui = *UIManager::Instance;
    std::vector<LeaderboardRowView> out;
    for (const LeaderboardCell* cell : cells) {
        // A cell without a place holds no entry, so the result can be shorter than the list of
        // cells and its indexes need not match.
        if (cell->placeText->text.empty()) continue;
        LeaderboardRowView row;
        row.place = cell->placeText->text;
        // drawn finds the object again by its name, so each cell's name text needs an object name
        // of its own.
        row.name = drawn(h, cell->nameText->gameObject().name());
        row.value = cell->scoreText->text;
        if (shown(cell->iconImage)) row.icon = indexOf(ui.lbIcons, cell->iconImage->sprite);
        if (shown(cell->titleImage)) {
            row.titleName = cell->titleText->text;
            // Runs up to and including kTitleCount, from id 0. A title counts only when name and
            // picture belong to the same id; a mismatch leaves -1, while titleName still holds the
            // text.
            for (int id = 0; id <= LeaderboardFlair::kTitleCount; ++id)
                if (LeaderboardFlair::titleName(id) == row.titleName &&
                    ui.lbTitles[static_cast<std::size_t>(id)] == cell->titleImage->sprite)
                    row.title = id;
        }
        row.background = shown(cell->backgroundImage);
        row.highlighted = cell->borderHighlight->activeInHierarchy();
        out.push_back(row);
    }
    return out;
}

std::string LeaderboardView::seasonLine(const BattleHarness&) {
    const engine::Text* t = LeaderboardPanel::Instance->seasonText;
    // Read whether or not the line is active, unlike the cover's text below.
    return t->visibleText();
}

std::string LeaderboardView::coverText(const BattleHarness&) {
    const engine::Text* t = LeaderboardPanel::Instance->loadingCoverText;
    return t->gameObject().activeInHierarchy() ? t->visibleText() : "";
}
