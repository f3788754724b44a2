#include "_scripts/battle/TowerManager.h"

void TowerManager::updAllTowerStats() {
    for (Tower* tower : allTowers)
        if (tower->isPlaced()) tower->updStats();
}
