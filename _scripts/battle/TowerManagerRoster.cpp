/*
 * Turns the plain lists of towers and pets into the lookups the rest of the battle code uses. A
 * tower's position in the list decides which named field it fills and which skill wires it
 * receives, so the list must follow the roster order. setRoster stores the towers, sorts them by
 * rarity, hands them to the UI followers and ends with wireSkills, which reads the stored list.
 * setPets groups the pets by type, and the pet lookups then count positions within those groups.
 * The lists hold bare pointers and own nothing.
 */
#include <algorithm>
#include <array>

#include "_scripts/battle/ByTowerType.h"
#include "_scripts/battle/Pet.h"
#include "_scripts/battle/TowerDefinitions.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerUiFollower.h"

namespace {

// The named fields in roster order: the tower of index N is the one named rosterOrder[N].
constexpr std::array<Tower* TowerManager::*, 40> namedTowers{
    &TowerManager::bee,        &TowerManager::bird,       &TowerManager::rabbit,    &TowerManager::flower,
    &TowerManager::sunflower,  &TowerManager::deliverybot, &TowerManager::plantspore, &TowerManager::blossom,
    &TowerManager::mushroom,   &TowerManager::ghost,      &TowerManager::skeleton,  &TowerManager::cat,
    &TowerManager::bat,        &TowerManager::mole,       &TowerManager::tentaclebot, &TowerManager::target,
    &TowerManager::crab,       &TowerManager::spider,     &TowerManager::dog,       &TowerManager::bomb,
    &TowerManager::cactus,     &TowerManager::ballbot,    &TowerManager::creeper,   &TowerManager::worm,
    &TowerManager::soul,       &TowerManager::wolf,       &TowerManager::firedragon, &TowerManager::golem,
    &TowerManager::oneeyebot,  &TowerManager::shade,      &TowerManager::firemage,  &TowerManager::angel,
    &TowerManager::icemage,    &TowerManager::deathmage,  &TowerManager::windmage,  &TowerManager::nexusbot,
    &TowerManager::darkdragon, &TowerManager::snake,      &TowerManager::scorpion,  &TowerManager::reaper};
// Both lists are matched by index, so a tower added to just one of them stops the build here.
static_assert(namedTowers.size() == TowerDefinitions::rosterOrder.size());

}  // namespace

// The entries must not be null, since each one's rarity is read straight away. The rarity lists
// are emptied first, so a second call does not enter a tower twice.
void TowerManager::setRoster(std::vector<Tower*> roster) {
    allTowers = std::move(roster);
    const std::array<std::vector<Tower*>*, 8> byRarity{&commonTowers, &uncommonTowers, &rareTowers,   &epicTowers,
                                                       &legendaryTowers, &mythicTowers, &immortalTowers, &godlyTowers};
    for (auto* list : byRarity) list->clear();
    for (std::size_t i = 0; i < allTowers.size() && i < namedTowers.size(); ++i) {
        Tower* tower = allTowers[i];
        this->*namedTowers[i] = tower;
        int rarity = tower->towerInfo.rarity;
        // Rarity 1 goes to the common list at index 0 and rarity 8 to the godly list at index 7. A
        // tower with a rarity outside that range stays in allTowers and its named field but joins
        // no rarity list.
        if (rarity >= 1 && rarity <= 8) byRarity[static_cast<std::size_t>(rarity - 1)]->push_back(tower);
    }
    // Followers beyond the end of the roster are set to null, so none keeps a tower from an
    // earlier roster.
    for (std::size_t i = 0; i < towerUiFollowers.size(); ++i)
        towerUiFollowers[i]->thisTower = i < allTowers.size() ? allTowers[i] : nullptr;
    wireSkills();
}

// Rebuilds both directions of the wiring: from a tower's skill slot to its wire, and from a path
// to its sources. Both are cleared first because they may still point at an earlier roster.
void TowerManager::wireSkills() {
    for (auto& sources : wiredSourcesByPath) sources.clear();
    for (Tower* tower : allTowers) tower->wiredSkills.fill(nullptr);
    const auto& order = TowerDefinitions::rosterOrder;
    // By roster place, as the named fields are.
    for (const SkillWire& wire : SkillWiring::table()) {
        // A name that is not in the order yields place 40, which a roster of up to 40 towers does
        // not contain, so its wire is skipped.
        const auto place = static_cast<std::size_t>(std::find(order.begin(), order.end(), wire.tower) - order.begin());
        if (place >= allTowers.size() || wire.slot < 1 || wire.slot > 4) continue;
        Tower* tower = allTowers[place];
        // The address of the table's entry is kept, not a copy, so the table has to stay in memory
        // unchanged for as long as the towers use it.
        tower->wiredSkills[static_cast<std::size_t>(wire.slot - 1)] = &wire;
        wiredSourcesByPath[static_cast<std::size_t>(wire.path)].push_back({tower, &wire});
    }
    // Groups the sources of a path by reach; the stable sort keeps table order within a reach, so
    // float sums over them add up in the same order each time.
    for (auto& sources : wiredSourcesByPath)
        std::stable_sort(sources.begin(), sources.end(),
                         [](const WiredSource& a, const WiredSource& b) { return a.wire->reach < b.wire->reach; });
}

// Order within a type matters: the third pet of type 2 in this list is the one pet(2, 3) returns.
void TowerManager::setPets(std::vector<Pet*> pets) {
    allPets = std::move(pets);
    const std::array<std::vector<Pet*>*, 4> byType{&dmgPets, &supportPets, &debuffPets, &specialPets};
    for (std::vector<Pet*>* list : byType) list->clear();
    for (Pet* pet : allPets)
        if (pet->type >= 1 && pet->type <= 4) byType[static_cast<std::size_t>(pet->type - 1)]->push_back(pet);
}

const std::vector<Pet*>& TowerManager::petsOfType(int towerType) const {
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::vector<Pet*> none;
    return byTowerType(towerType, dmgPets, supportPets, debuffPets, specialPets, none);
}

// slotNum counts from 1. A number outside the list gives null, so callers have to test the result
// before using it.
Pet* TowerManager::pet(int towerType, int slotNum) const {
    const std::vector<Pet*>& list = petsOfType(towerType);
    return slotNum >= 1 && static_cast<std::size_t>(slotNum) <= list.size() ? list[static_cast<std::size_t>(slotNum - 1)]
                                                                            : nullptr;
}
