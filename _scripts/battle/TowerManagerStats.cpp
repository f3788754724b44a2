#include "_scripts/battle/TowerManager.h"

void TowerManager::updAllTowerStats() {
    for (Tower* tower : allTowers)
        if (tower->onPlaceNum > 0) tower->updStats();
}
