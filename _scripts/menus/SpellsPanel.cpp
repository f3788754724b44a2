#include "_scripts/menus/SpellsPanel.h"

#include <algorithm>
#include <climits>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "_scripts/menus/BalancePoll.h"
#include "_scripts/menus/SpellsCell.h"
#include "_scripts/menus/UpgradeCellTable.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/SpellFields.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"

namespace {

constexpr std::array<const char*, 3> kGroupKeys{"combat", "tower", "resource"};
constexpr std::array<const char*, 3> kGroupRects{"rectCombatPanel", "rectTowerPanel", "rectResourcePanel"};
constexpr std::array<const char*, 3> kGroupCells{"combatCells", "towerCells", "resourceCells"};
// A group's heading above its cells, the gap between groups, the top of the first and what the
// content holds beyond the groups: the two gaps, and the first group's offset, without which the
// last cell's bottom edge would stand one unit past the end of the list.
constexpr float kHeadingHeight = 60.0f;
constexpr float kGroupGap = 50.0f;
constexpr float kFirstGroupY = 1.0f;
constexpr float kContentMargin = 100.0f;
constexpr float kPollSeconds = 2.0f;

}  // namespace

int SpellsPanel::lowestMaxLvl(int spellId) { return spellId == 2 || spellId == 9 || spellId == 12 ? 10 : 15; }

void SpellsPanel::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "SpellsPanel");
    reader.read("rectContent", rectContent);
    static const std::set<std::string> kKeys{"spellId", "upgCost", "maxLvl", "title"};
    std::set<int> seen;
    std::vector<const SpellsCell*> placed;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        reader.read(kGroupRects[g], groups[g].rect);
        const std::string list = std::string("SpellsPanel.") + kGroupCells[g];
        const nlohmann::json* table = reader.take(kGroupCells[g]);
        if (table == nullptr || !table->is_array())
            binding.fail(list + ": must be a list of the " + kGroupKeys[g] + " group's cell entries");
        for (std::size_t k = 0; k < table->size(); ++k) {
            upgrade_cell_table::Entry entry((*table)[k], list + "[" + std::to_string(k) + "]", binding, kKeys);
            SpellsCell& cell = binding.component<SpellsCell>(entry.text("cell"));
            entry.nameCell(cell.gameObject().name());
            if (std::find(placed.begin(), placed.end(), &cell) != placed.end()) entry.fail("the cell stands in the tables twice");
            cell.spellId = entry.whole("spellId", 1, static_cast<long long>(kSpellFields.size()));
            if (!seen.insert(cell.spellId).second) entry.fail("spell " + std::to_string(cell.spellId) + " has a cell already");
            cell.upgCost = entry.whole("upgCost", 1, INT_MAX);
            // Five levels above maxLvl are the title's, and must stay whole numbers.
            cell.maxLvl = entry.whole("maxLvl", lowestMaxLvl(cell.spellId), INT_MAX - 5);
            cell.title = entry.text("title");
            cell.panel = this;
            placed.push_back(&cell);
            groups[g].cells.push_back(&cell);
        }
    }
    std::string missing;
    for (int spell = 1; spell <= static_cast<int>(kSpellFields.size()); ++spell)
        if (!seen.count(spell)) missing += (missing.empty() ? "" : ", ") + std::to_string(spell);
    if (!missing.empty()) binding.fail("SpellsPanel: no cell for spell " + missing);
    reader.finish();
}

void SpellsPanel::onEnable() { updPanel(); }

void SpellsPanel::update() {
    const GameManager* gm = GameManager::Instance;
    if (gm == nullptr || !balanceMovedAtPoll(updTimer, savedRes, gm->resEnergy, engine().time.deltaTime, kPollSeconds))
        return;
    // A level moved without a redraw (a loadout, a cloud copy) changes the cell's texts and height.
    const auto stale = [](const Group& g) {
        return std::any_of(g.cells.begin(), g.cells.end(), [](const SpellsCell* c) { return c->levelMoved(); });
    };
    if (std::any_of(groups.begin(), groups.end(), stale)) {
        updPanel();
        return;
    }
    for (Group& group : groups)
        for (SpellsCell* cell : group.cells) cell->updButton();
}

void SpellsPanel::updPanel() {
    const GameManager* gm = GameManager::Instance;
    if (gm == nullptr) return;
    savedRes = gm->resEnergy;
    // The canvas is y-down: each group and cell stands that far below the top of its parent.
    float groupY = kFirstGroupY, content = kContentMargin + kFirstGroupY;
    for (Group& group : groups) {
        float height = kHeadingHeight;
        for (SpellsCell* cell : group.cells) {
            cell->updCell();
            cell->gameObject().rect.anchoredPosition.y = height;
            height += cell->height();
        }
        if (group.rect != nullptr) {
            group.rect->rect.anchoredPosition.y = groupY;
            group.rect->rect.sizeDelta.y = height;
        }
        groupY += height + kGroupGap;
        content += height;
    }
    if (rectContent != nullptr) rectContent->rect.sizeDelta.y = content;
}
