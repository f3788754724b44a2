// The tower loadouts: saving the current map's board and loading one back onto it.
#include <optional>
#include <set>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/CommanderPlacement.h"
#include "_scripts/battle/Pet.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerPlacement.h"
#include "_scripts/menus/LoadoutTexts.h"
#include "_scripts/menus/LoadoutsPanel.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/LoadoutFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

// Within a tower type pets are numbered from 1 to this; 0 in a loadout means no pet.
constexpr int kHighestPetNum = 6;
// Tower slots are numbered 1 to 10, so the two commander slots are 11 and 12.
constexpr int kFirstCommanderSlot = 11;

const std::string& nameOf(const engine::Component* c) { return c->gameObject().name(); }

// Finds the first item whose game object bears exactly this name. Layout texts store names, so a
// renamed object no longer matches the loadouts saved with its old one.
template <class T>
T* named(const std::vector<T*>& list, const std::string& name) {
    for (T* item : list)
        if (item != nullptr && nameOf(item) == name) return item;
    return nullptr;
}

void logAll(const std::vector<std::string>& warnings) {
    for (const std::string& warning : warnings) engine::Log::warning("loadouts: " + warning);
}

// What a save or a load of tower loadout k on the current map works on; none (with the caller's
// error logged) for a loadout number outside 1..8.
struct BoardFields {
    // References, not copies: a save writes through them into the live objects, even though the
    // optional that holds them is const.
    GameManager& gm;
    TowerManager& towers;
    // The last two members hold pointers to members, not values: record names the layout field in
    // GameManager, perTower the pet and targeting fields a Tower has for this loadout.
    const TowerLoadoutFields& record;
    const TowerLoadoutTowerFields& perTower;
};
std::optional<BoardFields> boardFields(int loadout, const char* action) {
    GameManager* gm = GameManager::Instance;
    TowerManager* towers = TowerManager::Instance;
    if (gm == nullptr || towers == nullptr) return std::nullopt;
    const TowerLoadoutFields* record = TowerLoadoutFields::of(gm->onMapNum, loadout);
    const TowerLoadoutTowerFields* perTower = TowerLoadoutTowerFields::of(gm->onMapNum, loadout);
    if (record == nullptr || perTower == nullptr) {
        engine::Log::error("loadouts: tower loadout " + std::to_string(loadout) + " of map " +
                           std::to_string(gm->onMapNum) + " does not exist; nothing " + action);
        return std::nullopt;
    }
    return BoardFields{*gm, *towers, *record, *perTower};
}

}  // namespace

int LoadoutsPanel::getPetNum(const Tower& _useTower, int _loadoutNum) {
    const GameManager* gm = GameManager::Instance;
    const int loadout = _loadoutNum >= 1 && _loadoutNum <= 7 ? _loadoutNum : kTowerLoadouts;
    const TowerLoadoutTowerFields* fields = gm != nullptr ? TowerLoadoutTowerFields::of(gm->onMapNum, loadout) : nullptr;
    // The arrow binds before the .* operator, so the field for map and loadout is picked first and
    // then read from the tower. Without a GameManager the answer is 0, which readPets takes as no
    // pet.
    return fields != nullptr ? _useTower.*fields->pet : 0;
}

std::string LoadoutsPanel::getTargetingOptions(const Tower& _useTower, int _loadoutNum) {
    const GameManager* gm = GameManager::Instance;
    const int loadout = _loadoutNum >= 1 && _loadoutNum <= 7 ? _loadoutNum : kTowerLoadouts;
    const TowerLoadoutTowerFields* fields = gm != nullptr ? TowerLoadoutTowerFields::of(gm->onMapNum, loadout) : nullptr;
    return fields != nullptr ? _useTower.*fields->targeting : std::string();
}

