#pragma once
#include "_scripts/battle/Commander.h"

// The commanders' talent cells as the record's formulas read them: a cell counts only while its
// commander stands on a commander slot, and a commander the scene does not have counts as absent.
class CommanderCells {
public:
    using Cell = int Commander::*;

    static int dps(Cell cell);
    static int support(Cell cell);
    static int debuff(Cell cell);
    static int special(Cell cell);
    static int exotic(Cell cell);
    // The commander of a tower type: 1 damage, 2 support, 3 debuff, 4 special, 5 exotic; any other
    // type has no commander and reads 0.
    static int ofType(int towerType, Cell cell);

    static bool isPlaced(const Commander* commander);
    static const Commander* commanderOfType(int towerType);
};
