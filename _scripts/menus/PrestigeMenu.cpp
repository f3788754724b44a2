/*
 * Runs the prestige panel: the draw that unlocks a random permanent perk, the perk cells, and
 * three boost slots that can be rerolled for gems. Points, gems, perk levels and boosts live in
 * GameManager, and updPanel() redraws everything from there, on enabling, after a click, or within
 * about a second of a change in points or gems. Since what is on screen can be out of date, the
 * unlock and the reroll test their conditions again at the click and pay only for what was shown.
 * Boost slots are numbered from 1, and updPanel() repairs them before their cells are drawn.
 */
#include "_scripts/menus/PrestigeMenu.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "_scripts/battle/TowerManager.h"
#include "_scripts/menus/PrestigeCell.h"
#include "_scripts/menus/PrestigeTempCell.h"
#include "_scripts/menus/UpgradeCellTable.h"
#include "_scripts/menus/UpgradeCellWidgets.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/SoundManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

PrestigeMenu* PrestigeMenu::Instance = nullptr;

namespace {

// In the order of buttonMult, so 9999 is the amount that goes with the Max button.
constexpr std::array<int, 4> kAmounts{1, 10, 100, 9999};
// The note under the boost cells, which goes with their cover.
constexpr float kTempCoverNoteHeight = 80.0f;
constexpr int kBoostSlots = 3;

}  // namespace

// Only the registered menu clears the pointer, so destroying a second one leaves the first
// reachable.
PrestigeMenu::~PrestigeMenu() {
    if (Instance == this) Instance = nullptr;
}

void PrestigeMenu::awake() {
    if (Instance == nullptr) Instance = this;
    defineMethod("clickedUnlockNew", &PrestigeMenu::clickedUnlockNew);
    defineMethod("clickedBuyMultButton", &PrestigeMenu::clickedBuyMultButton);
    defineMethod("confirmRerollButton", &PrestigeMenu::confirmRerollButton);
    defineMethod("doReroll", &PrestigeMenu::doReroll);
}

void PrestigeMenu::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "PrestigeMenu");
    reader.readComponent("infoResText", infoResText);
    reader.readComponent("unlockTotalsText", unlockTotalsText);
    reader.readComponent("unlockButton", unlockButton);
    reader.readComponent("unlockButtonIcon", unlockButtonIcon);
    reader.readComponent("unlockButtonText", unlockButtonText);
    reader.read("unlockMaxCover", unlockMaxCover);
    reader.read("newUnlockPanel", newUnlockPanel);
    reader.readComponent("newUnlockIcon", newUnlockIcon);
    reader.readComponent("newUnlockTitle", newUnlockTitle);
    reader.readComponent("newUnlockDesc", newUnlockDesc);
    reader.read("rectContent", rectContent);
    reader.read("tempCover", tempCover);
    // Slot n fills entry n - 1: slot 2 reads rerollButton2, rerollButtonIcon2, rerollButtonText2
    // and rerollButtonText2b into rerollButtons[1].
    for (int n = 1; n <= kBoostSlots; ++n) {
        const std::string k = std::to_string(n);
        RerollButton& reroll = rerollButtons[static_cast<std::size_t>(n - 1)];
        reader.readComponent(("rerollButton" + k).c_str(), reroll.button);
        reader.readComponent(("rerollButtonIcon" + k).c_str(), reroll.icon);
        reader.readComponent(("rerollButtonText" + k).c_str(), reroll.text);
        reader.readComponent(("rerollButtonText" + k + "b").c_str(), reroll.textB);
    }
    reader.readComponent("buttonMult1", buttonMult[0]);
    reader.readComponent("buttonMult10", buttonMult[1]);
    reader.readComponent("buttonMult100", buttonMult[2]);
    reader.readComponent("buttonMultMax", buttonMult[3]);
    const nlohmann::json* temps = reader.take("tempCells");
    // Exactly three names are required, one for each slot; the loop below dereferences temps and
    // so counts on fail() not returning.
    if (temps == nullptr || !temps->is_array() || temps->size() != kBoostSlots)
        reader.fail("tempCells", "must list the objects of the three boost cells");
    for (const nlohmann::json& name : *temps) {
        if (!name.is_string()) reader.fail("tempCells", "must list the objects of the three boost cells");
        listTempCells.push_back(&binding.component<PrestigeTempCell>(name.get<std::string>()));
    }
    const nlohmann::json* table = reader.take("cells");
    if (table == nullptr) reader.fail("cells", "missing: the table of the 16 perk cells");
    readCellTable(*table, binding);
    reader.finish();
}

