/*
 * Draws one research upgrade and sells its levels for energy. ResearchMenu passes the amount to
 * updCell, which works out the level count and price and keeps them with the level they were
 * priced from. Between redraws the menu calls only updButton, which tests the kept price against
 * the current energy. A click checks the kept state against the record, pays, raises the level,
 * and then has the menu redraw its cells.
 */
#include "_scripts/menus/ResearchCell.h"

#include <algorithm>
#include <cstdint>

#include "_scripts/battle/TowerManager.h"
#include "_scripts/menus/ExoticTalentScale.h"
#include "_scripts/menus/ResearchMenu.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

void ResearchCell::awake() {
    defineMethod("clickedUpgButton", &ResearchCell::clickedUpgButton);
    // Without an iconSprite the image keeps the sprite it already has.
    if (icon != nullptr && !iconSprite.empty()) icon->sprite = iconSprite;
}

// Reads only the widgets. The upgrade row comes from the menu's cell table, and the redraw, button
// and click methods do nothing while it is null.
void ResearchCell::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "ResearchCell");
    readWidgets(reader);
    reader.finish();
}

void ResearchCell::onDisable() {
    if (ResearchMenu::Instance != nullptr) ResearchMenu::Instance->ResetPurchaseData();
}

// Returns a reference into the record through the row's member pointer, so assigning to it changes
// the stored level. Callers must have checked both GameManager and upgrade.
int& ResearchCell::level() const { return GameManager::Instance->*upgrade->level; }

bool ResearchCell::tierLocked() const {
    const GameManager& gm = *GameManager::Instance;
    switch (tierNum) {
        case 2: return !gm.resTierUnlocked2;
        case 3: return !gm.resTierUnlocked3;
        case 4: return !gm.resTierUnlocked4;
        default: return false;
    }
}

// Works in 64 bits, then narrows through addSaturated. A step of 5 gives 15 at level 3, and at
// level 0 the product 0 is raised to 5.
int ResearchCell::getIntUseAmt(int useAmt, int useLvl) {
    const std::int64_t amount = std::int64_t{useAmt} * useLvl;
    return NumberRules::addSaturated(0, std::max<std::int64_t>(amount, useAmt));
}

void ResearchCell::updCell(int amount) {
    const GameManager* gm = GameManager::Instance;
    UIManager* ui = UIManager::Instance;
    if (gm == nullptr || ui == nullptr || upgrade == nullptr) return;
    const int L = level();
    // The levels the purchase buys: the chosen amount up to the highest level, or one.
    purchaseMultAmt = upgrade->multiLevel() ? static_cast<int>(std::min<std::int64_t>(amount, std::int64_t{maxLevel} - L)) : 1;

    const int shownAmount = exoticTalentScaled(getIntUseAmt(upgrade->amountStep, L), upgrade->commanderCell);

    showUpgradeLevel(frame, levelText, L);
    const std::string amountText = platform::Culture::format(static_cast<double>(shownAmount), "n0");
    if (descText != nullptr)
        descText->text = cellId == "dps2" ? "Increase all towers' damage by <color=yellow><b>+" + amountText +
                                                "%</b></color> (multiplicative with Damage I)."
                                          : UIManager::getUpgDesc(cellId, amountText);

    // Must follow the level count above, which the multi-level price depends on. With maxLevel
    // 1000, amount 100 at level 950 prices 50 levels.
    useCost = upgrade->multiLevel() ? ResearchUpgrades::multiPrice(*upgrade, baseCost, L, purchaseMultAmt)
                                    : ResearchUpgrades::singlePrice(*upgrade, baseCost, maxLevel, tierNum, L);
    // Ties the price to its level; the click refuses to sell if the level has moved since.
    pricedLevel = L;

    const bool maxed = L >= maxLevel;
    if (button != nullptr) button->gameObject().setActive(!maxed);
    if (maxCover != nullptr) maxCover->setActive(maxed);
    if (!maxed) {
        if (buttonText != nullptr) {
            buttonText->text = "<b>" + ui->convertNumberFormat(std::to_string(useCost)) + "</b>";
            // The count is shown only once bulk buying is, though multi-level upgrades are priced
            // through multiPrice either way.
            if (upgrade->multiLevel() && ResearchUpgrades::bulkBuyingShown(*gm))
                buttonText->text += "\n<size=16><color=black><i>(x" +
                                    platform::Culture::format(static_cast<double>(purchaseMultAmt), "n0") +
                                    ")</i></color></size>";
        }
        updButton();
    }

    // Colours are reset before the lock test so that a cell dimmed earlier brightens when its tier
    // opens.
    if (frame != nullptr) frame->color = UIManager::white;
    if (icon != nullptr) icon->color = UIManager::white;
    if (tierLocked()) {
        if (frame != nullptr) frame->color = UIManager::colorWhite200a;
        if (icon != nullptr) icon->color = UIManager::colorWhite125a;
        ui->disableButton(button, buttonIcon, buttonText);
    }
}

// A stored level below 0 or a price below 1 would sell levels for nothing.
bool ResearchCell::offered() const { return !tierLocked() && level() >= 0 && useCost >= 1; }

// Uses the price of the last updCell and does not work it out again, so a change of level or
// amount needs a full redraw first.
void ResearchCell::updButton() {
    UIManager* ui = UIManager::Instance;
    if (ui == nullptr || GameManager::Instance == nullptr || upgrade == nullptr) return;
    if (offered() && GameManager::Instance->resEnergy >= useCost) ui->enableButton(button, buttonIcon, buttonText);
    else ui->disableButton(button, buttonIcon, buttonText);
}

void ResearchCell::clickedUpgButton() {
    GameManager* gm = GameManager::Instance;
    UIManager* ui = UIManager::Instance;
    if (gm == nullptr || ui == nullptr || upgrade == nullptr) return;
    // The button shows a state up to 2 s old: energy can have fallen since, or the level moved.
    const int L = level();
    // The cap is tested here as well, because at the highest level purchaseMultAmt is 0 or less.
    const bool stillHolds = offered() && L == pricedLevel && L < maxLevel && gm->resEnergy >= useCost;
    if (stillHolds) {
        gm->addEnergy(-std::int64_t{useCost});
        ui->updateResPanel();
        // Price and count must both be used before the panel redraws, since updCell replaces them
        // with those of the next purchase.
        level() = L + purchaseMultAmt;
        // Runs after the level is stored and before the tower stats are refreshed, so both work
        // from the new level.
        if (upgrade->recalc != nullptr) (gm->*upgrade->recalc)();
    }
    if (ResearchMenu::Instance != nullptr) ResearchMenu::Instance->updPanel();
    if (stillHolds && TowerManager::Instance != nullptr) TowerManager::Instance->updAllTowerStats();
}
