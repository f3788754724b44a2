/*
 * Describes the talent tree as one table that ties each cell index to a Commander field and a
 * parent index, and derives levels, open cells and prices from it. Indices are not checked, so
 * callers must pass 0 to kCellCount - 1.
 */
#include "_scripts/menus/CommanderTalents.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "_scripts/battle/Commander.h"

namespace {

using C = Commander;

// Rows of 1, 1, 2, 2, 4, 4, 4 cells: each row-5 pair hangs below one row-4 cell, every other cell
// below the cell above it.
constexpr std::array<CommanderTalents::Cell, CommanderTalents::kCellCount> kCells{{
    {&C::row1_col1, -1},
    {&C::row2_col1, 0},
    {&C::row3_col1, 1},
    {&C::row3_col2, 1},
    {&C::row4_col1, 2},
    {&C::row4_col2, 3},
    {&C::row5_col1, 4},
    {&C::row5_col2, 4},
    {&C::row5_col3, 5},
    {&C::row5_col4, 5},
    {&C::row6_col1, 6},
    {&C::row6_col2, 7},
    {&C::row6_col3, 8},
    {&C::row6_col4, 9},
    {&C::row7_col1, 10},
    {&C::row7_col2, 11},
    {&C::row7_col3, 12},
    {&C::row7_col4, 13},
}};

}  // namespace

const std::array<CommanderTalents::Cell, CommanderTalents::kCellCount>& CommanderTalents::cells() { return kCells; }

int CommanderTalents::level(const Commander& commander, int index) {
    return commander.*kCells[static_cast<std::size_t>(index)].field;
}

int CommanderTalents::parentLevel(const Commander& commander, int index) {
    const int parent = kCells[static_cast<std::size_t>(index)].parent;
    return parent < 0 ? 0 : level(commander, parent);
}

// A cell that already holds a level stays open even if its parent is at 0.
bool CommanderTalents::isOpen(const Commander& commander, int index) {
    return level(commander, index) > 0 || parentLevel(commander, index) > 0;
}

// Every kind of cell costs 55 points over its levels: 55, 20 + 35, 10 + 15 + 30, or 1 + 2 + ... +
// 10 for the first ten levels of the rest, which then stay at 10.
int CommanderTalents::price(int maxLevel, int level) {
    switch (maxLevel) {
        case 1: return 55;
        case 2: return level <= 0 ? 20 : 35;
        case 3: return level <= 0 ? 10 : level == 1 ? 15 : 30;
        default: return level <= 9 ? level + 1 : 10;
    }
}

int CommanderTalents::pointsEarned(int level) {
    if (level <= 1) return 0;
    // Sums 2 per old level: level 4 gives 2 + 4 + 6 = 12 = 4 * 3. The 64-bit product is capped
    // from level 46,342 on, where it would exceed an int.
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{level} * (level - 1), INT_MAX));
}
