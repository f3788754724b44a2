#include "_scripts/battle/TowerManager.h"

#include "_scripts/battle/TowerDefinitions.h"
#include "_scripts/battle/TowerRoster.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

TowerManager* TowerManager::Instance = nullptr;

TowerManager::~TowerManager() {
    if (Instance == this) Instance = nullptr;
}

// The level-up panel's close and info buttons call the manager by name.
void TowerManager::awake() {
    Instance = this;
    defineMethod("closeUpgradePanel", &TowerManager::closeUpgradePanel);
    defineMethod("clickedInfoButton", &TowerManager::clickedInfoButton);
}

// The roster's objects come from the tower definitions, not from the scene file, and are made
// once, before the first frame's updates (the loading of the saved record runs in one of them).
void TowerManager::start() {
    if (!allTowers.empty()) return;
    try {
        buildShippedRoster();
    } catch (const TowerDataError& e) {
        for (const std::string& fault : e.errors()) engine::Log::error(fault);
        engine::Log::error("the tower definitions cannot be used: the roster stays empty");
    }
}

void TowerManager::buildShippedRoster() {
    TowerRoster::build(gameObject().scene(), TowerDefinitions::load(TowerDefinitions::shippedFile()), *this);
}
