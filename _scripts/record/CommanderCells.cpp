/*
 * Reads a commander's talent cell by tower type: the named readers pass a fixed type to ofType,
 * which finds the commander through TowerManager and gives the cell's value, or 0 if the commander
 * is absent or not placed.
 */
#include "_scripts/record/CommanderCells.h"

#include "_scripts/battle/TowerManager.h"

namespace {
// The cell is read only after isPlaced has ruled out null.
int placedCell(const Commander* commander, CommanderCells::Cell cell) {
    return CommanderCells::isPlaced(commander) ? commander->*cell : 0;
}
}  // namespace

// A place number of 0 or below means not placed.
bool CommanderCells::isPlaced(const Commander* commander) { return commander && commander->onPlaceNum > 0; }

const Commander* CommanderCells::commanderOfType(int towerType) {
    const TowerManager* towers = TowerManager::Instance;
    if (!towers) return nullptr;
    switch (towerType) {
        case 1: return towers->commanderDps;
        case 2: return towers->commanderSupport;
        case 3: return towers->commanderDebuff;
        case 4: return towers->commanderSpecial;
        case 5: return towers->commanderExotic;
        default: return nullptr;
    }
}

int CommanderCells::ofType(int towerType, Cell cell) { return placedCell(commanderOfType(towerType), cell); }
int CommanderCells::dps(Cell cell) { return ofType(1, cell); }
int CommanderCells::support(Cell cell) { return ofType(2, cell); }
int CommanderCells::debuff(Cell cell) { return ofType(3, cell); }
int CommanderCells::special(Cell cell) { return ofType(4, cell); }
int CommanderCells::exotic(Cell cell) { return ofType(5, cell); }
