/*
 * Runs the tech tree's panel on top of the node table and the shared box. The scene's cell table
 * gives the cells their costs and limits, while levels and points live in the GameManager record.
 * A tap changes the selection or the amount and ends in updPanel, which redraws every cell and
 * prices the selected one into useCost and pricedLevel_. A purchase trusts those two only after
 * comparing them with the record again, so whatever changes the selection or amount while the
 * panel is shown must redraw before the next buy tap.
 */
#include "_scripts/menus/TechMenu.h"

#include <algorithm>
#include <climits>
#include <set>
#include <string_view>

#include <nlohmann/json.hpp>

#include "_scripts/menus/ExoticTalentScale.h"
#include "_scripts/menus/ResearchCell.h"
#include "_scripts/menus/TechCell.h"
#include "_scripts/menus/TechNodes.h"
#include "_scripts/menus/UpgradeCellTable.h"
#include "_scripts/menus/UpgradeCellWidgets.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

namespace {

// In the order of buttonMult, as the two are passed side by side to lightAmountButtons.
constexpr std::array<int, 4> kAmounts{1, 10, 100, 1000};

// The box spells out the short titles the nodes fit under their squares.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kLongTitles{{
    {"Prestige Pts", "Prestige Points"},
    {"Att Speed", "Attack Speed"},
    {"Skill CD", "Skill Cooldown"},
    {"Hauler Gold", "Res Hauler Gold"},
    {"Mob Time", "Mob Duration"},
    {"Boss Dmg", "Boss Damage"},
    {"Tank CD", "Tank Cooldown"},
    {"Mid-Tier Cards", "Mid-Tier Monsters"},
    {"Repeat Cards", "Repeat Cards DPS"},
    {"Wave Gold", "Gold Bonus Per Wave"},
}};

// Matches the whole title, so "Boss Dmg" becomes "Boss Damage", while a title outside the table
// comes back unchanged.
std::string longTitle(const std::string& shortTitle) {
    for (const auto& [from, to] : kLongTitles)
        if (shortTitle == from) return std::string(to);
    return shortTitle;
}

// Precondition: cellId names a node of the table, since the result of find is dereferenced
// unchecked.
const TechNodes::Node& nodeOf(const TechCell& cell) { return *TechNodes::find(cell.cellId); }

// Needs a live GameManager; the methods that reach this through offered test Instance first.
int levelOf(const TechCell& cell) { return GameManager::Instance->*nodeOf(cell).level; }

// Each connector joins the two nodes of a row to the row below (the first, the one node above).
constexpr std::array<std::array<int GameManager::*, 2>, 6> kConnectorLevels{{
    {&GameManager::techDps, &GameManager::techDps},
    {&GameManager::techAttSpeed, &GameManager::techAttSpeed},
    {&GameManager::techRange, &GameManager::techRange},
    {&GameManager::techMidHeroChance, &GameManager::techRepeatCards},
    {&GameManager::techKillExp2x, &GameManager::techGoldDrop10x},
    {&GameManager::techGoldDropPct, &GameManager::techKillExp},
}};

}  // namespace

void TechMenu::awake() {
    defineMethod("clickedCell", &TechMenu::clickedCell);
    defineMethod("clickedBuyMultButton", &TechMenu::clickedBuyMultButton);
    defineMethod("clickedUpgButton", &TechMenu::clickedUpgButton);
}

void TechMenu::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "TechMenu");
    reader.readComponent("infoResText", infoResText);
    readWidgets(reader);
    // The scene keys count from 1: horizLines[0] is read from "horizLine1". The amount buttons
    // follow the same pattern.
    for (std::size_t k = 0; k < horizLines.size(); ++k)
        reader.readComponent(("horizLine" + std::to_string(k + 1)).c_str(), horizLines[k]);
    for (std::size_t k = 0; k < buttonMult.size(); ++k)
        reader.readComponent(("buttonMult" + std::to_string(k + 1)).c_str(), buttonMult[k]);
    const nlohmann::json* table = reader.take("cells");
    if (table == nullptr) reader.fail("cells", "missing: the table of the 23 tech nodes");
    readCellTable(*table, binding);
    reader.finish();
}

void TechMenu::readCellTable(const nlohmann::json& table, engine::SceneBinding& binding) {
    listCells = upgrade_cell_table::readCells<TechCell, TechNodes>(
        table, binding, "TechMenu", "tech", {"baseCost", "maxLevel", "title", "icon"},
        [](const upgrade_cell_table::Entry& entry, TechCell& cell) {
        cell.baseCost = entry.whole("baseCost", 1, INT_MAX);
        // The upper bound comes from the node, so the cell's id must be set before this runs. A
        // "skillCd" cell, for example, may not go above 33.
        cell.maxLevel = entry.whole("maxLevel", 1, nodeOf(cell).highestMaxLevel);
        cell.title = entry.text("title");
        cell.iconSprite = entry.text("icon");
    });
}

