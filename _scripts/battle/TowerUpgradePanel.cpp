/*
 * Shows the selected tower with its level, evolution and DPS, offers a batch of levels at a price,
 * and lets the player take the tower off the board. updatePanel is the one path that refreshes it:
 * it takes the selection from TowerManager, writes the texts, has the batch worked out and then
 * sets the buy button. It runs when the panel opens and again when a check once a second finds
 * that the gold has changed. Most widgets are tested for null before use, so a scene may leave
 * them out.
 */
#include "_scripts/battle/TowerUpgradePanel.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerPlacement.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"

// The name and the member pointer are separate, so renaming a method here does not change the
// string it is registered under.
void TowerUpgradePanel::awake() {
    defineMethod("clickedLevelButton", &TowerUpgradePanel::clickedLevelButton);
    defineMethod("clickedMultButton", &TowerUpgradePanel::clickedMultButton);
    defineMethod("clickedRemoveButton", &TowerUpgradePanel::clickedRemoveButton);
}

void TowerUpgradePanel::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "TowerUpgradePanel");
    reader.read("notifEvolve", notifEvolve);
    reader.readComponent("frameImage", frameImage);
    reader.readComponent("iconImage", iconImage);
    reader.readComponent("nameText", nameText);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // Keys count from 1 and the array from 0: "stars1" fills stars[0].
        const std::string key = "stars" + std::to_string(i + 1);
        reader.read(key.c_str(), stars[i]);
    }
    reader.readComponent("levelText", levelText);
    reader.readComponent("evoText", evoText);
    reader.readComponent("evoSlider", evoSlider);
    reader.readComponent("dpsText", dpsText);
    reader.readComponent("dpsNextText", dpsNextText);
    reader.readComponent("milestoneText", milestoneText);
    reader.readComponent("upgButton", upgButton);
    reader.readComponent("upgButtonIcon", upgButtonIcon);
    reader.readComponent("upgButtonTitleText", upgButtonTitleText);
    reader.readComponent("upgButtonCostText", upgButtonCostText);
    reader.readComponent("multButtonText", multButtonText);
    reader.read("infoButton", infoButton);
    reader.finish();
}

void TowerUpgradePanel::onEnable() {
    updTimer = 0.0f;
    updatePanel();
    if (UIManager::Instance != nullptr) UIManager::Instance->moveRectsSelectedTower(true);
}

// Counterpart of the call in onEnable; the two have to stay paired.
void TowerUpgradePanel::onDisable() {
    if (UIManager::Instance != nullptr) UIManager::Instance->moveRectsSelectedTower(false);
}

void TowerUpgradePanel::update() {
    updTimer += engine().time.deltaTime;
    if (updTimer < 1.0f) return;
    updTimer = 0.0f;
    const GameManager* gm = GameManager::Instance;
    // Compares with the gold last shown, not with the last second's. Gold is all that is watched,
    // so a change of level or bonus that leaves it alone needs its own call to updatePanel.
    if (gm != nullptr && gm->resGold != savedGold) updatePanel();
}

// With no selected tower the panel hides itself and leaves the fields as they were. The helpers
// below rely on these tests: they use thisTower, and showBuyButton uses GameManager, without
// asking again.
void TowerUpgradePanel::updatePanel() {
    TowerManager* towers = TowerManager::Instance;
    const GameManager* gm = GameManager::Instance;
    if (towers == nullptr || towers->selectedTower == nullptr || gm == nullptr) {
        gameObject().setActive(false);
        return;
    }
    thisTower = towers->selectedTower;
    savedGold = gm->resGold;
    showTexts();
    if (multButtonText != nullptr) multButtonText->text = lvlMult == maxMult ? "xMax" : "x" + std::to_string(lvlMult);
    // maxMult is a marker, not a count, so it is passed on as it is; other multipliers first go
    // through batchLevels, which takes the current level and the rounding setting into account.
    getLevelValues(lvlMult == maxMult ? maxMult : batchLevels(lvlMult, thisTower->level, gm->settingsLvlRounding));
    showBuyButton();
}

