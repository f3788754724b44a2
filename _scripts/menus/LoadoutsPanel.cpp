/*
 * Runs the loadouts panel: tower loadouts looked up by the current map, each previewed on a map
 * board and in a compact row, and spell loadouts looked up by number alone. configure binds the
 * widgets, and start resets the selection, lays out the icons and draws for the first time.
 * updatePanel is the central redraw: it reads names and texts from GameManager through the field
 * tables and passes them to updateTowerSprites and updateSpellSprites. The up and down buttons
 * move loadoutNum or spellLoadoutNum, redraw, then load. The folded state is GameManager's
 * minimizeLoadouts, which also decides which tower name fields are read back.
 */
#include "_scripts/menus/LoadoutsPanel.h"

#include <nlohmann/json.hpp>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/CommanderPlacement.h"
#include "_scripts/battle/Pet.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerPlacement.h"
#include "_scripts/menus/LoadoutTexts.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/LoadoutFields.h"
#include "_scripts/record/UtilityMethods.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {

// The labels of the auto-cast codes 0..3; any other code shows none.
constexpr std::array<const char*, 4> kAutoLabels{"N/A", "Always", "Bosses", "Off"};

// The names listed under a key, which must number `count`.
std::vector<std::string> namesUnder(engine::PropertyReader& reader, const char* key, std::size_t count) {
    const nlohmann::json* names = reader.take(key);
    // The exact count is what lets the callers index these lists by loadout without further
    // checks.
    if (names == nullptr || !names->is_array() || names->size() != count)
        reader.fail(key, "must list " + std::to_string(count) + " object names");
    std::vector<std::string> list;
    for (const nlohmann::json& name : *names) {
        if (!name.is_string()) reader.fail(key, "must list object names, got " + name.dump());
        list.push_back(name.get<std::string>());
    }
    return list;
}

// The listing order is kept, so entry k - 1 belongs to loadout k.
template <class T>
std::vector<T*> namedList(engine::PropertyReader& reader, const char* key, std::size_t count) {
    std::vector<T*> list;
    for (const std::string& name : namesUnder(reader, key, count)) list.push_back(&reader.binding().component<T>(name));
    return list;
}

// A list entry as a property of its own, so childWidgets can read it by name.
template <class T>
std::vector<T*> childrenOf(engine::SceneBinding& binding, const std::string& key, const std::string& parent,
                           std::size_t count) {
    // Builds an object with a single property under the original key, so a failure inside
    // childWidgets still names the key the scene uses.
    const nlohmann::json props = {{key, parent}};
    engine::PropertyReader reader(props, binding, "LoadoutsPanel");
    return childWidgets<T>(reader, key, count);
}

// A null pointer hides the icon and leaves its old sprite in place. An empty name is not the same
// as null: the icon is shown with an empty sprite name.
void showIcon(engine::Image* icon, const std::string* sprite) {
    if (icon == nullptr) return;
    engine::setShown(&icon->gameObject(), sprite != nullptr);
    if (sprite != nullptr) icon->sprite = *sprite;
}

std::string iconOf(const TowerCharInfo* look) { return look != nullptr ? look->towerIcon : std::string(); }

}  // namespace

