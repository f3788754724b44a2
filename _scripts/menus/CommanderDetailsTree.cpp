// The talent tree tab of the commander details menu: the commander's board of 18 cells, the box
// of the selected cell that buys its next level for upgrade points, and the reset.
#include <algorithm>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/menus/CommanderDetailsMenu.h"
#include "_scripts/menus/CommanderTalents.h"
#include "_scripts/menus/ResearchCell.h"
#include "_scripts/menus/TechCell.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

namespace {

// The branch lines turn green once the cell they leave holds a level: under row 2, and under the
// two cells of row 4.
constexpr std::array<int, 3> kBranchCells{1, 4, 5};

}  // namespace

// Relies on listCellsUse and useUpgCost as the last updTreePanel left them, so the answer holds
// for the current commander only after a redraw. Before the first draw the list is empty and the
// answer is false.
bool CommanderDetailsMenu::cellOffered() const {
    if (thisCommander == nullptr || selectedCellNum < 0 || selectedCellNum >= static_cast<int>(listCellsUse.size()))
        return false;
    const TechCell& cell = *listCellsUse[static_cast<std::size_t>(selectedCellNum)];
    const int own = CommanderTalents::level(*thisCommander, selectedCellNum);
    // A stored level or point balance below 0 would price a level at nothing or pay points out.
    return CommanderTalents::isOpen(*thisCommander, selectedCellNum) && own >= 0 && own < cell.maxLevel &&
           thisCommander->upgPoints >= 0 && useUpgCost <= thisCommander->upgPoints;
}

bool CommanderDetailsMenu::resetOffered() const {
    const GameManager* gm = GameManager::Instance;
    // At level 1 no points have been earned yet, as pointsEarned(1) is 0, so a reset would have
    // nothing to give back.
    return gm != nullptr && thisCommander != nullptr && thisCommander->level > 1 && gm->resGems >= CommanderTalents::kResetGems;
}

void CommanderDetailsMenu::updTreePanel() {
    UIManager* ui = UIManager::Instance;
    if (ui == nullptr || thisCommander == nullptr) return;
    const Commander& c = *thisCommander;
    drawResText();
    // A type outside the range falls to the nearest board, 0 to the first and 9 to the last, which
    // keeps the index into listCells valid.
    const int type = std::clamp(c.towerInfo.towerType, 1, 5);
    for (std::size_t t = 0; t < trees.size(); ++t) engine::setShown(trees[t], static_cast<int>(t) + 1 == type);
    listCellsUse = listCells[static_cast<std::size_t>(type - 1)];

    // The shorter of the two lists sets the limit, so a commander with fewer definitions than the
    // board has cells leaves the remaining cells untouched.
    const std::size_t cellCount = std::min(listCellsUse.size(), c.talentTree.size());
    for (std::size_t k = 0; k < cellCount; ++k) {
        TechCell& cell = *listCellsUse[k];
        const TalentCellDefinition& def = c.talentTree[k];
        // The cells are filled anew for each commander. cellOffered and the price below read
        // maxLevel from the cell, so this copy must come before them.
        cell.cellId = def.cellId;
        cell.maxLevel = def.maxLevel;
        cell.upgValue = def.upgValue;
        if (cell.icon != nullptr) cell.icon->sprite = !def.icon.empty() ? def.icon : ui->getUpgIcon(def.cellId).value_or("");
        engine::setText(cell.titleText, UIManager::getUpgTitle(def.cellId));
        const int index = static_cast<int>(k);
        const int own = CommanderTalents::level(c, index);
        const bool selected = index == selectedCellNum;
        cell.drawLook(own, CommanderTalents::isOpen(c, index), selected);
        if (!selected) continue;
        // Kept from the loop for the detail box drawn after it; selUseLvl also sets the price.
        selUseLvl = own;
        selUsePrevLvl = CommanderTalents::parentLevel(c, index);
        selUseUpgAmt = ResearchCell::getIntUseAmt(def.upgValue, own);
    }
    for (std::size_t k = 0; k < horizLines.size(); ++k)
        engine::setColor(horizLines[k], CommanderTalents::level(c, kBranchCells[k]) > 0 ? UIManager::green : UIManager::colorBlack255a);

    if (selectedCellNum >= 0 && static_cast<std::size_t>(selectedCellNum) < cellCount) {
        const TechCell& cell = *listCellsUse[static_cast<std::size_t>(selectedCellNum)];
        // Must be set before cellOffered() is called for the draw below, which compares this cost
        // with the points.
        useUpgCost = CommanderTalents::price(cell.maxLevel, selUseLvl);
        const bool open = CommanderTalents::isOpen(c, selectedCellNum);
        // The offer says what state the cell is in, and cellOffered() says whether it can be
        // bought now. With a highest level of 3, level 1 and 12 points, an open cell is a buy
        // offer at 15 that cannot be paid.
        const TechDetailBox::Offer offer = !open                     ? TechDetailBox::Offer::closed
                                           : selUseLvl < cell.maxLevel ? TechDetailBox::Offer::buy
                                                                       : TechDetailBox::Offer::full;
        selBox.draw(cell, selUseLvl, UIManager::getUpgTitle(cell.cellId),
                    UIManager::getUpgDesc(cell.cellId, platform::Culture::format(selUseUpgAmt, "n0")), offer, useUpgCost,
                    cellOffered());
    }
    engine::setText(resetButtonText, std::to_string(CommanderTalents::kResetGems));
    if (resetOffered()) ui->enableButton(resetButton, resetButtonIcon, resetButtonText);
    else ui->disableButton(resetButton, resetButtonIcon, resetButtonText);
}

