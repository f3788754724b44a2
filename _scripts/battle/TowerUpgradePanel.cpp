#include "_scripts/battle/TowerUpgradePanel.h"

#include <algorithm>
#include <string>

#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerPlacement.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"

void TowerUpgradePanel::awake() { defineMethod("clickedRemoveButton", &TowerUpgradePanel::clickedRemoveButton); }

void TowerUpgradePanel::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "TowerUpgradePanel");
    reader.readComponent("frameImage", frameImage);
    reader.readComponent("iconImage", iconImage);
    reader.readComponent("nameText", nameText);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const std::string key = "stars" + std::to_string(i + 1);
        reader.read(key.c_str(), stars[i]);
    }
    reader.readComponent("levelText", levelText);
    reader.readComponent("evoText", evoText);
    reader.readComponent("evoSlider", evoSlider);
    reader.readComponent("dpsText", dpsText);
    reader.read("infoButton", infoButton);
    reader.finish();
}

void TowerUpgradePanel::onEnable() {
    updatePanel();
    if (UIManager::Instance != nullptr) UIManager::Instance->moveRectsSelectedTower(true);
}

void TowerUpgradePanel::onDisable() {
    if (UIManager::Instance != nullptr) UIManager::Instance->moveRectsSelectedTower(false);
}

void TowerUpgradePanel::updatePanel() {
    TowerManager* towers = TowerManager::Instance;
    UIManager* ui = UIManager::Instance;
    if (towers == nullptr || towers->selectedTower == nullptr) {
        gameObject().setActive(false);
        return;
    }
    thisTower = towers->selectedTower;
    const TowerCharInfo* look = thisTower->towerCharInfo;
    const int rarity = thisTower->towerInfo.rarity;
    if (nameText != nullptr && look != nullptr) nameText->text = look->towerName;
    if (frameImage != nullptr && ui != nullptr)
        if (std::optional<std::string> frame = ui->getRarityFrame(rarity); frame && !frame->empty()) frameImage->sprite = *frame;
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (stars[i] != nullptr) stars[i]->setActive(static_cast<int>(i) + 1 == rarity);
    if (iconImage != nullptr && look != nullptr) iconImage->sprite = look->towerIcon;

    if (levelText != nullptr) levelText->text = "Level: <color=yellow><b>" + std::to_string(thisTower->level) + "</b></color>";
    if (evoText != nullptr)
        evoText->text = "Evolution: <color=lime><b>" + std::to_string(thisTower->evolveLvl) + "</b></color>";
    if (evoSlider != nullptr)
        evoSlider->setValue(static_cast<float>(std::min(1.0, thisTower->evolveCurrExp / thisTower->evolveNextExp)));

    const double dps = thisTower->getDps(true, false, thisTower->levelDps);
    if (dpsText != nullptr) dpsText->text = "DPS: <color=black><b>" + UIManager::shortNumber(dps) + "</b></color>";
    if (infoButton != nullptr) infoButton->setActive(ui != nullptr && ui->towerInfoPanel != nullptr);
}

void TowerUpgradePanel::clickedRemoveButton() {
    TowerManager* towers = TowerManager::Instance;
    if (DataManager::Instance == nullptr || !DataManager::Instance->doneTut || towers == nullptr || thisTower == nullptr) return;
    // The slot that holds the tower lets go of it, so slots and towers keep agreeing.
    for (TowerPlacement* slot : towers->placementsUseList) {
        if (slot->thisTower != thisTower) continue;
        slot->thisTower = nullptr;
        if (slot->spriteRenderer != nullptr) slot->spriteRenderer->sprite = towers->placementEmpty;
    }
    thisTower->onPlaceNum = 0;
    thisTower->gameObject().setWorldPosition(Tower::parkedPosition);
    towers->checkEvolveParticles();
    if (GameManager::Instance != nullptr) GameManager::Instance->updEverything();
    towers->closeUpgradePanel();
}