LoadoutsPanel::Board LoadoutsPanel::readBoard(const std::string& layout, const std::string& field,
                                              const TowerManager& towers, std::vector<std::string>& warnings) {
    // Entries 0 to 9 are the tower slots, 10 and 11 the commander slots; the loops below need
    // these twelve from splitLayout.
    const auto entries = loadout_texts::splitLayout(layout, field, warnings);
    Board board;
    // Holds what has been placed so far, so the first entry with a name wins. With the same tower
    // in entries 2 and 5, entry 2 keeps it and entry 5 is refused.
    std::set<const void*> placed;
    // Messages count entries from 1 while i counts from 0: the first commander, at i = 10, is
    // reported as entry 11.
    auto refuse = [&](std::size_t i, const std::string& why) {
        warnings.push_back(field + ": entry " + std::to_string(i + 1) + " \"" + entries[i] + "\" " + why +
                           "; the slot stays empty");
    };
    for (std::size_t i = 0; i < board.towers.size(); ++i) {
        if (entries[i].empty()) continue;
        Tower* tower = named(towers.allTowers, entries[i]);
        // The order of the tests matters: the null test guards the reads after it, and insert
        // comes last, so only a tower that passed the other tests is marked as placed.
        if (tower == nullptr) refuse(i, "names no tower");
        else if (tower->cards <= 0) refuse(i, "is a tower without a card");
        else if (!placed.insert(tower).second) refuse(i, "is placed by an earlier entry");
        else board.towers[i] = tower;
    }
    for (std::size_t c = 0; c < board.commanders.size(); ++c) {
        const std::size_t i = board.towers.size() + c;
        if (entries[i].empty()) continue;
        Commander* commander = named(towers.listCommanders, entries[i]);
        if (commander == nullptr) refuse(i, "names no commander");
        else if (commander->level <= 0) refuse(i, "is a commander at level 0");
        else if (!placed.insert(commander).second) refuse(i, "is placed by an earlier entry");
        else board.commanders[c] = commander;
    }
    return board;
}

std::vector<Pet*> LoadoutsPanel::readPets(int loadout, const TowerManager& towers, std::vector<std::string>& warnings) {
    // Runs parallel to allTowers, with a place even for null entries, because loadTowerLayout
    // pairs the two lists by index.
    std::vector<Pet*> pets(towers.allTowers.size(), nullptr);
    const GameManager* gm = GameManager::Instance;
    const std::string field = "petLoadoutMap" + std::to_string(gm != nullptr ? gm->onMapNum : 0) + "_" + std::to_string(loadout);
    std::set<const Pet*> given;
    for (std::size_t t = 0; t < towers.allTowers.size(); ++t) {
        const Tower* tower = towers.allTowers[t];
        if (tower == nullptr) continue;
        const int num = getPetNum(*tower, loadout);
        if (num == 0) continue;
        const std::string where = field + " of " + nameOf(tower) + ": pet " + std::to_string(num);
        // The range is tested before the lookup, so towers.pet is asked for 1 to 6 only. A number
        // such as 7 or -1 leaves pet null and takes the first warning below, not the one about the
        // type.
        Pet* pet = num > 0 && num <= kHighestPetNum ? towers.pet(tower->towerInfo.towerType, num) : nullptr;
        if (num < 0 || num > kHighestPetNum) warnings.push_back(where + " is not 0 to 6; the tower gets no pet");
        else if (pet == nullptr) warnings.push_back(where + " does not exist for its type; the tower gets no pet");
        else if (!given.insert(pet).second) warnings.push_back(where + " goes to an earlier tower; the tower gets no pet");
        else pets[t] = pet;
    }
    return pets;
}

void LoadoutsPanel::saveTowerLayout(int _layoutNum) {
    const std::optional<BoardFields> board = boardFields(_layoutNum, "saved");
    if (!board) return;
    auto& [gm, towers, record, perTower] = *board;
    std::array<std::string, loadout_texts::kLayoutEntries> entries;
    for (std::size_t i = 0; i < towers.placementsUseList.size() && i < loadout_texts::kTowerEntries; ++i)
        if (Tower* tower = towers.placementsUseList[i]->thisTower) {
            entries[i] = nameOf(tower);
            // Targeting is stored only for towers standing on a slot; one that is off the board
            // keeps the text from an earlier save of this loadout.
            tower->*perTower.targeting = loadout_texts::formatTargeting(*tower);
        }
    for (std::size_t c = 0; c < towers.commPlacementsUseList.size() && c < 2; ++c)
        if (const Commander* commander = towers.commPlacementsUseList[c]->thisCommander)
            entries[loadout_texts::kTowerEntries + c] = nameOf(commander);
    gm.*record.layout = loadout_texts::joinLayout(entries);
    // The pet number is stored for the whole roster, placed or not. This matches the load, which
    // hands pets to towers off the board as well.
    for (Tower* tower : towers.allTowers)
        if (tower != nullptr) tower->*perTower.pet = tower->petActiveNum;
    updateTowerNames();
    updatePanel();
}