void LoadoutsPanel::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "LoadoutsPanel");
    reader.read("content", content);
    reader.read("spellPanel", spellPanel);
    reader.read("panelMax", panelMax);
    reader.read("panelMin", panelMin);
    reader.readComponent("loadoutNumText", loadoutNumText);
    reader.readComponent("spellLoadoutNumText", spellLoadoutNumText);
    reader.readComponent("minMaxText", minMaxText);
    // updatePanel writes through content and spellPanel without a check, so a scene lacking them
    // has to stop here.
    if (content == nullptr || spellPanel == nullptr || panelMax == nullptr || panelMin == nullptr)
        reader.fail("content", "content, spellPanel, panelMax and panelMin must name the panel's parts");
    const auto loadouts = static_cast<std::size_t>(kTowerLoadouts);
    towerInputNames = namedList<engine::InputField>(reader, "towerInputNames", loadouts);
    towerInputNamesMin = namedList<engine::InputField>(reader, "towerInputNamesMin", loadouts);
    cells = namedList<LoadoutCell>(reader, "cells", loadouts);
    // Three parallel lists of parent names: entry k of each one supplies the towers, pets and
    // targeting marks of the same compact row.
    const auto towerLists = namesUnder(reader, "towerListSprites", loadouts);
    const auto petLists = namesUnder(reader, "petListSprites", loadouts);
    const auto targLists = namesUnder(reader, "targIconsListSprites", loadouts);
    for (std::size_t k = 0; k < loadouts; ++k) {
        LoadoutIcons row;
        row.towers = childrenOf<engine::Image>(binding, "towerListSprites", towerLists[k], LoadoutIcons::kTowerIcons);
        row.pets = childrenOf<engine::Image>(binding, "petListSprites", petLists[k], LoadoutIcons::kMarkIcons);
        row.targIcons = childrenOf<engine::Image>(binding, "targIconsListSprites", targLists[k], LoadoutIcons::kMarkIcons);
        // Rows are appended, so configure has to run once per panel; a second run would add rows
        // behind the first ones.
        compactRows.push_back(std::move(row));
    }
    const auto spellCount = static_cast<std::size_t>(kSpellLoadouts);
    const auto slots = static_cast<std::size_t>(kSpellSlotCount);
    const auto inputs = namedList<engine::InputField>(reader, "spellInputNames", spellCount);
    const auto loadButtons = namedList<engine::Button>(reader, "spellLoadButtons", spellCount);
    const auto sprites = namesUnder(reader, "spellListSprites", spellCount);
    const auto autoTexts = namesUnder(reader, "spellListAutoText", spellCount);
    const auto covers = namesUnder(reader, "spellCovers", spellCount);
    // The braces fill SpellRow by member order. Sprites and covers have the same type, so swapping
    // them would compile and show the wrong images.
    for (std::size_t n = 0; n < spellCount; ++n)
        spellRows.push_back({inputs[n], childrenOf<engine::Image>(binding, "spellListSprites", sprites[n], slots),
                             childrenOf<engine::Text>(binding, "spellListAutoText", autoTexts[n], slots),
                             childrenOf<engine::Image>(binding, "spellCovers", covers[n], slots), loadButtons[n]});
    reader.finish();
}

// The texts are the names callers use and do not follow the C++ names, so renaming a method does
// not change what it is called by.
void LoadoutsPanel::awake() {
    defineMethod("clickedMinMaxButton", &LoadoutsPanel::clickedMinMaxButton);
    defineMethod("clickedCloseButton", &LoadoutsPanel::clickedCloseButton);
    defineMethod("saveTowerLayout", &LoadoutsPanel::saveTowerLayout);
    defineMethod("confirmSaveTowerLayout", &LoadoutsPanel::confirmSaveTowerLayout);
    defineMethod("loadTowerLayout", &LoadoutsPanel::loadTowerLayout);
    defineMethod("LoadoutButtonUp", &LoadoutsPanel::LoadoutButtonUp);
    defineMethod("LoadoutButtonDown", &LoadoutsPanel::LoadoutButtonDown);
    defineMethod("LoadoutInit", &LoadoutsPanel::LoadoutInit);
    defineMethod("saveSpellLayout", &LoadoutsPanel::saveSpellLayout);
    defineMethod("loadSpellLayout", &LoadoutsPanel::loadSpellLayout);
    defineMethod("LoadoutSpellButtonUp", &LoadoutsPanel::LoadoutSpellButtonUp);
    defineMethod("LoadoutSpellButtonDown", &LoadoutsPanel::LoadoutSpellButtonDown);
    defineMethod("LoadoutSpellInit", &LoadoutsPanel::LoadoutSpellInit);
    defineMethod("updateTowerNames", &LoadoutsPanel::updateTowerNames);
    defineMethod("updateSpellNames", &LoadoutsPanel::updateSpellNames);
}

// The selection is set before updatePanel, which looks up the shown names by loadoutNum and
// spellLoadoutNum.
void LoadoutsPanel::start() {
    started_ = true;
    LoadoutInit();
    LoadoutSpellInit();
    layOutBoards();
    updatePanel();
}

void LoadoutsPanel::onEnable() {
    // The first showing is drawn by start, once the boards stand where the slots are.
    if (started_) updatePanel();
}

// Loadout numbers count from 1, and the field tables are asked with that number; the lists of
// widgets use it minus 1.
void LoadoutsPanel::LoadoutInit() { loadoutNum = 1; }
void LoadoutsPanel::LoadoutSpellInit() { spellLoadoutNum = 1; }

