#include "_scripts/menus/TowerMenu.h"

#include <algorithm>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerDefinitions.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/menus/TowerMenuCellMax.h"
#include "_scripts/menus/TowerMenuCellMin.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace {

// The section names of the scene, and the record's minimize flag of each rarity.
constexpr std::array<const char*, TowerMenu::kRarities> kSectionNames{"common", "uncommon", "rare", "epic",
                                                                      "legendary", "mythic", "immortal", "godly"};
constexpr std::array<bool GameManager::*, TowerMenu::kRarities> kMinimizeFlags{
    &GameManager::minimizeCommon,    &GameManager::minimizeUncommon, &GameManager::minimizeRare,
    &GameManager::minimizeEpic,      &GameManager::minimizeLegendary, &GameManager::minimizeMythic,
    &GameManager::minimizeImmortal,  &GameManager::minimizeGodly};

template <class Cell>
void collectCells(engine::GameObject& object, std::vector<Cell*>& out) {
    if (Cell* cell = object.getComponent<Cell>()) out.push_back(cell);
    for (engine::GameObject* child : object.children()) collectCells(*child, out);
}

bool isRosterId(std::string_view id) {
    for (std::string_view rosterId : TowerDefinitions::rosterOrder)
        if (rosterId == id) return true;
    return false;
}

Tower* rosterTower(const std::string& towerId) {
    if (TowerManager::Instance == nullptr) return nullptr;
    for (Tower* tower : TowerManager::Instance->allTowers)
        if (tower->towerInfo.towerId == towerId) return tower;
    return nullptr;
}

// Each roster tower exactly once among a form's sections, in the section of its rarity.
void checkForm(engine::SceneBinding& binding, const std::string& form,
               const std::array<std::vector<std::string>, TowerMenu::kRarities>& idsBySection,
               const std::map<std::string, int>& rarityOf) {
    std::map<std::string, int> seen;
    for (std::size_t r = 0; r < idsBySection.size(); ++r) {
        for (const std::string& id : idsBySection[r]) {
            const std::string where =
                "TowerMenu: the " + form + " " + kSectionNames[r] + " section's cell for \"" + id + "\"";
            if (!isRosterId(id)) binding.fail(where + ": no roster tower has that id");
            if (++seen[id] > 1) binding.fail(where + ": the tower has a second cell in that form");
            const auto rarity = rarityOf.find(id);
            if (rarity != rarityOf.end() && rarity->second != static_cast<int>(r) + 1)
                binding.fail(where + ": the tower is of rarity " + std::to_string(rarity->second));
        }
    }
    for (std::string_view id : TowerDefinitions::rosterOrder)
        if (seen.count(std::string(id)) == 0)
            binding.fail("TowerMenu: tower \"" + std::string(id) + "\" has no cell in the " + form + " sections");
}

}  // namespace

void TowerMenu::awake() { defineMethod("clickedMinMaxButton", &TowerMenu::clickedMinMaxButton); }

void TowerMenu::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "TowerMenu");
    reader.read("contentRect", contentRect);
    for (std::size_t r = 0; r < kSectionNames.size(); ++r) {
        reader.read((std::string(kSectionNames[r]) + "Max").c_str(), sectionsMax[r]);
        reader.read((std::string(kSectionNames[r]) + "Min").c_str(), sectionsMin[r]);
        if (sectionsMax[r] == nullptr || sectionsMin[r] == nullptr)
            binding.fail(std::string("TowerMenu: both forms of the ") + kSectionNames[r] + " section must be named");
    }
    reader.finish();
    if (contentRect == nullptr) binding.fail("TowerMenu.contentRect: must name the scroll view's content");
}