namespace {
// The perk table as the shops' cell reader wants an upgrade table, so the perk cells are read and
// checked as every shop's cells are.
struct PerkTable {
    static const GameManager::PrestigeUnlock* find(std::string_view id) { return GameManager::findPrestigeUnlock(id); }
    static const auto& all() { return GameManager::kPrestigeUnlocks; }
};
}  // namespace

void PrestigeMenu::readCellTable(const nlohmann::json& table, engine::SceneBinding& binding) {
    listCells = upgrade_cell_table::readCells<PrestigeCell, PerkTable>(
        table, binding, "PrestigeMenu", "prestige", {"baseCost", "maxLevel"},
        [](const upgrade_cell_table::Entry& entry, PrestigeCell& cell) {
        // With a positive baseCost the price rises with the level, so testing it at maxLevel - 1,
        // the last level that can be bought from, covers the lower ones too.
        cell.baseCost = entry.positive("baseCost");
        cell.maxLevel = entry.whole("maxLevel", 1, INT32_MAX);
        // The button shows the price of every level below the cap.
        if (!std::isfinite(PrestigeCell::perkPrice(cell.cellId, cell.baseCost, cell.maxLevel, cell.maxLevel - 1)))
            entry.fail("the price of level " + std::to_string(cell.maxLevel) + " is not finite");
    });
}

void PrestigeMenu::onEnable() { updPanel(); }

// Points and gems can change elsewhere while the panel is open, and the buttons depend on both.
// Comparing them with the amounts last drawn once a second avoids a full redraw when nothing
// moved.
void PrestigeMenu::update() {
    updTimer += engine().time.deltaTime;
    if (updTimer < 1.0f) return;
    updTimer = 0.0f;
    const GameManager* gm = GameManager::Instance;
    if (gm != nullptr && (gm->resPrestigePts != drawnPoints || gm->resGems != drawnGems)) updPanel();
}

// Leaves each slot with a known boost that no other slot holds, which the boost cells rely on for
// price and cap. An empty first slot means that no set has been drawn, so all three are filled
// anew at level 0; otherwise only the bad slots are replaced. Needs GameManager::Instance, which
// updPanel() has checked.
void PrestigeMenu::repairBoostSlots() {
    GameManager& gm = *GameManager::Instance;
    if (gm.prestigeTempType1.empty()) {
        // Leftover ids in the later slots would count as held and be kept out of the draws. Each
        // draw is stored before the next one, so the three come out different.
        gm.prestigeTempType2.clear();
        gm.prestigeTempType3.clear();
        for (int slot = 1; slot <= kBoostSlots; ++slot) {
            *PrestigeTempCell::slotLevel(gm, slot) = 0;
            *PrestigeTempCell::slotType(gm, slot) = gm.getNewPrestigeTempBoosts();
        }
        return;
    }
    // A stored record can hold an empty later slot, an unknown id or one id twice: such a slot
    // would have no price or cap and level another slot's boost.
    for (int slot = 1; slot <= kBoostSlots; ++slot) {
        std::string& type = *PrestigeTempCell::slotType(gm, slot);
        bool repeated = false;
        // Only earlier slots are compared, so the first holder of an id keeps it and its level.
        // With A, A, B the second slot is redrawn and the other two stay.
        for (int earlier = 1; earlier < slot; ++earlier) repeated = repeated || *PrestigeTempCell::slotType(gm, earlier) == type;
        if (GameManager::findPrestigeTempBoost(type) != nullptr && !repeated) continue;
        // Copied for the log before the slot is emptied; type refers to the record itself and is
        // overwritten by the draw.
        const std::string bad = type;
        type.clear();
        type = gm.getNewPrestigeTempBoosts();
        *PrestigeTempCell::slotLevel(gm, slot) = 0;
        engine::Log::warning("prestigeTempType" + std::to_string(slot) + ": the stored boost \"" + bad +
                             "\" is " + (repeated ? "held by an earlier slot" : "no boost") + "; slot " +
                             std::to_string(slot) + " now holds \"" + type + "\" at level 0");
    }
}