void LoadoutsPanel::layOutBoards() {
    const TowerManager* towers = TowerManager::Instance;
    // Without a tower manager there are no slots to mirror, and the icons, compact rows included,
    // keep the positions they have.
    if (towers == nullptr) return;
    // Both arrays must follow the map order of LoadoutCell, since the index m picks the board as
    // well as the slots.
    const std::array<const std::vector<TowerPlacement*>*, LoadoutCell::kMaps> towerSlots{
        &towers->placementsForest, &towers->placementsSnow,   &towers->placementsDungeon,
        &towers->placementsCemetary, &towers->placementsDesert, &towers->placementsMarketplace};
    const std::array<const std::vector<CommanderPlacement*>*, LoadoutCell::kMaps> commanderSlots{
        &towers->commPlacementsForest, &towers->commPlacementsSnow,   &towers->commPlacementsDungeon,
        &towers->commPlacementsCemetary, &towers->commPlacementsDesert, &towers->commPlacementsMarketplace};
    std::array<std::vector<engine::Vec2>, LoadoutCell::kMaps> points;
    for (std::size_t m = 0; m < LoadoutCell::kMaps; ++m) {
        // A slot that gives no canvas point is left out. The map then has fewer than twelve points
        // and LoadoutCell skips its board, instead of pairing the later icons with the wrong
        // slots.
        auto add = [&](const engine::GameObject& slot) {
            if (auto at = UtilityMethods::worldToCanvasPoint(engine(), slot.worldPosition())) points[m].push_back(*at);
        };
        // Towers go in before commanders, matching the icon lists: indexes 0 to 9 for towers, 10
        // and 11 for commanders.
        for (const TowerPlacement* slot : *towerSlots[m]) add(slot->gameObject());
        for (const CommanderPlacement* slot : *commanderSlots[m]) add(slot->gameObject());
    }
    for (LoadoutCell* cell : cells) cell->layOutBoards(points);
    for (LoadoutIcons& row : compactRows) row.layOutInLine();
}

// Both forms are filled whichever is visible; folding merely switches panelMin and panelMax and
// moves what lies below.
void LoadoutsPanel::updatePanel() {
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr) return;
    const bool compact = gm->minimizeLoadouts;
    engine::setShown(panelMin, compact);
    engine::setShown(panelMax, !compact);
    engine::setText(minMaxText, compact ? "Unfold" : "Fold");
    // The scroll content's height and the spell box's position change together with the form,
    // because the two forms of the tower part differ in height.
    content->rect.sizeDelta.y = compact ? kContentHeightCompact : kContentHeightFull;
    spellPanel->rect.anchoredPosition.y = compact ? kSpellBoxCompact : kSpellBoxFull;

    for (int k = 1; k <= kTowerLoadouts; ++k) {
        const auto index = static_cast<std::size_t>(k - 1);
        // May be null, in which case the name and layout count as empty and the row is drawn
        // blank.
        const TowerLoadoutFields* fields = TowerLoadoutFields::of(gm->onMapNum, k);
        // The arrow binds before the member-pointer operator: fields->name yields a pointer to a
        // GameManager member, which is then applied to gm.
        const std::string name = fields != nullptr ? gm->*fields->name : std::string();
        towerInputNames[index]->setText(name);
        towerInputNamesMin[index]->setText(name);
        // Must come before updateTowerSprites, which draws into the useLists chosen here; the
        // other way round it would draw on the board of the map shown before.
        cells[index]->updCell();
        updateTowerSprites(fields != nullptr ? gm->*fields->layout : std::string(), *cells[index], k, compactRows[index]);
    }
    for (int n = 1; n <= kSpellLoadouts; ++n) {
        // Dereferenced unchecked, so the table must have an entry for each number from 1 to
        // kSpellLoadouts.
        const SpellLoadoutFields& fields = *SpellLoadoutFields::of(n);
        SpellRow& row = spellRows[static_cast<std::size_t>(n - 1)];
        row.inputName->setText(gm->*fields.name);
        // A loadout never saved loads nothing.
        if (row.loadButton != nullptr) row.loadButton->interactable = !(gm->*fields.spells).empty();
        updateSpellSprites(gm->*fields.spells, gm->*fields.autoCast, row);
    }
    // A loadout is named only once the names are stored; until then its row shows the default.
    const auto shownName = [gm](const auto* fields, const std::string& fallback) {
        // The generic parameter lets one lambda serve tower and spell fields, as both have a name
        // member to apply to gm.
        const std::string name = fields != nullptr ? gm->*fields->name : std::string();
        return name.empty() ? fallback : name;
    };
    engine::setText(loadoutNumText, shownName(TowerLoadoutFields::of(gm->onMapNum, loadoutNum), defaultTowerLoadoutName(loadoutNum)));
    engine::setText(spellLoadoutNumText, shownName(SpellLoadoutFields::of(spellLoadoutNum), defaultSpellLoadoutName(spellLoadoutNum)));
}

