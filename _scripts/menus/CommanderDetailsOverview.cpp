// The overview tab of the commander details menu: the commander's look and level, and the box
// that unlocks it (level 0) or levels it up for its own currency.
#include <algorithm>
#include <array>
#include <cmath>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/CommanderSelectedPanel.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/menus/CommanderDetailsMenu.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/screen/SoundManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

namespace {

// Per commander type: how it evolves, the label and icon of its progress, and its currency's icon.
struct CommanderRow {
    const char* description;
    // Closes its own bold tag and ends in a space, because updButtonSlider puts the numbers
    // straight behind it, as in "Enemy Kills: 12 / 50".
    const char* progressLabel;
    // These point at members of UIManager instead of holding sprite names, so the table can be
    // constexpr while the names are read from the live instance at each draw.
    std::string UIManager::*progressIcon;
    std::string UIManager::*currencyIcon;
};
// Entry 0 is tower type 1. The currency icons have to stay in step with pay(): gold, energy,
// prestige points, tech points and gems for types 1 to 5. Changing one without the other would
// show one currency and charge another.
constexpr std::array<CommanderRow, 5> kCommanderRows{{
    {"Evolve this commander by getting kills (with any monster) while it is active on the field.",
     "<b>Enemy Kills:</b> ", &UIManager::enemyKillsSprite, &UIManager::goldSprite},
    {"Evolve this commander by using skills (with any monster) while it is active on the field.",
     "<b>Skills Used:</b> ", &UIManager::skillsSprite, &UIManager::energySprite},
    {"Evolve this commander by passing waves while it is active on the field.", "<b>Waves Passed:</b> ",
     &UIManager::waveSprite, &UIManager::resPrestigePtsSprite},
    {"Evolve this commander by using spells while it is active on the field.", "<b>Spells Used:</b> ",
     &UIManager::spellsSprite, &UIManager::resTechPtsSprite},
    {"Evolve this commander by spawning special enemies while it is active on the field.",
     "<b>Minigame Points:</b> ", &UIManager::tankSprite, &UIManager::gemsSprite},
}};

// Type 3 gives entry 2; a type outside 1 to 5 gives null, and the callers then leave the
// description, label and icons as they were.
const CommanderRow* rowOf(const Commander& commander) {
    const int type = commander.towerInfo.towerType;
    return type >= 1 && type <= 5 ? &kCommanderRows[static_cast<std::size_t>(type - 1)] : nullptr;
}

std::string digits(double wholeValue) { return platform::Culture::format(wholeValue, "0"); }

// Pays the level-up price in the commander's own currency; the integer ones take it truncated.
void pay(const Commander& commander, GameManager& gm, double price) {
    // Checks no balance itself, so canLevelUp must have passed just before. A price of 120.7 takes
    // 120.7 gold from type 1 but 120 energy from type 2. The clamps at 0 keep the two
    // floating-point balances from ending below zero. The integer prices are widened to 64 bits
    // before the minus sign, so the negation cannot overflow.
    switch (commander.towerInfo.towerType) {
        case 1: gm.resGold = std::max(0.0, gm.resGold - price); break;
        case 2: gm.addEnergy(-std::int64_t{NumberRules::truncToInt(price)}); break;
        case 3: gm.resPrestigePts = std::max(0.0, gm.resPrestigePts - price); break;
        case 4: gm.resTechPts = NumberRules::addSaturated(gm.resTechPts, -std::int64_t{NumberRules::truncToInt(price)}); break;
        case 5: {
            // Truncated once and used twice, so the gems taken and the gems recorded as spent
            // agree.
            const int gems = NumberRules::truncToInt(price);
            gm.resGems = NumberRules::addSaturated(gm.resGems, -std::int64_t{gems});
            gm.addGemsSpent(gems);
            break;
        }
        default: break;
    }
}

}  // namespace