void CommanderDetailsMenu::clickedTreeCell(engine::GameObject* cellObject) {
    const TechCell* cell = cellObject != nullptr ? cellObject->getComponent<TechCell>() : nullptr;
    // Searches by pointer in the current board only. A null object or a cell of another board is
    // not found, and the selection stays where it was.
    const auto at = std::find(listCellsUse.begin(), listCellsUse.end(), cell);
    if (at != listCellsUse.end()) selectedCellNum = static_cast<int>(at - listCellsUse.begin());
    updTreePanel();
}

void CommanderDetailsMenu::clickedTreeUpgrade() {
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr || thisCommander == nullptr) return;
    // Nothing redraws the box while it shows: the points or the cell can have moved since.
    updTreePanel();
    if (!cellOffered()) return;
    Commander& c = *thisCommander;
    // The cost was worked out for the level before the step, and cellOffered has just shown that
    // the points cover it, so the balance cannot fall below 0.
    c.upgPoints -= useUpgCost;
    // The selected index picks a Commander field through the talent table, so the reference writes
    // straight into the commander.
    int& own = c.*CommanderTalents::cells()[static_cast<std::size_t>(selectedCellNum)].field;
    own = NumberRules::addSaturated(own, 1);
    gm->updEverything();
    if (TowerManager::Instance != nullptr) TowerManager::Instance->checkEvolveParticles();
    // Drawn a second time to show the new level, the next price and any cells below that this
    // purchase has opened.
    updTreePanel();
    redrawOthers();
}

void CommanderDetailsMenu::clickedTreeReset() { engine::setShown(resetConfirmPanel, true); }

void CommanderDetailsMenu::clickedTreeResetConfirm() {
    GameManager* gm = GameManager::Instance;
    UIManager* ui = UIManager::Instance;
    // Closed before any check, so the box is gone whichever way the method ends.
    engine::setShown(resetConfirmPanel, false);
    if (gm == nullptr || ui == nullptr || thisCommander == nullptr) return;
    // The box never redraws: the gems can have gone since it opened.
    if (!resetOffered()) {
        updTreePanel();
        return;
    }
    Commander& c = *thisCommander;
    // The reset's gems are not counted as gems spent.
    gm->resGems -= CommanderTalents::kResetGems;
    ui->updateResPanel();
    // Assigned, not added: the total follows from the level alone, so unspent points are not
    // counted twice. Level 5 gives 20 whatever had been bought.
    c.upgPoints = CommanderTalents::pointsEarned(c.level);
    for (const CommanderTalents::Cell& cell : CommanderTalents::cells()) c.*cell.field = 0;
    // Must follow the loop that clears all cells. The root has no parent to open it, so at level 0
    // it would be closed and with it the whole tree.
    c.row1_col1 = 1;
    gm->updEverything();
    updTreePanel();
    redrawOthers();
}
