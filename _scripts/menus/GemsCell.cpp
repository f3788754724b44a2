/*
 * Draws one gem upgrade and sells its next level. updCell takes a quote from the current record,
 * keeps it in shown_ and draws from it; clickedUpgButton takes a new quote and buys only if it is
 * enabled and agrees with the kept one. The redraw after a click refreshes shown_, so the next
 * click is compared with the new level. upgrade must be set before either does anything.
 */
#include "_scripts/menus/GemsCell.h"

#include "_scripts/battle/TowerManager.h"
#include "_scripts/menus/GemsMenu.h"
#include "_scripts/menus/ResearchCell.h"
#include "_scripts/menus/UpgradeCellWidgets.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

void GemsCell::awake() { defineMethod("clickedUpgButton", &GemsCell::clickedUpgButton); }

void GemsCell::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "GemsCell");
    reader.readComponent("frame", frame);
    reader.readComponent("icon", icon);
    reader.readComponent("titleText", titleText);
    reader.readComponent("levelText", levelText);
    reader.readComponent("descText", descText);
    reader.readComponent("upgButton", upgButton);
    reader.readComponent("upgButtonIcon", upgButtonIcon);
    reader.readComponent("upgButtonText", upgButtonText);
    reader.read("maxCover", maxCover);
    reader.finish();
}

// The amount rule is the research cells' one.
int GemsCell::getIntUseAmt(int useAmt, int useLvl) { return ResearchCell::getIntUseAmt(useAmt, useLvl); }

// Dereferences upgrade and the game manager, so the callers here test both for null first.
GemUpgrades::Quote GemsCell::quote() const { return GemUpgrades::quote(*upgrade, cost, maxLevel, *GameManager::Instance); }

void GemsCell::updCell() {
    UIManager* ui = UIManager::Instance;
    if (GameManager::Instance == nullptr || ui == nullptr || upgrade == nullptr) return;
    shown_ = quote();
    const int L = shown_.level;

    // Title and icon choose in opposite order: a title of the row's own replaces the shared one,
    // while its icon is used only when the shared lookup returns none.
    engine::setText(titleText, upgrade->ownTitle.empty() ? UIManager::getUpgTitle(cellId) : std::string(upgrade->ownTitle));
    if (icon != nullptr) icon->sprite = ui->getUpgIcon(cellId).value_or(std::string(upgrade->ownIcon));
    showUpgradeLevel(frame, levelText, L);
    engine::setText(descText, UIManager::getUpgDesc(cellId, platform::Culture::format(getIntUseAmt(upgrade->amountStep, L), "n0")));

    engine::setShown(maxCover, shown_.maxed);
    engine::setShown(upgButton, !shown_.maxed);
    if (shown_.maxed) return;
    engine::setText(upgButtonText, std::to_string(cost));
    if (shown_.enabled) ui->enableButton(upgButton, upgButtonIcon, upgButtonText);
    else ui->disableButton(upgButton, upgButtonIcon, upgButtonText);
}

void GemsCell::clickedUpgButton() {
    GameManager* gm = GameManager::Instance;
    UIManager* ui = UIManager::Instance;
    if (gm == nullptr || ui == nullptr || upgrade == nullptr) return;
    // The button may be up to a second old: the gems can have gone, or the level moved, since.
    const GemUpgrades::Quote now = quote();
    // Drawn at level 3 with the record now at 4, the click buys nothing and the redraw shows the
    // new level.
    const bool stillHolds = now.enabled && now.cellId == shown_.cellId && now.level == shown_.level;
    if (stillHolds) {
        // An enabled quote means the gems cover the price, so this cannot go below zero.
        gm->resGems -= now.price;
        gm->addGemsSpent(now.price);
        ui->updateResPanel();
        // The level goes up before recalc runs, so the recalculation reads the new value.
        gm->*upgrade->level = now.level + now.levels;
        if (upgrade->recalc != nullptr) upgrade->recalc(*gm);
    }
    if (menu != nullptr) menu->updPanel();
    else updCell();
    if (stillHolds && TowerManager::Instance != nullptr) TowerManager::Instance->updAllTowerStats();
}
