#pragma once
// The cell table of an upgrade shop panel (research, the tournament shop): each entry names a cell
// of the scene and gives it its upgrade id, tier, base cost, highest level and icon. The checks are
// the same for every shop; only the upgrade table, the tier count and the tier rule differ.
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
    // The shops' entries take exactly kShopKeys; another table names its own keys.
    static const std::set<std::string> kShopKeys;
    Entry(const nlohmann::json& entry, std::string place, engine::SceneBinding& binding,
          const std::set<std::string>& keys = kShopKeys);
    // Stops the load (the binding throws), naming the entry.
    void fail(const std::string& what) const;
    std::string text(const char* key) const;
    int whole(const char* key, long long low, long long high) const;
    void nameCell(const std::string& objectName) { place_ += " (" + objectName + ")"; }

private:
    const nlohmann::json& entry_;
    std::string place_;
    engine::SceneBinding& binding_;
};

// Reads {"cell", "cellId", "tierNum", "baseCost", "maxLevel", "icon"} entries into their cells, in
// table order. `tierRule` gives what is wrong with a cell's tier ("" when nothing is).
template <class Cell, class Upgrades>
std::vector<Cell*> read(const nlohmann::json& table, engine::SceneBinding& binding, const std::string& panel,
                        const std::string& upgradeKind, int tierCount,
                        const std::function<std::string(const Cell&)>& tierRule) {
    if (!table.is_array()) binding.fail(panel + ".cells: must be a list of cell entries");
    std::vector<Cell*> cells;
    std::set<std::string_view> ids;
    for (std::size_t k = 0; k < table.size(); ++k) {
        Entry entry(table[k], panel + ".cells[" + std::to_string(k) + "]", binding);
        Cell& cell = binding.component<Cell>(entry.text("cell"));
        entry.nameCell(cell.gameObject().name());
        if (std::find(cells.begin(), cells.end(), &cell) != cells.end()) entry.fail("the cell stands in the table twice");
        cell.cellId = entry.text("cellId");
        cell.upgrade = Upgrades::find(cell.cellId);
        if (cell.upgrade == nullptr) entry.fail("\"" + cell.cellId + "\" is not a " + upgradeKind + " upgrade");
        if (!ids.insert(cell.upgrade->cellId).second) entry.fail("\"" + cell.cellId + "\" has a cell already");
        cell.tierNum = entry.whole("tierNum", 1, tierCount);
        if (const std::string wrong = tierRule(cell); !wrong.empty()) entry.fail(wrong);
        cell.baseCost = entry.whole("baseCost", 1, INT_MAX);
        cell.maxLevel = entry.whole("maxLevel", 1, cell.upgrade->highestMaxLevel);
        cell.iconSprite = entry.text("icon");
        cells.push_back(&cell);
    }
    std::string missing;
    for (const auto& upgrade : Upgrades::all())
        if (!ids.count(upgrade.cellId)) missing += (missing.empty() ? "" : ", ") + ("\"" + std::string(upgrade.cellId) + "\"");
    if (!missing.empty()) binding.fail(panel + ".cells: no cell for " + missing);
    return cells;
}

}  // namespace upgrade_cell_table