void CommanderDetailsMenu::updOverviewPanel() {
    UIManager* ui = UIManager::Instance;
    const GameManager* gm = GameManager::Instance;
    if (ui == nullptr || gm == nullptr || thisCommander == nullptr) return;
    const Commander& c = *thisCommander;
    const CommanderRow* row = rowOf(c);
    const std::string name = c.commanderName();
    drawResText();
    const int type = c.towerInfo.towerType;
    // Has to run before updButtonSlider below, which starts the progress text with useProgString.
    if (row != nullptr) {
        engine::setText(upgradeDesc, row->description);
        useProgString = row->progressLabel;
        if (progIcon != nullptr) progIcon->sprite = ui->*row->progressIcon;
        // Both boxes get the icon, although only one of them is shown for a given level.
        for (engine::Image* icon : {unlockButtonIcon, upgradeButtonIcon})
            if (icon != nullptr) icon->sprite = ui->*row->currencyIcon;
    }
    if (towerIcon != nullptr && c.towerCharInfo != nullptr) towerIcon->sprite = c.towerCharInfo->towerIcon;
    engine::setText(nameText, name);
    if (typeIcon != nullptr) typeIcon->sprite = ui->getTowerTypeIcon(type);
    engine::setColor(typeIcon, UIManager::getTowerTypeColor(type));
    engine::setText(typeText, UIManager::getTowerTypeText(type));
    engine::setColor(typeText, UIManager::getTowerTypeColor(type));
    engine::setText(levelText, platform::Culture::format(c.level, "n0"));
    engine::setColor(levelText, c.level == 0 ? UIManager::colorGreyLight200f : UIManager::green);

    const bool exotic = type == 5;
    // The exotic's box stands further left to make room for its note beside it, and is narrower,
    // so that it still stands on the panel; its texts are short.
    if (rectProgress != nullptr) {
        rectProgress->rect.anchoredPosition.x = exotic ? -300.0f : -165.0f;
        rectProgress->rect.sizeDelta.x = exotic ? 340.0f : 440.0f;
    }
    engine::setShown(progExoticInfo, exotic);
    updButtonSlider();
    // The reward for the next level-up, matching what clickedLevelUpButton grants: level 3 shows
    // +6. The 64-bit factor keeps the doubling from overflowing.
    engine::setText(upgradePointsText, "<b><color=yellow>+" + std::to_string(std::int64_t{2} * c.level) +
                                           "</color></b> Upgrade Points");
    const bool open = gm->achHighestWaveValue >= TowerManager::kCommandersOpenWave;
    // Level 0 shows the unlock box and every other level the level-up box. Within the unlock box,
    // the highest wave decides between the button and the cover that stands in for it.
    engine::setShown(unlockPanel, c.level == 0);
    engine::setShown(upgradePanel, c.level != 0);
    engine::setShown(unlockButton, open);
    engine::setShown(lockedButtonCover, !open);
}

