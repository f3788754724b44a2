/*
 * Prices, draws and sells the next level of one permanent prestige perk. quote() reads the stored
 * level and works out the price and whether the points cover it; updCell() shows that quote and
 * keeps its level and price; clickedUpgButton() takes a fresh quote and sells only if it matches
 * the kept one. The level itself lives in GameManager, reached through the member pointer in the
 * perk's table row, so the cell keeps only a copy for that comparison.
 */
#include "_scripts/menus/PrestigeCell.h"

#include <cmath>

#include "_scripts/menus/PrestigeMenu.h"
#include "_scripts/record/CommanderCells.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/record/UtilityMethods.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

namespace {

// The growth of the three perks that level into the hundreds, for each level i from 10.
double growthFactor(int i) {
    if (i <= 99) return 1.025;
    if (i <= 199) return 1.022;
    if (i <= 299) return 1.019;
    if (i <= 399) return 1.016;
    if (i <= 499) return 1.013;
    return 1.01;
}

// The factor for each level i of killExp, steepest at the start: levels 1 to 4 multiply by 5 each,
// 5 to 9 by 3.75, and from 20 on by 1.25.
double killExpFactor(int i) {
    if (i <= 4) return 5.0;
    if (i <= 9) return 3.75;
    if (i <= 14) return 2.5;
    if (i <= 19) return 1.75;
    return 1.25;
}

}  // namespace

void PrestigeCell::awake() { defineMethod("clickedUpgButton", &PrestigeCell::clickedUpgButton); }

void PrestigeCell::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "PrestigeCell");
    reader.read("unlockedPanel", unlockedPanel);
    reader.read("lockedPanel", lockedPanel);
    readWidgets(reader);
    reader.finish();
}

double PrestigeCell::perkPrice(std::string_view cellId, double baseCost, int maxLevel, int level) {
    const double L = level;
    double price = baseCost * L * L;
    const float top = static_cast<float>(maxLevel);
    // The higher step is tested first, so the two do not stack. With maxLevel 10 they start at
    // levels 9 and 6: a baseCost of 1 gives 36 x 2 = 72 at level 6 and 81 x 5 = 405 at level 9.
    if (level >= UtilityMethods::roundFloatToInt(0.9f * top))
        price *= 5.0;
    else if (level >= UtilityMethods::roundFloatToInt(0.6f * top))
        price *= 2.0;
    if (cellId == "dps" || cellId == "goldDrop" || cellId == "killExp")
        for (int i = 10; i <= level; ++i) price *= growthFactor(i);
    // Built from baseCost with its own factors alone: a baseCost of 1 gives 5 x 5 = 25 at level 2.
    if (cellId == "killExp") {
        price = baseCost;
        for (int i = 1; i <= level; ++i) price *= killExpFactor(i);
    }
    return std::nearbyint(price);
}

int PrestigeCell::shownAmount(const GameManager::PrestigeUnlock& perk, int level) {
    // Multiplied in 64 bits and then clamped to int, so a huge stored level cannot wrap; level 0
    // still shows one step.
    const int amount = NumberRules::addSaturated(0, std::max<std::int64_t>(std::int64_t{perk.amountStep} * level, perk.amountStep));
    if (perk.commanderCell == nullptr) return amount;
    return UtilityMethods::roundFloatToInt(static_cast<float>(amount) *
                                           NumberRules::factor(CommanderCells::debuff(perk.commanderCell), 0.25f));
}

// Needs Instance and upgrade set; updCell() and clickedUpgButton() check both before they call
// quote().
int PrestigeCell::level() const { return GameManager::Instance->*upgrade->level; }

PrestigeCell::Quote PrestigeCell::quote() const {
    Quote q;
    q.level = level();
    // A stored level at or past the cap stays unpriced: the growth runs once per level.
    if (q.level < 1 || q.level >= maxLevel) return q;
    q.price = perkPrice(cellId, baseCost, maxLevel, q.level);
    q.enabled = std::isfinite(q.price) && GameManager::Instance->resPrestigePts >= q.price;
    return q;
}

void PrestigeCell::updCell() {
    UIManager* ui = UIManager::Instance;
    if (GameManager::Instance == nullptr || ui == nullptr || upgrade == nullptr) return;
    const Quote q = quote();
    const int L = q.level;
    pricedLevel = L;
    useCost = q.price;
    engine::setShown(lockedPanel, L <= 0);
    engine::setShown(unlockedPanel, L > 0);
    if (L <= 0) return;
    engine::setText(titleText, UIManager::getUpgTitle(cellId));
    if (icon != nullptr) icon->sprite = ui->getUpgIcon(cellId).value_or("");
    engine::setText(levelText, "(Lv. " + std::to_string(L) + ")");
    engine::setText(descText, UIManager::getUpgDesc(cellId, platform::Culture::format(shownAmount(*upgrade, L), "n0")));

    const bool maxed = L >= maxLevel;
    engine::setShown(upgButton, !maxed);
    engine::setShown(maxCover, maxed);
    if (maxed) return;
    engine::setText(upgButtonText, UIManager::shortNumber(useCost));
    if (q.enabled)
        ui->enableButton(upgButton, upgButtonIcon, upgButtonText);
    else
        ui->disableButton(upgButton, upgButtonIcon, upgButtonText);
}

void PrestigeCell::clickedUpgButton() {
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr || upgrade == nullptr) return;
    // The button can be a second old: the points may have gone, or the level moved.
    const Quote q = quote();
    // Settled before the redraw below, which overwrites pricedLevel and useCost.
    const bool stillHolds = q.enabled && q.level == pricedLevel && q.price == useCost;
    if (stillHolds) {
        gm->resPrestigePts -= q.price;
        gm->*upgrade->level = q.level + 1;
    }
    if (PrestigeMenu::Instance != nullptr) PrestigeMenu::Instance->updPanel();
    if (stillHolds) gm->updEverything();
}
