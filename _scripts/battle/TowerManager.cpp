#include "_scripts/battle/TowerManager.h"

TowerManager* TowerManager::Instance = nullptr;

TowerManager::~TowerManager() {
    if (Instance == this) Instance = nullptr;
}

void TowerManager::awake() { Instance = this; }