void LoadoutsPanel::confirmSaveTowerLayout(int) {}

void LoadoutsPanel::loadTowerLayout(int _layoutNum) {
    const std::optional<BoardFields> target = boardFields(_layoutNum, "loaded");
    if (!target) return;
    auto& [gm, towers, record, perTower] = *target;
    std::vector<std::string> warnings;
    const Board board = readBoard(gm.*record.layout, record.layoutKey, towers, warnings);
    const std::vector<Pet*> pets = readPets(_layoutNum, towers, warnings);

    // Every slot is freed before anything is placed, so a tower the loadout moves to another slot
    // is never left parked by the slot it used to hold. A damaged board can hold a tower on a slot
    // whose number says it stands nowhere, or the reverse: either way it comes off.
    towers.closeUpgradePanel();
    // Has to be read before emptyAllSlots, since the slots are where these towers are found. The
    // loop below adds towers whose onPlaceNum still claims a place; one listed twice is simply
    // parked twice.
    std::vector<Tower*> takenOff = towers.towersOnSlots();
    towers.emptyAllSlots();
    for (Tower* tower : towers.allTowers)
        if (tower != nullptr && tower->onPlaceNum != 0) takenOff.push_back(tower);
    for (Tower* tower : takenOff) {
        tower->onPlaceNum = 0;
        // Enemies are reused: the one it aimed at may be another's life by its return.
        tower->targetEnemy = nullptr;
        tower->gameObject().setWorldPosition(Tower::parkedPosition);
    }
    for (Commander* commander : towers.listCommanders)
        if (commander != nullptr) commander->park();

    // Index i goes to slot i + 1. An empty entry or a missing slot is skipped.
    for (std::size_t i = 0; i < board.towers.size(); ++i) {
        Tower* tower = board.towers[i];
        TowerPlacement* slot = towers.towerSlot(static_cast<int>(i) + 1);
        if (tower == nullptr || slot == nullptr) continue;
        slot->seat(*tower);
        towers.showPlacedEffect(tower->gameObject().worldPosition());
        const std::string field = std::string(perTower.targetingKey) + " of " + nameOf(tower);
        // Parsing can add warnings too, which is why the list is logged at the end and not right
        // after readBoard.
        loadout_texts::applyTargeting(loadout_texts::parseTargeting(tower->*perTower.targeting, field, warnings), *tower);
    }

    // All pets are dismissed before one is assigned, so none is still held by its former tower
    // when it goes to a new one. As readPets gives a pet to one tower at most, a later assignment
    // does not take it back from an earlier tower.
    for (Pet* pet : towers.allPets)
        if (pet != nullptr) pet->dismiss();
    for (std::size_t t = 0; t < towers.allTowers.size(); ++t) {
        Tower* tower = towers.allTowers[t];
        if (tower == nullptr) continue;
        tower->petActiveNum = 0;
        tower->pet = nullptr;
        if (pets[t] != nullptr) pets[t]->assignTo(*tower);
    }

    for (std::size_t c = 0; c < board.commanders.size(); ++c) {
        Commander* commander = board.commanders[c];
        CommanderPlacement* slot = towers.commanderSlot(kFirstCommanderSlot + static_cast<int>(c));
        if (commander == nullptr || slot == nullptr) continue;
        slot->seat(*commander);
        towers.showPlacedEffect(commander->gameObject().worldPosition());
    }

    // These run once, after towers, pets and commanders have been placed, so they work on the
    // finished board.
    towers.updCommanderPlacements();
    towers.checkEvolveParticles();
    gm.updEverything();
    logAll(warnings);
    gameObject().setActive(false);
}