void TowerMenu::checkConfigured(engine::SceneBinding& binding) {
    // The headers name their rarity (here: the titles take their own scene values after this
    // component's).
    for (std::size_t r = 0; r < sectionsMax.size(); ++r)
        for (engine::GameObject* form : {sectionsMax[r], sectionsMin[r]})
            binding.component<engine::Text>(form->name() + "Title").text = UIManager::getRarityText(static_cast<int>(r) + 1);
    cellsMax_.clear();
    cellsMin_.clear();
    std::array<std::vector<std::string>, kRarities> fullIds, compactIds;
    for (std::size_t r = 0; r < sectionsMax.size(); ++r) {
        std::vector<TowerMenuCellMax*> full;
        std::vector<TowerMenuCellMin*> compact;
        collectCells(*sectionsMax[r], full);
        collectCells(*sectionsMin[r], compact);
        for (TowerMenuCellMax* cell : full) fullIds[r].push_back(cell->towerId);
        for (TowerMenuCellMin* cell : compact) compactIds[r].push_back(cell->towerId);
        cellsMax_.insert(cellsMax_.end(), full.begin(), full.end());
        cellsMin_.insert(cellsMin_.end(), compact.begin(), compact.end());
    }
    // The rarities come from the tower data; when it cannot be read its own check says why, and
    // this one still checks that every roster tower has its two cells.
    std::map<std::string, int> rarityOf;
    try {
        const TowerDefinitions definitions = TowerDefinitions::load(TowerDefinitions::shippedFile());
        for (const TowerDefinition& d : definitions.towers()) rarityOf[d.info.towerId] = d.info.rarity;
    } catch (const std::exception&) {
    }
    checkForm(binding, "full", fullIds, rarityOf);
    checkForm(binding, "compact", compactIds, rarityOf);
}

// The parent's enable runs before its children's, so the cells draw with their towers.
void TowerMenu::onEnable() { updPanel(); }

void TowerMenu::resolveTowers() {
    for (TowerMenuCellMax* cell : cellsMax_)
        if (cell->thisTower == nullptr) cell->thisTower = rosterTower(cell->towerId);
    for (TowerMenuCellMin* cell : cellsMin_)
        if (cell->thisTower == nullptr) cell->thisTower = rosterTower(cell->towerId);
}

void TowerMenu::updPanel() {
    const GameManager* gm = GameManager::Instance;
    if (gm == nullptr) return;
    resolveTowers();
    // The canvas is y-down: each section's top stands that far below the content's top.
    float top = kTopGap;
    for (std::size_t r = 0; r < sectionsMax.size(); ++r) {
        const bool folded = gm->*kMinimizeFlags[r];
        engine::GameObject* shown = folded ? sectionsMin[r] : sectionsMax[r];
        (folded ? sectionsMax[r] : sectionsMin[r])->setActive(false);
        shown->rect.anchoredPosition.y = top;
        shown->setActive(true);
        // The cells take their grid places now, not at the frame's end: a tap or a pointer that
        // reads them right after the menu opens finds them where they are drawn.
        if (auto* grid = shown->getComponentInChildren<engine::LayoutGroup>()) grid->applyLayout();
        top += folded ? kFoldedHeight : kFullHeight;
    }
    contentRect->rect.sizeDelta.y = top - kTopGap + kBottomGap;
    // A cell shown before this redraw does not draw itself again.
    for (TowerMenuCellMax* cell : cellsMax_)
        if (cell->isActiveAndEnabled()) cell->updCell();
    for (TowerMenuCellMin* cell : cellsMin_)
        if (cell->isActiveAndEnabled()) cell->updCell();
}

void TowerMenu::clickedMinMaxButton(int rarity) {
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr || DataManager::Instance == nullptr || !DataManager::Instance->doneTut) return;
    if (rarity >= 1 && rarity <= kRarities) {
        bool& flag = gm->*kMinimizeFlags[static_cast<std::size_t>(rarity - 1)];
        flag = !flag;
    }
    updPanel();
}

bool TowerMenu::mayBuild(const Tower& tower) {
    if (DataManager::Instance == nullptr || DataManager::Instance->doneTut) return true;
    const TowerManager* towers = TowerManager::Instance;
    const UIManager* ui = UIManager::Instance;
    if (towers == nullptr || ui == nullptr) return false;
    return (ui->tutStep == "build tower 1" && &tower == towers->bee) ||
           (ui->tutStep == "build tower 2" && &tower == towers->rabbit);
}