void LoadoutsPanel::clickedMinMaxButton() {
    if (GameManager::Instance == nullptr) return;
    // The choice is kept in GameManager rather than in the panel, so updateTowerNames and the
    // redraw read the same state.
    GameManager::Instance->minimizeLoadouts = !GameManager::Instance->minimizeLoadouts;
    updatePanel();
}

// Closing just deactivates the object; the selected numbers stay, and the next showing redraws
// through onEnable.
void LoadoutsPanel::clickedCloseButton() { gameObject().setActive(false); }

void LoadoutsPanel::updateTowerNames() {
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr) return;
    // Only the form on display can have been typed into. The other form's fields may still hold
    // older names until updatePanel sets both.
    const std::vector<engine::InputField*>& fields = gm->minimizeLoadouts ? towerInputNamesMin : towerInputNames;
    for (int k = 1; k <= kTowerLoadouts; ++k) {
        engine::InputField& field = *fields[static_cast<std::size_t>(k - 1)];
        // The default goes into the field first and the field is read again for storing, so an
        // emptied name is stored as the default. The loop covers every loadout, so untouched rows
        // get their names stored too.
        if (field.text().empty()) field.setText(defaultTowerLoadoutName(k));
        if (const TowerLoadoutFields* names = TowerLoadoutFields::of(gm->onMapNum, k)) gm->*names->name = field.text();
    }
}

void LoadoutsPanel::updateSpellNames() {
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr) return;
    for (int n = 1; n <= kSpellLoadouts; ++n) {
        // Spell rows have one name field each, used in both forms, so no choice by
        // minimizeLoadouts is needed.
        engine::InputField& field = *spellRows[static_cast<std::size_t>(n - 1)].inputName;
        if (field.text().empty()) field.setText(defaultSpellLoadoutName(n));
        gm->*SpellLoadoutFields::of(n)->name = field.text();
    }
}

// Reads the layout once and draws it into the compact row and, if there is one, the current map's
// board. It changes no tower: the stored texts are read for display alone.
void LoadoutsPanel::updateTowerSprites(const std::string& loadString, LoadoutCell& useCell, int _loadoutNum,
                                       const LoadoutIcons& compactRow) {
    const TowerManager* towers = TowerManager::Instance;
    const GameManager* gm = GameManager::Instance;
    if (towers == nullptr || gm == nullptr) return;
    const TowerLoadoutFields* fields = TowerLoadoutFields::of(gm->onMapNum, _loadoutNum);
    std::vector<std::string> ignored;  // the load reports them; a redraw does not repeat them
    const Board board = readBoard(loadString, fields != nullptr ? fields->layoutKey : "", *towers, ignored);
    // Indexed like allTowers, not like the board's slots; the search further down depends on that.
    const std::vector<Pet*> pets = readPets(_loadoutNum, *towers, ignored);
    // The compact row is always drawn. The board joins it only when updCell found one for the
    // current map.
    std::vector<const LoadoutIcons*> previews{&compactRow};
    if (useCell.useLists != nullptr) previews.push_back(useCell.useLists);
    for (const LoadoutIcons* icons : previews) {
        for (std::size_t i = 0; i < board.towers.size(); ++i) {
            const Tower* tower = board.towers[i];
            // A named local, because showIcon takes a pointer and the text must live until that
            // call returns.
            const std::string towerIcon = tower != nullptr ? iconOf(tower->towerCharInfo) : std::string();
            showIcon(icons->towers[i], tower != nullptr ? &towerIcon : nullptr);
            const Pet* pet = nullptr;
            bool targeting = false;
            if (tower != nullptr) {
                // Finds the tower's index in allTowers to reach its pet, since a tower may stand
                // in any slot of the board.
                for (std::size_t t = 0; t < towers->allTowers.size(); ++t)
                    if (towers->allTowers[t] == tower) pet = pets[t];
                const std::string text = getTargetingOptions(*tower, _loadoutNum);
                const loadout_texts::Targeting stored = loadout_texts::parseTargeting(text, "", ignored);
                // The mark stands for skill support being off. The stored value decides, and the
                // tower's present setting fills in when the text has none. In "1,0,1,0,2,1,0,0.50"
                // the seventh field is 0, so the mark is shown.
                targeting = !stored.skillSupport.value_or(tower->targetSkillSupport);
            }
            const std::string petIcon = pet != nullptr ? iconOf(pet->petInfo) : std::string();
            showIcon(icons->pets[i], pet != nullptr ? &petIcon : nullptr);
            // targeting starts as false and changes only for a filled slot, so an empty one shows
            // no mark.
            engine::setShown(&icons->targIcons[i]->gameObject(), targeting);
        }
        for (std::size_t c = 0; c < board.commanders.size(); ++c) {
            const Commander* commander = board.commanders[c];
            const std::string icon = commander != nullptr ? iconOf(commander->towerCharInfo) : std::string();
            // Commander icons follow the towers in the same list: with ten tower slots, commander
            // 0 uses icon 10.
            showIcon(icons->towers[board.towers.size() + c], commander != nullptr ? &icon : nullptr);
        }
    }
}

