// The commanders on the board: their prices, placing one from the commanders' list, the selection
// with its panel and the commander slots' looks.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/CommanderPlacement.h"
#include "_scripts/battle/CommanderSelectedPanel.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/menus/CommanderDetailsMenu.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/SoundManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/world/SpriteRenderer.h"

namespace {

// base x 1.8, L times in a row; once the product is no longer finite it stays so.
double grownBy18(double base, int level) {
    double price = base;
    for (int n = 0; n < level && std::isfinite(price); ++n) price *= 1.8;
    return std::nearbyint(price);
}

// Why the commanders' list's choice cannot be placed on the chosen slot; empty when it can.
std::string buildRefusal(const TowerManager& towers, const Commander* commander) {
    const CommanderPlacement* slot = towers.selectedCommanderPlacement;
    if (commander == nullptr) return "no commander was chosen";
    if (commander->onPlaceNum != 0)
        return "commander " + commander->towerInfo.towerId + " already stands on slot " + std::to_string(commander->onPlaceNum);
    if (slot == nullptr) return "no commander slot is chosen";
    const auto& slots = towers.commPlacementsUseList;
    if (std::find(slots.begin(), slots.end(), slot) == slots.end()) return "the chosen commander slot is not on this map";
    if (slot->thisCommander != nullptr) return "commander slot " + std::to_string(slot->placeNum) + " is taken";
    return {};
}

// Snow and desert are light maps: their free commander slots are greyed to stand out.
engine::Color freeSlotTint(int mapNum) {
    return mapNum == 1 || mapNum == 4 ? engine::Color{0.5f, 0.5f, 0.5f, 1.0f} : engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
}

}  // namespace

void TowerManager::setCommanders(std::vector<Commander*> commanders) {
    listCommanders = std::move(commanders);
    Commander* TowerManager::*const byType[] = {&TowerManager::commanderDps, &TowerManager::commanderSupport,
                                                &TowerManager::commanderDebuff, &TowerManager::commanderSpecial,
                                                &TowerManager::commanderExotic};
    for (Commander* commander : listCommanders) {
        const int type = commander->towerInfo.towerType;
        if (type >= 1 && type <= 5) this->*byType[type - 1] = commander;
    }
}

double TowerManager::getCommanderCost(const Commander& commander) {
    const std::int64_t level = std::max(0, commander.level);
    switch (commander.towerInfo.towerType) {
        case 1: return grownBy18(1e14, static_cast<int>(level));
        case 3: return grownBy18(1e13, static_cast<int>(level));
        case 2:
            return static_cast<double>(
                std::min<std::int64_t>(5000000, 500000 + 100000 * std::min<std::int64_t>(level, 5) +
                                                     250000 * std::max<std::int64_t>(0, level - 5)));
        case 4: return level == 0 ? 5000.0 : static_cast<double>(std::min<std::int64_t>(5000, 250 * (level + 1)));
        case 5: return static_cast<double>(std::min<std::int64_t>(250, level == 0 ? 500 : 10 * level + 90));
        default: return 0.0;
    }
}

void TowerManager::buildCommander(Commander* thisCommander) {
    UIManager* ui = UIManager::Instance;
    // A second commander on a slot would keep counting in every formula, out of reach of the
    // selection and the remove button.
    if (std::string refusal = buildRefusal(*this, thisCommander); !refusal.empty()) {
        engine::Log::warning("no commander placed: " + refusal);
        if (ui != nullptr) ui->exitMainMenu();
        return;
    }
    SoundManager::play("towerSpawn");
    selectedCommanderPlacement->seat(*thisCommander);
    deselectTower();
    selectedCommander = thisCommander;
    showSelectedCommanderPanel();
    updCommanderPlacements();
    if (GameManager* gm = GameManager::Instance) gm->updEverything();
    showPlacedEffect(thisCommander->gameObject().worldPosition());
    if (ui != nullptr) ui->exitMainMenu();
    checkEvolveParticles();
}

void TowerManager::deselectCommander() {
    selectedCommander = nullptr;
    selectedCommanderPlacement = nullptr;
    updCommanderPlacements();
    if (selectedCommanderPanel != nullptr) selectedCommanderPanel->setActive(false);
}

void TowerManager::showSelectedCommanderPanel() {
    if (selectedCommanderPanel != nullptr) {
        if (!selectedCommanderPanel->activeSelf())
            selectedCommanderPanel->setActive(true);
        else if (auto* panel = selectedCommanderPanel->getComponent<CommanderSelectedPanel>())
            panel->updPanel();
    }
    if (UIManager::Instance != nullptr) UIManager::Instance->updNotifPanelPos();
}

void TowerManager::updCommanderPlacements() {
    const GameManager* gm = GameManager::Instance;
    const bool open = gm != nullptr && gm->achHighestWaveValue >= kCommandersOpenWave;
    const engine::Color tint = freeSlotTint(gm != nullptr ? gm->onMapNum : 0);
    for (CommanderPlacement* slot : commPlacementsUseList) {
        engine::SpriteRenderer* look = slot->spriteRenderer;
        if (look == nullptr) continue;
        if (!open) {
            look->sprite = commPlacementEmpty;
            look->color = UIManager::colorBlack125a;
            continue;
        }
        // An occupied slot takes the free slot's tint too, so one loaded while locked does not stay dark.
        look->color = tint;
        if (slot->thisCommander == nullptr)
            look->sprite = commPlacementEmpty;
        else
            look->sprite = slot->thisCommander == selectedCommander ? placementSelected : commPlacementActive;
    }
    updCharOutlines();
}

void TowerManager::clickedCommanderInfoButton() { openCommanderDetails(); }

void TowerManager::openCommanderDetails() { CommanderDetailsMenu::open(selectedCommander); }
