/*
 * Prices, draws and sells one tournament upgrade against the points held by GameManager. updCell
 * works out the levels and the price and keeps them with the level they were worked out for;
 * clickedUpgButton then spends exactly those values, so a purchase needs an earlier updCell. The
 * level itself is not stored in the cell but reached in GameManager through the upgrade's member
 * pointer. After a click the panel is refreshed whether or not the purchase went through.
 */
#include "_scripts/online/TournamentCell.h"

#include <algorithm>

#include "_scripts/battle/TowerManager.h"
#include "_scripts/online/TournamentMenu.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/menus/ResearchUpgrades.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

void TournamentCell::awake() {
    defineMethod("clickedUpgButton", &TournamentCell::clickedUpgButton);
    if (icon != nullptr && !iconSprite.empty()) icon->sprite = iconSprite;
}

void TournamentCell::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "TournamentCell");
    readWidgets(reader);
    reader.finish();
}

// Dereferences GameManager::Instance and upgrade without a test, so callers check both first. The
// reference lets clickedUpgButton write the new level through it.
int& TournamentCell::level() const { return GameManager::Instance->*upgrade->level; }

bool TournamentCell::tierLocked() const {
    const GameManager& gm = *GameManager::Instance;
    return (tierNum == 2 && !gm.tournTierUnlocked2) || (tierNum == 3 && !gm.tournTierUnlocked3);
}

int TournamentCell::getIntUseAmt(int useAmt, int useLvl) {
    // Multiplied in 64 bits so a large step cannot overflow. With a step of 5, level 3 gives 15,
    // while level 0 gives 5 instead of 0.
    const std::int64_t amount = std::int64_t{useAmt} * useLvl;
    return NumberRules::addSaturated(0, std::max<std::int64_t>(amount, useAmt));
}

bool TournamentCell::offered() const { return !tierLocked() && level() >= 0 && level() < maxLevel && useCost >= 1; }

void TournamentCell::updCell(int amount) {
    const GameManager* gm = GameManager::Instance;
    UIManager* ui = UIManager::Instance;
    if (gm == nullptr || ui == nullptr || upgrade == nullptr) return;
    const int L = level();
    purchaseMultAmt = amount;
    // Cuts the amount down to the levels left: at level 97 of 100, an amount of 10 buys 3. A level
    // at or past the maximum gives 0. The clamp needs an amount of 0 or more.
    boughtLevels = upgrade->multiLevel ? static_cast<int>(std::clamp<std::int64_t>(std::int64_t{maxLevel} - L, 0, amount)) : 1;

    showUpgradeLevel(frame, levelText, L);
    if (descText != nullptr)
        descText->text = UIManager::getUpgDesc(cellId, platform::Culture::format(getIntUseAmt(upgrade->amountStep, L), "n0"));

    // Must be set before offered() is called further down, which tests this price.
    useCost = upgrade->multiLevel ? TournamentUpgrades::multiPrice(*upgrade, baseCost, L, boughtLevels)
                                  : TournamentUpgrades::singlePrice(baseCost, maxLevel, L);
    pricedLevel = L;
    if (buttonText != nullptr) {
        if (upgrade->multiLevel) {
            buttonText->text = "<b>" + ui->convertNumberFormat(std::to_string(useCost)) + "</b>";
            if (ResearchUpgrades::bulkBuyingShown(*gm))
                buttonText->text += "\n<size=16><color=black><i>(x" + platform::Culture::format(boughtLevels, "n0") +
                                    ")</i></color></size>";
        } else {
            buttonText->text = std::to_string(useCost);
        }
    }

    const bool maxed = L >= maxLevel;
    if (button != nullptr) button->gameObject().setActive(!maxed);
    if (maxCover != nullptr) maxCover->setActive(maxed);
    if (offered() && gm->resTournPts >= useCost) ui->enableButton(button, buttonIcon, buttonText);
    else ui->disableButton(button, buttonIcon, buttonText);

    // Back to full colour first, as the cell may have been dimmed before its tier was unlocked.
    if (frame != nullptr) frame->color = UIManager::white;
    if (icon != nullptr) icon->color = UIManager::white;
    if (tierLocked()) {
        if (frame != nullptr) frame->color = UIManager::colorWhite200a;
        if (icon != nullptr) icon->color = UIManager::colorWhite125a;
    }
}

void TournamentCell::clickedUpgButton() {
    GameManager* gm = GameManager::Instance;
    UIManager* ui = UIManager::Instance;
    if (gm == nullptr || ui == nullptr || upgrade == nullptr) return;
    // The button can show a state older than the balance or the level: a claim, another purchase.
    const int L = level();
    const bool stillHolds = offered() && L == pricedLevel && gm->resTournPts >= useCost;
    if (stillHolds) {
        // The cast loses nothing, because stillHolds has shown that the price is no higher than
        // the balance.
        gm->resTournPts -= static_cast<int>(useCost);
        level() = L + boughtLevels;
        // Runs after the level was raised, so that it works from the new level.
        if (upgrade->recalc != nullptr) (gm->*upgrade->recalc)();
    }
    // Refreshed after a refused click too, so the button stops showing the outdated state. Tower
    // stats change only with a purchase.
    if (TournamentMenu::Instance != nullptr) TournamentMenu::Instance->updPanel();
    if (stillHolds && TowerManager::Instance != nullptr) TowerManager::Instance->updAllTowerStats();
}