// Redraws the whole panel from the record and notes the amounts it was drawn with, so update()
// stays idle until they change. It also keeps the unlock price on display, which
// clickedUnlockNew() compares with a new quote.
void PrestigeMenu::updPanel() {
    GameManager* gm = GameManager::Instance;
    UIManager* ui = UIManager::Instance;
    if (gm == nullptr || ui == nullptr) return;
    updTimer = 0.0f;
    drawnPoints = gm->resPrestigePts;
    drawnGems = gm->resGems;

    engine::setShown(ui->prestigePanelNotif, false);
    ui->updUpgPanelNotif();
    engine::setText(infoResText, "You have <b><color=yellow>" + UIManager::shortNumber(gm->resPrestigePts) +
                                     "</color></b> Prestige Points.");
    totalUnlocks = gm->getPrestigeUnlocksCount();
    const int cellCount = static_cast<int>(listCells.size());
    engine::setText(unlockTotalsText, "(" + std::to_string(totalUnlocks) + " / " + std::to_string(cellCount) + ")");
    const bool allUnlocked = totalUnlocks >= cellCount;
    engine::setShown(unlockMaxCover, allUnlocked);
    engine::setShown(unlockButton, !allUnlocked);
    if (!allUnlocked) {
        const UnlockQuote q = unlockQuote();
        unlockCost = q.cost;
        engine::setText(unlockButtonText, UIManager::shortNumber(unlockCost));
        if (q.enabled)
            ui->enableButton(unlockButton, unlockButtonIcon, unlockButtonText);
        else
            ui->disableButton(unlockButton, unlockButtonIcon, unlockButtonText);
    }
    for (PrestigeCell* cell : listCells) cell->updCell();

    repairBoostSlots();
    for (PrestigeTempCell* cell : listTempCells) cell->updCell();

    // The height is taken once, before the line below first changes it. Reading it at every redraw
    // would take another 80 off each time: 1000, 920, 840 and so on.
    if (initSizeContent <= 0.0f && rectContent != nullptr) initSizeContent = rectContent->rect.sizeDelta.y;
    // The boosts open with the sixteenth perk, the same count that rerollEnabled() asks for.
    const bool boostsOpen = totalUnlocks >= 16;
    engine::setShown(tempCover, !boostsOpen);
    if (rectContent != nullptr) rectContent->rect.sizeDelta.y = boostsOpen ? initSizeContent - kTempCoverNoteHeight : initSizeContent;
    for (int n = 1; n <= kBoostSlots; ++n) {
        RerollButton& reroll = rerollButtons[static_cast<std::size_t>(n - 1)];
        if (rerollEnabled(n))
            ui->enableButton(reroll.button, reroll.icon, reroll.text, reroll.textB);
        else
            ui->disableButton(reroll.button, reroll.icon, reroll.text, reroll.textB);
    }
}

// Shared by the redraw and the click, so the button's look and the purchase follow one test.
// Requiring a candidate also ensures that the random pick has something to choose from.
PrestigeMenu::UnlockQuote PrestigeMenu::unlockQuote() const {
    const GameManager& gm = *GameManager::Instance;
    UnlockQuote q;
    q.cost = gm.calcPrestigeUnlockCost();
    // With a damaged level no perk may be left to draw: the unlock then stays dimmed.
    q.enabled = gm.getPrestigeUnlocksCount() < static_cast<int>(listCells.size()) &&
                !gm.prestigeUnlockCandidates().empty() && gm.resPrestigePts >= q.cost;
    return q;
}

// False for a number that names no slot, where slotType() gives null, as well as for too few perks
// or gems. Because the gems must cover the price, doReroll() cannot take them below zero.
bool PrestigeMenu::rerollEnabled(int cellNum) const {
    GameManager& gm = *GameManager::Instance;
    return PrestigeTempCell::slotType(gm, cellNum) != nullptr && gm.getPrestigeUnlocksCount() >= 16 && gm.resGems >= kRerollGems;
}

