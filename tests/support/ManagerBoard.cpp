/*
 * Builds the managers by hand and offers helpers to populate the board. The constructor creates
 * the managers; buildShippedRoster must then run before tower or load can find anything, and
 * addSlots supplies the slots that a loaded record refers to by number. Objects belong to the
 * engine's active scene, so the pointers and references handed out are borrowed from it.
 */
#include "tests/support/ManagerBoard.h"

#include <algorithm>
#include <stdexcept>

#include "_scripts/battle/TowerDefinitions.h"
#include "_scripts/battle/TowerPlacement.h"
#include "_scripts/screen/SoundManager.h"
#include "engine/core/Scene.h"
#include "engine/world/AudioSource.h"
#include "engine/world/SpriteRenderer.h"
#include "tests/support/Toasts.h"

ManagerBoard::ManagerBoard(std::uint64_t seed) {
    // Seeded before any component exists, so whatever the managers draw as they wake already comes
    // from this seed.
    eng.random.setSeed(seed);
    gm = &add<GameManager>("GameManager");
    data = &add<DataManager>("DataManager");
    ui = &add<UIManager>("UIManager");
    // The game's sounds, on their own source as in the scene.
    engine::GameObject& soundObject = eng.activeScene().createObject("SoundManager");
    soundObject.addComponent<engine::AudioSource>();
    soundObject.addComponent<SoundManager>();
    towers = &add<TowerManager>("TowerManager");
    enemies = &add<EnemyManager>("EnemyManager");
    // Needs the UIManager made above, whose toast fields it fills in.
    addToastSlots(eng.activeScene(), *ui);
    data->gameIsLoaded = true;
}

Enemy& ManagerBoard::makeEnemy(int type) {
    // The counter goes up first, so the names run enemy1, enemy2 and so on.
    Enemy& e = add<Enemy>("enemy" + std::to_string(++enemyCount));
    e.enemyType = type;
    return e;
}

void ManagerBoard::buildShippedRoster() {
    towers->buildShippedRoster();
}

Tower& ManagerBoard::tower(std::string_view id) {
    const auto& order = TowerDefinitions::rosterOrder;
    const auto found = std::find(order.begin(), order.end(), id);
    if (found == order.end()) throw std::out_of_range("no roster tower \"" + std::string(id) + "\"");
    // Relies on allTowers having the same order as rosterOrder: the third id is the third tower.
    // Before the roster is built, at() throws std::out_of_range, as an unknown id does above.
    return *towers->allTowers.at(static_cast<std::size_t>(found - order.begin()));
}

Tower& ManagerBoard::load(std::string_view id, int slotNum) {
    Tower& t = tower(id);
    t.loadData("{\"onPlaceNum\":" + std::to_string(slotNum) + "}");
    return t;
}

void ManagerBoard::addSlots(const std::vector<engine::Vec3>& positions) {
    for (const engine::Vec3& position : positions) {
        // Counts on from the slots already listed, so a second call after two slots starts at 3
        // and placeNum stays the list index plus one.
        const int placeNum = static_cast<int>(towers->placementsUseList.size()) + 1;
        engine::GameObject& object = eng.activeScene().createObject("slot" + std::to_string(placeNum));
        object.transform.position = position;
        object.addComponent<engine::SpriteRenderer>();  // the slot shows whether it is taken
        auto& slot = object.addComponent<TowerPlacement>();
        slot.placeNum = placeNum;
        towers->placementsUseList.push_back(&slot);
    }
}