void CommanderDetailsMenu::updButtonSlider() {
    UIManager* ui = UIManager::Instance;
    const GameManager* gm = GameManager::Instance;
    if (ui == nullptr || gm == nullptr || thisCommander == nullptr) return;
    const Commander& c = *thisCommander;
    // A commander not yet unlocked has no progress to make, so it reads 1 / 1 with a full bar.
    const int have = c.level == 0 ? 1 : c.progVal;
    const int need = c.level == 0 ? 1 : TowerManager::getCommanderProgressReq(c);
    engine::setText(progText, useProgString + ui->convertNumberFormat(digits(std::max(0, have))) + " / " +
                                  ui->convertNumberFormat(digits(std::max(0, need))));
    // The casts avoid integer division: 5 of 20 gives 0.25, and 30 of 20 is capped at 1. A
    // requirement of 0 or less counts as full, which also avoids dividing by zero.
    if (progSlider != nullptr)
        progSlider->setValue(need > 0 ? std::min(1.0f, static_cast<float>(have) / static_cast<float>(need)) : 1.0f);

    const int type = c.towerInfo.towerType;
    // Only types 3 and 4 show a balance here, and only from the opening wave on. For the other
    // types the text stays empty and the line hidden.
    const bool costLine = (type == 3 || type == 4) && gm->achHighestWaveValue >= TowerManager::kCommandersOpenWave;
    std::string cost;
    if (type == 3)
        cost = "You have <b><color=yellow>" + ui->convertNumberFormat(digits(std::floor(std::max(0.0, gm->resPrestigePts)))) +
               "</color></b> Prestige Points.";
    if (type == 4)
        cost = "You have <b><color=yellow>" + platform::Culture::format(gm->resTechPts, "n0") + "</color></b> Tech Points.";
    const CommanderRow* row = rowOf(c);
    for (engine::Text* text : {resCostText1, resCostText2}) {
        engine::setShown(text, costLine);
        engine::setText(text, cost);
    }
    for (engine::Image* icon : {resCostIcon1, resCostIcon2}) {
        engine::setShown(icon, costLine);
        if (icon != nullptr && row != nullptr) icon->sprite = ui->*row->currencyIcon;
    }

    const double price = TowerManager::getCommanderCost(c);
    // A price that is not finite reads "-". From 10,000,000 on the short form is used, while
    // 9,999,999 is still written out in full.
    const std::string priceText = !std::isfinite(price) ? "-"
                                  : price >= 1e7       ? UIManager::shortNumber(price)
                                                       : platform::Culture::format(price, "n0");
    engine::setText(unlockButtonText2, priceText);
    engine::setText(upgradeButtonText2, priceText);
    // One test decides both buttons and the notification mark, and clickedLevelUpButton repeats it
    // at the tap, so what is shown and what is accepted follow the same rule.
    const bool ready = CommanderSelectedPanel::canLevelUp(c);
    if (ready) {
        ui->enableButton(unlockButton, unlockButtonIcon, unlockButtonText1, unlockButtonText2);
        ui->enableButton(upgradeButton, upgradeButtonIcon, upgradeButtonText1, upgradeButtonText2);
    } else {
        ui->disableButton(unlockButton, unlockButtonIcon, unlockButtonText1, unlockButtonText2);
        ui->disableButton(upgradeButton, upgradeButtonIcon, upgradeButtonText1, upgradeButtonText2);
    }
    engine::setShown(notifUpgrade, ready);
}

void CommanderDetailsMenu::clickedLevelUpButton() {
    GameManager* gm = GameManager::Instance;
    TowerManager* towers = TowerManager::Instance;
    UIManager* ui = UIManager::Instance;
    if (gm == nullptr || towers == nullptr || ui == nullptr || thisCommander == nullptr) return;
    Commander& c = *thisCommander;
    // The button is up to a second old: the balance can have fallen (other menus, the HUD, a cloud
    // copy loaded) or the progress been spent.
    if (!CommanderSelectedPanel::canLevelUp(c)) {
        updOverviewPanel();
        return;
    }
    SoundManager::play("reward");
    // The price is worked out from the commander as it stands, so paying comes before the level
    // and progress change.
    pay(c, *gm, TowerManager::getCommanderCost(c));
    const int old = c.level;
    c.level = NumberRules::addSaturated(old, 1);
    // Progress beyond the requirement is not carried over: the next level starts from 0.
    c.progVal = 0;
    // Uses the level before the step: the unlock (0 to 1) gives 0 points, 1 to 2 gives 2, and 2 to
    // 3 gives 4. Level 3 has thus earned 6, the same total CommanderTalents::pointsEarned gives on
    // a reset; the two formulas must change together.
    c.upgPoints = NumberRules::addSaturated(c.upgPoints, std::int64_t{2} * old);
    // Nothing bought is ever taken back: the root is held from the unlock on.
    c.row1_col1 = std::max(c.row1_col1, 1);
    redrawOthers();
    gm->updEverything();
    towers->checkEvolveParticles();
    // Saved only after the payment, level, progress and points have all changed, so they are
    // stored together.
    if (DataManager::Instance != nullptr) DataManager::Instance->saveData(false);
    updOverviewPanel();
    ui->updateResPanel();
}