void PrestigeMenu::clickedUnlockNew() {
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr) return;
    // The button can be a second old: the points may have gone, or a perk been unlocked since.
    const UnlockQuote q = unlockQuote();
    // A changed price also stops the purchase, even if the points would cover it; the redraw then
    // shows the new price for another click.
    if (!q.enabled || q.cost != unlockCost) {
        updPanel();
        return;
    }
    const std::vector<const GameManager::PrestigeUnlock*> candidates = gm->prestigeUnlockCandidates();
    SoundManager::play("reward");
    gm->resPrestigePts -= q.cost;
    // The upper bound has to be exclusive: with 4 candidates the pick must be 0 to 3.
    const auto pick = static_cast<std::size_t>(engine().random.range(0, static_cast<int>(candidates.size())));
    const GameManager::PrestigeUnlock& perk = *candidates[pick];
    // Level 1 is what turns a locked perk into an unlocked one. It is set before the
    // recalculations and the redraw so that they work with the new perk.
    gm->*perk.level = 1;
    if (TowerManager::Instance != nullptr) TowerManager::Instance->updAllTowerStats();
    gm->calcBaseKillGold();
    updPanel();

    // Must follow updPanel(): a locked cell's redraw returns before it writes icon, title and
    // description, so only now does the new perk's cell hold the ones to copy.
    for (const PrestigeCell* cell : listCells)
        if (cell->upgrade == &perk) {
            if (newUnlockIcon != nullptr && cell->icon != nullptr) newUnlockIcon->sprite = cell->icon->sprite;
            if (cell->titleText != nullptr) engine::setText(newUnlockTitle, cell->titleText->text);
            if (cell->descText != nullptr) engine::setText(newUnlockDesc, cell->descText->text);
        }
    engine::setShown(newUnlockPanel, true);
}

// The amount is stored before the boost cells are redrawn. The perk cells are left alone, as they
// sell one level at a time whatever the amount.
void PrestigeMenu::clickedBuyMultButton(int num) {
    purchaseMultAmt = num;
    for (PrestigeTempCell* cell : listTempCells) cell->updCell();
    lightAmountButtons(buttonMult, kAmounts, num);
}

void PrestigeMenu::confirmRerollButton(int cellNum) {
    GameManager* gm = GameManager::Instance;
    UIManager* ui = UIManager::Instance;
    if (gm == nullptr || ui == nullptr) return;
    const std::string* type = PrestigeTempCell::slotType(*gm, cellNum);
    engine::setText(ui->rerollPrestigePanelDesc, "Are you sure you want to spend <b><color=yellow>15 gems</color></b> to reroll <b>" +
                                                     (type != nullptr ? UIManager::getUpgTitle(*type) : std::string()) + "</b>?");
    // The slot and the boost it holds now are remembered together, so doReroll() can tell whether
    // the slot still holds what the player was asked about. Nothing is paid here.
    rerollCellNum = cellNum;
    rerollType = type != nullptr ? *type : std::string();
    engine::setShown(ui->rerollPrestigePanel, true);
}

// Swaps the boost of the slot confirmed last for a new one at level 0, losing the levels bought
// for the old one. The confirmation closes first, whether or not the reroll goes through.
void PrestigeMenu::doReroll() {
    GameManager* gm = GameManager::Instance;
    UIManager* ui = UIManager::Instance;
    if (gm == nullptr || ui == nullptr) return;
    engine::setShown(ui->rerollPrestigePanel, false);
    // Points into the record, so assigning through it below replaces the stored boost.
    std::string* type = PrestigeTempCell::slotType(*gm, rerollCellNum);
    if (type == nullptr) {
        engine::Log::error("PrestigeMenu.doReroll: no boost slot " + std::to_string(rerollCellNum) + " to reroll");
        return;
    }
    // The confirmation can stand open while the gems go elsewhere or the slot is replaced (a
    // record taken over from the cloud): it pays only for the boost it named.
    if (!rerollEnabled(rerollCellNum) || *type != rerollType) {
        updPanel();
        return;
    }
    SoundManager::play("reward");
    gm->resGems -= kRerollGems;
    gm->addGemsSpent(kRerollGems);
    ui->updateResPanel();
    // Drawn while the old boost is still held, so the new one differs from all three.
    *type = gm->getNewPrestigeTempBoosts();
    *PrestigeTempCell::slotLevel(*gm, rerollCellNum) = 0;
    // The old boost's levels are gone and the slot holds another, so tower stats, kill gold and
    // game speed are worked out again before the panel is redrawn.
    if (TowerManager::Instance != nullptr) TowerManager::Instance->updAllTowerStats();
    gm->calcBaseKillGold();
    gm->setGameSpeed();
    updPanel();
}