void TowerUpgradePanel::showTexts() {
    UIManager* ui = UIManager::Instance;
    const TowerCharInfo* look = thisTower->towerCharInfo;
    const int rarity = thisTower->towerInfo.rarity;
    if (nameText != nullptr && look != nullptr) nameText->text = look->towerName;
    if (frameImage != nullptr && ui != nullptr)
        if (std::optional<std::string> frame = ui->getRarityFrame(rarity); frame && !frame->empty()) frameImage->sprite = *frame;
    // There is one object per rarity, not one per star: rarity 3 shows stars[2] and hides the
    // rest, and a rarity outside the array shows none.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (stars[i] != nullptr) stars[i]->setActive(static_cast<int>(i) + 1 == rarity);
    if (iconImage != nullptr && look != nullptr) iconImage->sprite = look->towerIcon;

    if (levelText != nullptr) levelText->text = "Level: <color=yellow><b>" + std::to_string(thisTower->level) + "</b></color>";
    if (evoText != nullptr)
        evoText->text = "Evolution: <color=lime><b>" + std::to_string(thisTower->evolveLvl) + "</b></color>";
    // A bar that needs nothing (a stored need of 0 or less) is full, not NaN.
    if (evoSlider != nullptr)
        evoSlider->setValue(thisTower->evolveNextExp > 0.0
                                ? static_cast<float>(std::min(1.0, thisTower->evolveCurrExp / thisTower->evolveNextExp))
                                : 1.0f);

    // Timed spells are left out, so the figure does not jump when one starts or ends; passives and
    // pets are counted.
    if (dpsText != nullptr)
        dpsText->text = "DPS: <color=black><b>" + UIManager::shortNumber(thisTower->getDps(true, false, thisTower->levelDps)) +
                        "</b></color>";
    if (notifEvolve != nullptr) notifEvolve->setActive(thisTower->canEvolve() || thisTower->checkPetCanBeUpgraded());
    // Whole levels: 149 / 50 x 50 + 50 = 150, in 64 bits so the last levels of the int range do not wrap.
    const std::int64_t milestone = std::int64_t{thisTower->level} / 50 * 50 + 50;
    // The milestone shown lies above the current level: at level 150 it is already 200.
    if (milestoneText != nullptr)
        milestoneText->text = "(<b>+50%</b> DPS at <color=yellow><b>Lv. " + std::to_string(milestone) + "</b></color>)";
    if (infoButton != nullptr) infoButton->setActive(ui != nullptr && ui->towerInfoPanel != nullptr);
}

// Has to follow getLevelValues in updatePanel, since it shows the batch held in newLevel, newDps
// and totalCost.
void TowerUpgradePanel::showBuyButton() {
    // Uses the same flags as the call with newDps below, so the difference shows what the levels
    // alone add.
    const double dps = thisTower->getDps(true, false, thisTower->levelDps);
    if (dpsNextText != nullptr)
        dpsNextText->text = thisTower->targetSkillSupport
                                ? "<i><color=black>(Skill Support)</color></i>"
                                : "(<b>+" + UIManager::shortNumber(thisTower->getDps(true, false, newDps) - dps) + "</b>)";
    // The size of the batch after rounding, which can differ from the multiplier: from level 47 to
    // 50 the title reads "Lv. +3".
    const int levels = newLevel - valuesFrom.level;
    if (upgButtonTitleText != nullptr) upgButtonTitleText->text = "Lv. +" + std::to_string(levels);
    if (upgButtonCostText != nullptr) upgButtonCostText->text = UIManager::shortNumber(totalCost);
    UIManager* ui = UIManager::Instance;
    // Without the interface the texts above are still written, but the button keeps its last
    // state.
    if (ui == nullptr) return;
    // A batch of no level (a price that is no longer finite, or a stored state the game never
    // writes) is never offered.
    if (levels >= 1 && GameManager::Instance->resGold >= totalCost)
        ui->enableButton(upgButton, upgButtonIcon, upgButtonTitleText, upgButtonCostText);
    else
        ui->disableButton(upgButton, upgButtonIcon, upgButtonTitleText, upgButtonCostText);
}

// Does nothing until the tutorial is done, so its scripted towers cannot be taken away.
void TowerUpgradePanel::clickedRemoveButton() {
    TowerManager* towers = TowerManager::Instance;
    if (DataManager::Instance == nullptr || !DataManager::Instance->doneTut || towers == nullptr || thisTower == nullptr) return;
    // The slot that holds the tower lets go of it, so slots and towers keep agreeing.
    for (TowerPlacement* slot : towers->placementsUseList) {
        if (slot->thisTower != thisTower) continue;
        slot->thisTower = nullptr;
        if (slot->spriteRenderer != nullptr) slot->spriteRenderer->sprite = towers->placementEmpty;
    }
    // Slot numbers start at 1, so 0 means on no slot. It is set before updEverything, which then
    // finds the tower already off the board.
    thisTower->onPlaceNum = 0;
    thisTower->gameObject().setWorldPosition(Tower::parkedPosition);
    towers->checkEvolveParticles();
    if (GameManager::Instance != nullptr) GameManager::Instance->updEverything();
    towers->closeUpgradePanel();
}
