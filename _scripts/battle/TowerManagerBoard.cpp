#include "_scripts/battle/TowerManager.h"

// The board's operations: filled in with the board.
void TowerManager::buildTower(Tower*) {}
void TowerManager::deselectTower() {}
void TowerManager::closeUpgradePanel() {}
void TowerManager::clickedInfoButton() {}
void TowerManager::updateRangeCircle() {}
void TowerManager::updatePassiveDisplays() {}
