// The maps' slots as the scene lays them out, and the marker of the enemy the player tapped.
#include <array>
#include <string>
#include <vector>

#include "_scripts/battle/CommanderPlacement.h"
#include "_scripts/battle/Pet.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerPlacement.h"
#include "engine/core/PropertyReader.h"
#include "engine/world/SpriteRenderer.h"

namespace {

// The ready-to-evolve markers are indexed by slot number - 1 for tower slots 1..10 and commander
// slots 11 and 12, and a loadout's layout text holds one entry for each: so a map holds exactly
// ten tower slots and two commander slots.
constexpr std::size_t kTowerSlots = 10;
constexpr std::size_t kCommanderSlots = 2;
// Continues the numbering right after the ten tower slots, so it has to move along with
// kTowerSlots.
constexpr int kFirstCommanderSlot = 11;

// Ties each map's two property names to the members they fill. Loading and releasing both walk the
// table below, so a map entered there is covered by all of them.
struct MapSlotKeys {
    const char* towerKey;
    std::vector<TowerPlacement*> TowerManager::*towerSlots;
    const char* commanderKey;
    std::vector<CommanderPlacement*> TowerManager::*commanderSlots;
};
constexpr std::array<MapSlotKeys, 6> kMapSlotKeys{{
    {"placementsForest", &TowerManager::placementsForest, "commPlacementsForest", &TowerManager::commPlacementsForest},
    {"placementsSnow", &TowerManager::placementsSnow, "commPlacementsSnow", &TowerManager::commPlacementsSnow},
    {"placementsDungeon", &TowerManager::placementsDungeon, "commPlacementsDungeon", &TowerManager::commPlacementsDungeon},
    {"placementsCemetary", &TowerManager::placementsCemetary, "commPlacementsCemetary",
     &TowerManager::commPlacementsCemetary},
    {"placementsDesert", &TowerManager::placementsDesert, "commPlacementsDesert", &TowerManager::commPlacementsDesert},
    {"placementsMarketplace", &TowerManager::placementsMarketplace, "commPlacementsMarketplace",
     &TowerManager::commPlacementsMarketplace},
}};

// The components of type T on the objects a list of names gives, in list order.
template <class T>
std::vector<T*> readSlotList(engine::PropertyReader& reader, const char* key) {
    // When the property gives no value the list stays empty, and configure then turns it down by
    // its count.
    std::vector<T*> slots;
    const nlohmann::json* names = reader.take(key);
    if (names == nullptr) return slots;
    if (!names->is_array()) reader.fail(key, "expected a list of object names");
    for (const nlohmann::json& name : *names) {
        if (!name.is_string()) reader.fail(key, "expected a list of object names, got " + name.dump());
        // Takes the address of a component that lives in the scene; the list does not own it. The
        // order of the names becomes the order of the slot numbers.
        slots.push_back(&reader.binding().component<T>(name.get<std::string>()));
    }
    return slots;
}

}  // namespace

// Relies on position i of a map's list holding slot number i + 1, as configure numbers them. Null
// for a number out of range, and for every number while no map's slots are in use.
TowerPlacement* TowerManager::towerSlot(int placeNum) const {
    return placeNum >= 1 && static_cast<std::size_t>(placeNum) <= placementsUseList.size()
               ? placementsUseList[static_cast<std::size_t>(placeNum - 1)]
               : nullptr;
}

// Builds a new list in slot order on each call, so a caller may empty or fill slots while looping
// over the result.
std::vector<Tower*> TowerManager::towersOnSlots() const {
    std::vector<Tower*> onSlots;
    for (const TowerPlacement* slot : placementsUseList)
        if (slot->thisTower != nullptr) onSlots.push_back(slot->thisTower);
    return onSlots;
}

// Clears both sides of the board's tower setup: the slots forget their towers and the pets forget
// their carriers. Commander slots are left as they are.
void TowerManager::releaseSlotsAndPets() {
    releaseTowerSlots();
    for (int towerType = 1; towerType <= 4; ++towerType)
        for (Pet* pet : petsOfType(towerType)) pet->assignedTower = nullptr;
}

// Empties tower and commander slots alike but leaves the pets' carriers untouched, unlike
// releaseSlotsAndPets.
void TowerManager::emptyAllSlots() {
    releaseTowerSlots();
    releaseCommanderSlots();
}

// Covers the slots in use and those of every map, so nothing stays seated on a map that is not
// being played. A slot found in both lists is emptied twice, so CommanderPlacement::empty has to
// bear a repeated call.
void TowerManager::releaseCommanderSlots() {
    auto release = [](const std::vector<CommanderPlacement*>& slots) {
        for (CommanderPlacement* slot : slots) slot->empty();
    };
    release(commPlacementsUseList);
    for (const MapSlotKeys& map : kMapSlotKeys) release(this->*map.commanderSlots);
}

// Slot 11 is index 0 and slot 12 is index 1. A tower slot's number gives a negative index and so
// null.
CommanderPlacement* TowerManager::commanderSlot(int placeNum) const {
    const int index = placeNum - kFirstCommanderSlot;
    return index >= 0 && static_cast<std::size_t>(index) < commPlacementsUseList.size()
               ? commPlacementsUseList[static_cast<std::size_t>(index)]
               : nullptr;
}

// Only the slot's side is cleared here: the tower itself is not told, so any state it keeps about
// its place is the caller's concern. The sprite is reset with it, or the slot would go on looking
// occupied.
void TowerManager::releaseTowerSlots() {
    auto release = [this](const std::vector<TowerPlacement*>& slots) {
        for (TowerPlacement* slot : slots) {
            slot->thisTower = nullptr;
            if (slot->spriteRenderer) slot->spriteRenderer->sprite = placementEmpty;
        }
    };
    release(placementsUseList);
    for (const MapSlotKeys& map : kMapSlotKeys) release(this->*map.towerSlots);
}

// Each map is read into local lists, checked for its counts and numbered before the lists are
// moved into their members. The numbering is what towerSlot, commanderSlot and the marker lookup
// depend on.
void TowerManager::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "TowerManager");
    reader.read("targetEnemyIcon", targetEnemyIcon);
    readSelectionObjects(reader);
    for (const MapSlotKeys& map : kMapSlotKeys) {
        auto towerSlots = readSlotList<TowerPlacement>(reader, map.towerKey);
        auto commanderSlots = readSlotList<CommanderPlacement>(reader, map.commanderKey);
        if (towerSlots.size() != kTowerSlots)
            reader.fail(map.towerKey, "holds " + std::to_string(towerSlots.size()) + " slots; a map has exactly " +
                                          std::to_string(kTowerSlots));
        if (commanderSlots.size() != kCommanderSlots)
            reader.fail(map.commanderKey, "holds " + std::to_string(commanderSlots.size()) +
                                              " slots; a map has exactly " + std::to_string(kCommanderSlots));
        // Numbers restart with each map: its first tower slot is 1 and its tenth is 10, while its
        // two commander slots become 11 and 12. The same number therefore exists once per map and
        // identifies a slot only within the map in use.
        for (std::size_t i = 0; i < towerSlots.size(); ++i) towerSlots[i]->placeNum = static_cast<int>(i) + 1;
        for (std::size_t i = 0; i < commanderSlots.size(); ++i)
            commanderSlots[i]->placeNum = kFirstCommanderSlot + static_cast<int>(i);
        this->*map.towerSlots = std::move(towerSlots);
        this->*map.commanderSlots = std::move(commanderSlots);
    }
    reader.finish();
}
