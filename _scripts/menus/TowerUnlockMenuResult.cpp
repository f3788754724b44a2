// The result panel of a purchase: a row per tier with its rarity's header and a cell per tower.
#include <array>

#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/menus/TowerUnlockMenu.h"
#include "_scripts/menus/TowerUnlockNewCell.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

namespace {

// Where the shown rows stand, in row order, by how many are shown.
std::vector<float> rowHeights(std::size_t shownRows) {
    // Rows stand 350 apart, centred on 0. The default serves one row and also none, where no
    // height is read.
    switch (shownRows) {
        case 3: return {350.0f, 0.0f, -350.0f};
        case 2: return {175.0f, -175.0f};
        default: return {0.0f};
    }
}

// From 1000 on, the decimals are dropped before the number is shortened. Without a UIManager the
// static overload does the shortening, so the text never depends on the screen being there.
std::string dpsPercentText(float percent) {
    if (percent < 1000.0f) return UIManager::valueToString(percent);
    const std::string whole = platform::Culture::format(static_cast<double>(percent), "0");
    return UIManager::Instance != nullptr ? UIManager::Instance->convertNumberFormat(whole)
                                          : UIManager::convertNumberFormat(whole, false);
}

}  // namespace

// Hides everything a former purchase may have left, and counts the filled rows in the same pass,
// because the heights depend on that total. Only then are the filled rows placed and their cells
// written.
void TowerUnlockMenu::loadPanel(const Rows& rows) {
    std::size_t shownRows = 0;
    for (std::size_t t = 0; t < rows.size(); ++t) {
        engine::setShown(newTowersRect[t], false);
        for (engine::GameObject* header : newHeaders[t]) engine::setShown(header, false);
        for (TowerUnlockNewCell* cell : newTowerCells[t]) engine::setShown(cell, false);
        if (!rows[t].empty()) ++shownRows;
    }
    // With only tiers 1 and 3 filled, the heights are 175 and -175: tier 1 gets y -175, tier 3
    // gets y 175, and the empty tier 2 leaves no gap.
    const std::vector<float> heights = rowHeights(shownRows);
    std::size_t placed = 0;
    for (std::size_t t = 0; t < rows.size(); ++t) {
        if (rows[t].empty()) continue;
        engine::setShown(newTowersRect[t], true);
        // Heights above the middle, on a y-down canvas.
        if (newTowersRect[t] != nullptr) newTowersRect[t]->rect.anchoredPosition.y = -heights[placed];
        ++placed;
        // The first tower speaks for the whole row, since a tier draws from one rarity's list.
        // newHeaders[t] must hold all eight headers for the index to be valid.
        const int rarity = rows[t].front().tower->towerInfo.rarity;
        if (rarity >= 1 && rarity <= kRarities) engine::setShown(newHeaders[t][static_cast<std::size_t>(rarity - 1)], true);
    }
    engine::setShown(newTowersPanel, true);
    UIManager* ui = UIManager::Instance;
    // The same step that buyDeck demands during the tutorial, so the purchase it allowed is what
    // moves the tutorial on.
    if (ui != nullptr && DataManager::Instance != nullptr && !DataManager::Instance->doneTut && ui->tutStep == "unlock towers 2")
        ui->doTutorial("unlock towers 3");
    for (std::size_t t = 0; t < rows.size(); ++t)
        if (!rows[t].empty()) doNewCards(rows[t], newTowerCells[t]);
}

// Writes one cell per tower, left to right, and relies on loadPanel having hidden the cells that
// stay unused.
void TowerUnlockMenu::doNewCards(const std::vector<Drawn>& row, const std::vector<TowerUnlockNewCell*>& cells) {
    static constexpr std::array<float, 5> kFirstX{0.0f, -60.0f, -120.0f, -180.0f, -240.0f};
    const UIManager* ui = UIManager::Instance;
    const std::size_t n = row.size();
    // Centres up to five towers at a spacing of 120: three stand at -120, 0 and 120. A longer row
    // starts at 0 and runs to the right.
    float x = n >= 1 && n <= kFirstX.size() ? kFirstX[n - 1] : 0.0f;
    // Stops at the shorter of the two lists; towers beyond the last cell already have their cards
    // and just aren't shown.
    for (std::size_t k = 0; k < row.size() && k < cells.size(); ++k, x += 120.0f) {
        TowerUnlockNewCell& cell = *cells[k];
        const Drawn& drawn = row[k];
        const Tower& tower = *drawn.tower;
        cell.thisTower = drawn.tower;
        cell.gameObject().setActive(true);
        cell.rectTransform->rect.anchoredPosition.x = x;
        if (cell.iconFrame != nullptr && ui != nullptr)
            cell.iconFrame->sprite = ui->getRarityFrame(tower.towerInfo.rarity).value_or(ui->frameBlack);
        if (const TowerCharInfo* look = tower.towerCharInfo) {
            if (cell.icon != nullptr) cell.icon->sprite = look->towerIcon;
            if (cell.nameText != nullptr) cell.nameText->text = look->towerName;
        }
        if (cell.amountText != nullptr) cell.amountText->text = "x" + platform::Culture::format(static_cast<double>(drawn.cards), "n0");
        engine::setShown(cell.newTowerCover, drawn.wasNew);
        // The new-tower cover and the DPS text exclude each other.
        engine::setShown(cell.dpsText, !drawn.wasNew);
        if (cell.dpsText != nullptr) cell.dpsText->text = "+" + dpsPercentText(drawn.dpsBonus) + "%";
        const bool milestone = drawn.milestonesGained > 0 && !drawn.wasNew;
        engine::setShown(cell.milestoneText, milestone);
        // Each milestone counts as 100 percent, so 2 gained passes 200 to shortNumber.
        if (milestone && cell.milestoneText != nullptr)
            cell.milestoneText->text =
                "+" + UIManager::shortNumber(100.0 * static_cast<double>(drawn.milestonesGained)) + "%";
    }
}