void TechMenu::onEnable() {
    purchaseMultAmt = 1;
    updPanel();
}

// No redraw here: useCost may still hold the price of a larger amount until onEnable calls
// updPanel.
void TechMenu::onDisable() { purchaseMultAmt = 1; }

// With no match updPanel leaves the box and its price untouched, and a buy tap does nothing.
TechCell* TechMenu::selectedCell() const {
    for (TechCell* cell : listCells)
        if (cell->cellId == selectedId) return cell;
    return nullptr;
}

// A stored level below 0 or a price below 1 would sell levels for nothing.
bool TechMenu::offered(const TechCell& cell) const {
    // useCost belongs to the selected cell, so the answer has meaning for that cell only, and only
    // once it has been priced.
    const int L = levelOf(cell);
    return TechNodes::isOpen(nodeOf(cell), *GameManager::Instance) && L >= 0 && L < cell.maxLevel && useCost >= 1;
}

void TechMenu::updPanel() {
    const GameManager* gm = GameManager::Instance;
    const UIManager* ui = UIManager::Instance;
    if (gm == nullptr || ui == nullptr) return;
    lightAmountButtons(buttonMult, kAmounts, purchaseMultAmt);
    engine::setText(infoResText, "You have <b><color=yellow>" + platform::Culture::format(gm->resTechPts, "n0") +
                                     "</color></b> Tech Points.");

    for (TechCell* cell : listCells) {
        const TechNodes::Node& node = nodeOf(*cell);
        const int L = gm->*node.level;
        const bool open = TechNodes::isOpen(node, *gm);
        const bool selected = cell->cellId == selectedId;
        cell->drawLook(L, open, selected);
        if (!selected) continue;
        // Price and level are stored together, before offered reads useCost below; the purchase
        // later compares the record with both.
        useCost = TechNodes::price(node, cell->baseCost, cell->maxLevel, L, purchaseMultAmt);
        pricedLevel_ = L;
        const int amount = exoticTalentScaled(ResearchCell::getIntUseAmt(node.amountStep, L), node.commanderCell);
        // Closed is tested first, so a closed node already at its highest level shows the lock and
        // not the full cover.
        const Offer offer = !open ? Offer::closed : L >= cell->maxLevel ? Offer::full : Offer::buy;
        // The long form is looked up from the text drawn on the square; the cell's own title
        // serves only when it has no text widget.
        const std::string title = cell->titleText != nullptr ? longTitle(cell->titleText->text) : cell->title;
        draw(*cell, L, title, UIManager::getUpgDesc(cell->cellId, platform::Culture::format(amount, "n0")), offer,
             useCost, offered(*cell) && useCost <= gm->resTechPts);
    }
    for (std::size_t k = 0; k < horizLines.size(); ++k) {
        // Both levels must be above 0. The first three connectors name one field twice, which
        // turns the test into a question about a single node.
        const bool held = gm->*kConnectorLevels[k][0] > 0 && gm->*kConnectorLevels[k][1] > 0;
        engine::setColor(horizLines[k], held ? UIManager::green : UIManager::colorBlack255a);
    }
}

// A null object or one without a TechCell keeps the current selection, but still redraws.
void TechMenu::clickedCell(engine::GameObject* cellObject) {
    const TechCell* cell = cellObject != nullptr ? cellObject->getComponent<TechCell>() : nullptr;
    if (cell != nullptr) selectedId = cell->cellId;
    updPanel();
}

// The amount is stored unclamped; levelsBought limits it. With 3 levels left, 1000 buys 3 on a
// multi-level node and 1 on any other.
void TechMenu::clickedBuyMultButton(int num) {
    purchaseMultAmt = num;
    updPanel();
}

void TechMenu::clickedUpgButton() {
    GameManager* gm = GameManager::Instance;
    TechCell* cell = selectedCell();
    if (gm == nullptr || cell == nullptr) return;
    // Nothing redraws the box while it is shown: the points can have gone since (another menu, a
    // cloud copy loaded), or the level moved.
    const TechNodes::Node& node = nodeOf(*cell);
    const int L = gm->*node.level;
    // Priced at level 4 and now at 5, the purchase is dropped and the box repriced. The result is
    // kept in a variable because updPanel below overwrites useCost and pricedLevel_.
    const bool stillHolds = offered(*cell) && L == pricedLevel_ && useCost <= gm->resTechPts;
    if (stillHolds) {
        // The cast loses nothing, as useCost was just found to be no more than an int balance.
        gm->resTechPts -= static_cast<int>(useCost);
        // Passes the same level and amount that the price was worked out from, so the levels
        // gained are the levels paid for.
        gm->*node.level = L + TechNodes::levelsBought(node, cell->maxLevel, L, purchaseMultAmt);
        gm->updEverything();
    }
    updPanel();
    if (stillHolds && UIManager::Instance != nullptr) UIManager::Instance->updateResPanel();
}
