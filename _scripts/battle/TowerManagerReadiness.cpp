// When a tower, a pet or a commander is ready for its next level, and the board's outlines and
// ready-to-evolve markers that show it (and the selection) to the player.
#include "_scripts/battle/CommanderPlacement.h"
#include "_scripts/battle/ObjectPoolManager.h"
#include "_scripts/battle/Pet.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerPlacement.h"
#include "_scripts/record/CommanderCells.h"
#include "engine/core/GameObject.h"
#include "engine/world/OutlineRenderer.h"

namespace {
// None switches the outline off, while the other two differ only in their colours.
enum class Look { None, Selected, Ready };

// Switching to None clears just the flag and leaves the last colours in place, which is harmless
// because the next visible look writes both colours again. A model without an outline is passed
// over.
void setLook(const TowerCharInfo* model, Look look) {
    if (!model || !model->objOutline) return;
    engine::OutlineRenderer& o = *model->objOutline;
    o.outline = look != Look::None;
    if (look == Look::Selected) {
        o.outlineColor = engine::Color::fromRgba8(255, 235, 4, 255);
        o.fillColor = engine::Color::fromRgba8(255, 255, 0, 25);
    } else if (look == Look::Ready) {
        o.outlineColor = engine::Color::fromRgba8(255, 255, 255, 255);
        o.fillColor = engine::Color::fromRgba8(255, 255, 255, 0);
    }
}

// Selection outranks readiness: a selected tower that is also ready shows yellow, and turns white
// once the selection moves on.
Look lookOf(bool selected, bool ready) {
    if (selected) return Look::Selected;
    return ready ? Look::Ready : Look::None;
}

// Reaching the requirement exactly is enough: 500 of 500 is ready.
bool hasFullKillExp(const Tower& tower) { return tower.evolveCurrExp >= tower.evolveNextExp; }
}  // namespace

// Level 0 asks for one point whatever the type, and after that the need grows in a straight line
// with the level. Type 5 needs 100 at level 1 and 125 at level 2; type 3 needs 60000 at level 3.
// An unknown type above level 0 gets 0, so a progress of 0 already meets it.
int TowerManager::getCommanderProgressReq(const Commander& commander) {
    const int level = commander.level;
    if (level == 0) return 1;
    switch (commander.towerInfo.towerType) {
        case 1:
        case 2: return 50000 * level;
        case 3: return 20000 * level;
        case 4: return 2000 * level;
        case 5: return 25 * level + 75;
        default: return 0;
    }
}

// Recomputes the outlines from the current selection and progress, so it has to run after either
// changes. Units that are not placed are skipped and keep the look they had.
void TowerManager::updCharOutlines() {
    for (Tower* tower : allTowers)
        if (tower && tower->isPlaced())
            setLook(tower->towerCharInfo, lookOf(tower == selectedTower, hasFullKillExp(*tower)));
    for (Pet* pet : allPets) {
        // A pet has no selection of its own: it lights up with the tower that carries it, while
        // its readiness is its own.
        if (!pet || !pet->assignedTower || !pet->assignedTower->isPlaced()) continue;
        setLook(pet->petInfo, lookOf(pet->assignedTower == selectedTower, pet->isReadyToUpgrade()));
    }
    for (Commander* commander : listCommanders)
        if (CommanderCells::isPlaced(commander))
            setLook(commander->towerCharInfo, lookOf(commander == selectedCommander,
                                                     commander->progVal >= getCommanderProgressReq(*commander)));
}

namespace {
// Marker k - 1 stands on slot number k while what the slot holds is ready, and hides otherwise.
void showMarker(const ObjectPoolManager& pools, const engine::Component& slot, int placeNum, bool ready) {
    // The upper bound is the pool's real size, so a shorter marker list leaves the higher slots
    // without a marker instead of reading past the end.
    if (placeNum < 1 || placeNum > static_cast<int>(pools.towerReadyToEvolve.size())) return;
    engine::GameObject* marker = pools.towerReadyToEvolve[static_cast<size_t>(placeNum - 1)];
    if (!marker) return;
    // Moved before it is switched on, so the marker does not appear at the place where it last
    // stood.
    if (ready) marker->setWorldPosition(slot.gameObject().worldPosition());
    marker->setActive(ready);
}
}  // namespace

// Tower and commander slots share one marker list, which works because their numbers do not
// overlap: commander slot 11 uses marker index 10. An empty slot counts as not ready and hides its
// marker. The outlines are refreshed even when there is no pool.
void TowerManager::checkEvolveParticles() {
    if (const ObjectPoolManager* pools = ObjectPoolManager::Instance) {
        for (const TowerPlacement* slot : placementsUseList)
            if (slot) showMarker(*pools, *slot, slot->placeNum, slot->thisTower && hasFullKillExp(*slot->thisTower));
        for (const CommanderPlacement* slot : commPlacementsUseList)
            if (slot)
                showMarker(*pools, *slot, slot->placeNum,
                           slot->thisCommander &&
                               slot->thisCommander->progVal >= getCommanderProgressReq(*slot->thisCommander));
    }
    updCharOutlines();
}
