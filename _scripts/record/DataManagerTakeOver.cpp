// The cloud take-over's fresh start: the other account's container may lack fields, and the
// running game's run values (casts, the swarm) must not carry over into the record it loads.
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/SpellFields.h"
#include "engine/core/Log.h"

void DataManager::keepNewGameContainer() {
    if (!newGameContainer.empty() || GameManager::Instance == nullptr) return;
    collectRecords();
    newGameContainer = containerJson();
}

void DataManager::resetToNewGame() {
    GameManager* gm = GameManager::Instance;
    if (newGameContainer.empty() || gm == nullptr || TowerManager::Instance == nullptr) {
        engine::Log::error("the take-over cannot reset the game: no new game's values were kept");
        return;
    }
    std::string error;
    if (!loadContainer(newGameContainer, &error) || !gm->loadData(GameManagerData, &error)) {
        engine::Log::error("the take-over cannot reset the game (" + error + ")");
        return;
    }
    for (const SpellFields& spell : kSpellFields) {
        gm->*spell.activeTime = 0.0f;
        gm->*spell.castWave = 0;
    }
    gm->swarmEnemyActiveTime = 0;
    gameIsLoaded = false;
    loadCommandersAndTowers();
}