// A loadout never saved yields no set. Every slot then counts as spell 0 without a code, which
// hides the sprites, shows the covers and blanks the labels.
void LoadoutsPanel::updateSpellSprites(const std::string& loadString, const std::string& autoString, const SpellRow& row) {
    std::vector<std::string> ignored;
    const std::optional<loadout_texts::SpellSet> set = loadout_texts::parseSpellSet(loadString, autoString, "", ignored);
    const UIManager* ui = UIManager::Instance;
    for (std::size_t slot = 0; slot < row.sprites.size(); ++slot) {
        const int spell = set ? set->spells[slot] : 0;
        const std::optional<int> code = set ? set->codes[slot] : std::nullopt;
        if (spell > 0 && ui != nullptr && static_cast<std::size_t>(spell) < ui->listSpellSprites.size())
            row.sprites[slot]->sprite = ui->listSpellSprites[static_cast<std::size_t>(spell)];
        // Icon and cover have opposite conditions, so exactly one of them is visible in a slot.
        engine::setShown(&row.sprites[slot]->gameObject(), spell > 0);
        engine::setShown(&row.covers[slot]->gameObject(), spell <= 0);
        // The label shows what autocastSettingAfter returns for this spell and code, not the
        // stored code itself. The result indexes kAutoLabels directly and so must lie in 0 to 3.
        engine::setText(row.autoTexts[slot], code ? kAutoLabels[static_cast<std::size_t>(autocastSettingAfter(spell, *code))] : "");
    }
}

// Up moves to the lower number and down to the higher one, as the rows are numbered from the top.
void LoadoutsPanel::LoadoutButtonUp() { cycleAndLoad(loadoutNum, -1, kTowerLoadouts, &LoadoutsPanel::loadTowerLayout); }
void LoadoutsPanel::LoadoutButtonDown() { cycleAndLoad(loadoutNum, 1, kTowerLoadouts, &LoadoutsPanel::loadTowerLayout); }
void LoadoutsPanel::LoadoutSpellButtonUp() {
    cycleAndLoad(spellLoadoutNum, -1, kSpellLoadouts, &LoadoutsPanel::loadSpellLayout);
}
void LoadoutsPanel::LoadoutSpellButtonDown() {
    cycleAndLoad(spellLoadoutNum, 1, kSpellLoadouts, &LoadoutsPanel::loadSpellLayout);
}

// num refers to loadoutNum or spellLoadoutNum itself, so the redraw and later clicks see the new
// number. The member pointer selects which load follows.
void LoadoutsPanel::cycleAndLoad(int& num, int step, int count, void (LoadoutsPanel::*load)(int)) {
    // A 0 (or any number outside) counts as 1.
    if (num < 1 || num > count) num = 1;
    // Adding count before the remainder keeps the left side from going negative, as C++ would
    // return a negative remainder. With a count of 5, stepping up from 1 gives (0 - 1 + 5) % 5 + 1
    // = 5, and stepping down from 5 gives (4 + 1 + 5) % 5 + 1 = 1.
    num = (num - 1 + step + count) % count + 1;
    // The row names the loadout reached, also when the load leaves the panel open.
    updatePanel();
    (this->*load)(num);
}
