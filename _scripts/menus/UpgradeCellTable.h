#pragma once
// The cell table of an upgrade shop panel (research, the tournament shop, the gem shop): each entry
// names a cell of the scene and gives it its upgrade id and the shop's own values (tier, price,
// highest level, icon). Every shop checks the cells and ids the same way; only the upgrade table and
// the values differ.
#include <algorithm>
#include <climits>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneBinding.h"

namespace upgrade_cell_table {

// One entry's fields, each checked as it is read; a bad one stops the scene, naming the entry.
class Entry {
public:
    // `valueKeys`: the keys an entry may have besides "cell" and "cellId".
    Entry(const nlohmann::json& entry, std::string place, engine::SceneBinding& binding,
          const std::set<std::string>& valueKeys);
    // Stops the load (the binding throws), naming the entry.
    void fail(const std::string& what) const;
    std::string text(const char* key) const;
    int whole(const char* key, long long low, long long high) const;
    // A number above 0 and finite (a price).
    double positive(const char* key) const;
    void nameCell(const std::string& objectName) { place_ += " (" + objectName + ")"; }

private:
    const nlohmann::json& entry_;
    std::string place_;
    engine::SceneBinding& binding_;
};

// Reads {"cell", "cellId", ...} entries into their cells, in table order: every upgrade of the table
// once, each cell once; `readValues` reads the entry's other keys (among `valueKeys`) into the cell.
template <class Cell, class Upgrades>
std::vector<Cell*> readCells(const nlohmann::json& table, engine::SceneBinding& binding, const std::string& panel,
                             const std::string& upgradeKind, const std::set<std::string>& valueKeys,
                             const std::function<void(const Entry&, Cell&)>& readValues) {
    if (!table.is_array()) binding.fail(panel + ".cells: must be a list of cell entries");
    std::vector<Cell*> cells;
    std::set<std::string_view> ids;
    for (std::size_t k = 0; k < table.size(); ++k) {
        Entry entry(table[k], panel + ".cells[" + std::to_string(k) + "]", binding, valueKeys);
        Cell& cell = binding.component<Cell>(entry.text("cell"));
        entry.nameCell(cell.gameObject().name());
        if (std::find(cells.begin(), cells.end(), &cell) != cells.end()) entry.fail("the cell stands in the table twice");
        cell.cellId = entry.text("cellId");
        const auto* upgrade = Upgrades::find(cell.cellId);
        if (upgrade == nullptr) entry.fail("\"" + cell.cellId + "\" is not a " + upgradeKind + " upgrade");
        if (!ids.insert(upgrade->cellId).second) entry.fail("\"" + cell.cellId + "\" has a cell already");
        // A cell that other tables share (the tree cells) finds its row by its id instead.
        if constexpr (requires { cell.upgrade; }) cell.upgrade = upgrade;
        readValues(entry, cell);
        cells.push_back(&cell);
    }
    std::string missing;
    for (const auto& upgrade : Upgrades::all())
        if (!ids.count(upgrade.cellId)) missing += (missing.empty() ? "" : ", ") + ("\"" + std::string(upgrade.cellId) + "\"");
    if (!missing.empty()) binding.fail(panel + ".cells: no cell for " + missing);
    return cells;
}

// The tiered shops' entries: {"cell", "cellId", "tierNum", "baseCost", "maxLevel", "icon"}.
// `tierRule` gives what is wrong with a cell's tier ("" when nothing is).
template <class Cell, class Upgrades>
std::vector<Cell*> read(const nlohmann::json& table, engine::SceneBinding& binding, const std::string& panel,
                        const std::string& upgradeKind, int tierCount,
                        const std::function<std::string(const Cell&)>& tierRule) {
    return readCells<Cell, Upgrades>(
        table, binding, panel, upgradeKind, {"tierNum", "baseCost", "maxLevel", "icon"},
        [&](const Entry& entry, Cell& cell) {
        cell.tierNum = entry.whole("tierNum", 1, tierCount);
        if (const std::string wrong = tierRule(cell); !wrong.empty()) entry.fail(wrong);
        cell.baseCost = entry.whole("baseCost", 1, INT_MAX);
        cell.maxLevel = entry.whole("maxLevel", 1, cell.upgrade->highestMaxLevel);
        cell.iconSprite = entry.text("icon");
    });
}

}  // namespace upgrade_cell_table
