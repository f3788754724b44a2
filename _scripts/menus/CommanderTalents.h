#pragma once
#include <array>

class Commander;

// The shape and the prices of a commander's talent tree: which talent field each of the 18 cells
// raises, the cell whose level opens it, what its next level costs in upgrade points, and the
// points a commander has earned by its level.
class CommanderTalents {
public:
    static constexpr int kCellCount = 18;
    // The price of the reset, in gems.
    static constexpr int kResetGems = 500;

    struct Cell {
        int Commander::*field;
        // The cell whose level opens this one; -1 for the root.
        int parent;
    };
    static const std::array<Cell, kCellCount>& cells();

    // The cell's own level, and its parent's (0 for the root).
    static int level(const Commander& commander, int index);
    static int parentLevel(const Commander& commander, int index);
    // Open once it or its parent holds a level.
    static bool isOpen(const Commander& commander, int index);
    // The upgrade points the next level costs, by the cell's highest level: 55 for a single level;
    // 20 then 35 for two; 10, 15, 30 for three; otherwise 1, 2 ... 10, then 10 each.
    static int price(int maxLevel, int level);
    // level x (level - 1) in 64 bits, stopped at the int maximum; 0 at level 1 or below.
    static int pointsEarned(int level);
};
