#include "_scripts/battle/Pet.h"
#include "_scripts/battle/TowerManager.h"

void TowerManager::updAllTowerStats() {
    for (Tower* tower : towersOnSlots()) tower->updStats();
    updateRangeCircle();
    updatePassiveDisplays();
}

void TowerManager::updAllTowerRange() {
    for (Tower* tower : towersOnSlots()) tower->useRange = tower->getRange(false, tower->rangeAdj);
}

// The share and the perks read the level, so the record's values come first.
void TowerManager::updAllPetPerks() {
    for (Pet* p : allPets) {
        p->updLevel();
        p->updKills();
        p->updStatPct();
        p->updTriggerChance();
        p->updPerkPower();
    }
}
