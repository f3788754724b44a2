#include "_scripts/battle/TowerManager.h"

#include "_scripts/battle/CommanderDefinitions.h"
#include "_scripts/battle/PetDefinitions.h"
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
    defineMethod("clickedCommanderInfoButton", &TowerManager::clickedCommanderInfoButton);
}

// The roster's, the commanders' and the pets' objects come from the game content, not from the
// scene file, and are made once, before the first frame's updates (the loading of the saved record,
// whose towers link their pets, runs in one of them).
void TowerManager::start() {
    auto build = [this](void (TowerManager::*make)(), const char* what) {
        try {
            (this->*make)();
        } catch (const TowerDataError& e) {
            for (const std::string& fault : e.errors()) engine::Log::error(fault);
            engine::Log::error(std::string("the ") + what + " cannot be used: they stay out of the game");
        }
    };
    if (allTowers.empty()) build(&TowerManager::buildShippedRoster, "tower definitions");
    // A scene (or a test's board) that brings its own commanders keeps them.
    const bool hasCommanders = !listCommanders.empty() || commanderDps || commanderSupport || commanderDebuff ||
                               commanderSpecial || commanderExotic;
    if (!hasCommanders) build(&TowerManager::buildShippedCommanders, "commander definitions");
    // As do a scene's or a test's own pets.
    const bool hasPets =
        !allPets.empty() || !dmgPets.empty() || !supportPets.empty() || !debuffPets.empty() || !specialPets.empty();
    if (!hasPets) build(&TowerManager::buildShippedPets, "pet definitions");
}

void TowerManager::buildShippedRoster() {
    TowerRoster::build(gameObject().scene(), TowerDefinitions::load(TowerDefinitions::shippedFile()), *this);
}

void TowerManager::buildShippedCommanders() {
    TowerRoster::buildCommanders(gameObject().scene(), CommanderDefinitions::load(CommanderDefinitions::shippedFile()),
                                 *this);
}

void TowerManager::buildShippedPets() {
    TowerRoster::buildPets(gameObject().scene(), PetDefinitions::load(PetDefinitions::shippedFile()), *this);
}
