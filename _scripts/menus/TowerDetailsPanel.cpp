// The tower details panel: its scene values, opening and closing, the tabs, the targeting tab
// with the deferred range change, and the pets tab. The general and evolution tabs have files of
// their own.
#include "_scripts/menus/TowerDetailsPanel.h"

#include <array>
#include <string>

#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerUpgradePanel.h"
#include "_scripts/menus/PetCell.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

namespace {

std::string metres(float range) { return platform::Culture::format(range, "f2") + "m"; }

// The pet cards stack down from the top of the tab; the guide box stands below the last one.
constexpr float kPetCellsTop = 60.0f;
// Start of the running content height in updPets. It is kept apart from kPetCellsTop because one
// value is a size and the other a position: both grow by the same card heights, but they begin 10
// apart.
constexpr float kPetContentStart = 70.0f;
constexpr float kPetFaqGap = 60.0f;
// What the guide box adds to the content height, its gap above included. The card heights cancel
// out, so the folded content ends 70 + 160 - 60 - 60 = 110 below the guide's top edge, and the
// unfolded one 1560 below it. A guide that changes size in the scene needs its value here changed
// too.
constexpr float kPetFaqFoldedHeight = 160.0f;
constexpr float kPetFaqUnfoldedHeight = 1610.0f;

}  // namespace

// Two ways in: a hidden panel is switched on and draws itself through onEnable, while a panel
// already active gets its tower swapped and is redrawn by hand. Each missing piece (tower,
// manager, panel object, component) ends the call with nothing changed.
void TowerDetailsPanel::openFor(Tower* tower) {
    UIManager* ui = UIManager::Instance;
    if (tower == nullptr || ui == nullptr || ui->towerInfoPanel == nullptr) return;
    auto* panel = ui->towerInfoPanel->getComponent<TowerDetailsPanel>();
    if (panel == nullptr) return;
    if (!ui->towerInfoPanel->activeSelf()) {
        // Set before the panel is switched on, because onEnable draws from selectedTower and
        // returns at once when it is null.
        panel->selectedTower = tower;
        ui->towerInfoPanel->setActive(true);
        return;
    }
    // Shown already: the slider's change belongs to the tower it was made for.
    panel->applyPendingRange();
    panel->selectedTower = tower;
    // The object is active already, so switching it on again would not bring the redraw; the
    // handler is called directly, which also restarts the refresh timer.
    panel->onEnable();
}

// Each handler is registered under a text name. Renaming a method in C++ does not change its text,
// and whatever calls it by name depends on that text, so the two have to be kept in step by hand.
void TowerDetailsPanel::awake() {
    defineMethod("clickedMenuTab", &TowerDetailsPanel::clickedMenuTab);
    defineMethod("clickedEvolveButton", &TowerDetailsPanel::clickedEvolveButton);
    defineMethod("clickedSkillBossOnlyCheckbox", &TowerDetailsPanel::clickedSkillBossOnlyCheckbox);
    defineMethod("clickedTargetingCheckBox", &TowerDetailsPanel::clickedTargetingCheckBox);
    defineMethod("updRangeSlider", &TowerDetailsPanel::updRangeSlider);
    defineMethod("clickedViewFaqButton", &TowerDetailsPanel::clickedViewFaqButton);
    defineMethod("clickedFaqMinMaxButton", &TowerDetailsPanel::clickedFaqMinMaxButton);
}

// The keys read here are the contract with the scene data: a field renamed in C++ can keep its
// key, but a changed key has to change in the scene as well.
void TowerDetailsPanel::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "TowerDetailsPanel");
    reader.read("panelGeneral", panelGeneral);
    reader.read("panelEvolution", panelEvolution);
    reader.read("panelPets", panelPets);
    reader.read("panelTargeting", panelTargeting);
    reader.readComponent("buttonGeneral", buttonGeneral);
    reader.readComponent("buttonEvolution", buttonEvolution);
    reader.readComponent("buttonPets", buttonPets);
    reader.readComponent("buttonTargeting", buttonTargeting);
    reader.read("notifEvolution", notifEvolution);
    reader.read("notifPets", notifPets);

    reader.readComponent("towerIcon", towerIcon);
    reader.readComponent("towerName", towerName);
    reader.readComponent("rarityText", rarityText);
    reader.readComponent("typeIcon", typeIcon);
    reader.readComponent("typeText", typeText);
    reader.readComponent("evolutionText", evolutionText);
    reader.readComponent("star2", star2);
    reader.readComponent("star3", star3);
    reader.read("generalContent", generalContent);
    reader.read("skillsPanel", skillsPanel);
    reader.read("statsPanel", statsPanel);
    reader.read("cardsPanel", cardsPanel);
    // Scene keys count from 1 and the array from 0, so skillBox1 to skillBox4 fill skillRows[0] to
    // skillRows[3].
    for (std::size_t i = 0; i < skillRows.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        SkillRow& row = skillRows[i];
        reader.read(("skillBox" + n).c_str(), row.box);
        reader.readComponent(("skillTitle" + n).c_str(), row.title);
        reader.readComponent(("skillLevel" + n).c_str(), row.level);
        reader.readComponent(("skillCooldown" + n).c_str(), row.cooldown);
        reader.readComponent(("skillDesc" + n).c_str(), row.desc);
        // The same key is read twice on purpose: the button and the image are two components of
        // one scene object, and the type of the target field picks which one is stored.
        reader.readComponent(("skillBossOnlyButton" + n).c_str(), row.bossOnlyButton);
        reader.readComponent(("skillBossOnlyButton" + n).c_str(), row.bossOnlyImage);
        reader.readComponent(("skillBossOnlyText" + n).c_str(), row.bossOnlyText);
        reader.read(("skillBossOnlyCheck" + n).c_str(), row.bossOnlyCheck);
    }
    reader.readComponent("statsText", statsText);
    reader.readComponent("cardsRepeatText", cardsRepeatText);
    reader.readComponent("cardsPackText", cardsPackText);
    reader.readComponent("cardsSlider", cardsSlider);
    reader.readComponent("cardsSliderText", cardsSliderText);

    for (std::size_t i = 0; i < portraits.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        Portrait& p = portraits[i];
        reader.readComponent(("evName" + n).c_str(), p.name);
        reader.readComponent(("evIcon" + n).c_str(), p.icon);
        // The underscore keeps the star's number apart from the portrait's: evStar2_1 is the
        // second star of the current evolution, evStar2_2 that of the next.
        reader.readComponent(("evStar2_" + n).c_str(), p.star2);
        reader.readComponent(("evStar3_" + n).c_str(), p.star3);
        reader.readComponent(("evLevel" + n).c_str(), p.level);
    }
    reader.readComponent("evSlider", evSlider);
    reader.readComponent("evSliderText", evSliderText);
    reader.readComponent("evButton", evButton);
    reader.readComponent("evButtonIcon", evButtonIcon);
    reader.readComponent("evButtonTitle", evButtonTitle);
    reader.readComponent("evButtonCost", evButtonCost);
    // Pairs each key stem with the row it fills. The loop below adds 1 for the current column and
    // 2 for the next, so attrDps1 goes to attrDps.current and attrDps2 to attrDps.next.
    const std::array<std::pair<const char*, AttributeRow*>, 7> attributes{{{"attrDps", &attrDps},
                                                                          {"attrSpeed", &attrSpeed},
                                                                          {"attrCritDmg", &attrCritDmg},
                                                                          {"attrCritChance", &attrCritChance},
                                                                          {"attrRange", &attrRange},
                                                                          {"attrSkill", &attrSkill},
                                                                          {"attrGold", &attrGold}}};
    for (const auto& [name, row] : attributes) {
        reader.readComponent((std::string(name) + "1").c_str(), row->current);
        reader.readComponent((std::string(name) + "2").c_str(), row->next);
    }

    reader.read("petsContent", petsContent);
    reader.readComponent("petsTitle", petsTitle);
    if (const nlohmann::json* cells = reader.take("listPetCells")) {
        if (!cells->is_array()) reader.fail("listPetCells", "must be a list of object names");
        // The old list is dropped before the new names are added, so configuring twice does not
        // double the cards. The order of the names matters: it is the stacking order in updPets,
        // and also the index that matches a card with a pet.
        listPetCells.clear();
        for (const nlohmann::json& name : *cells) {
            if (!name.is_string()) reader.fail("listPetCells", "must be a list of object names");
            // The binding hands back a reference, so the list holds no null entries; updPets
            // relies on this and uses each cell without a check.
            listPetCells.push_back(&binding.object(name.get<std::string>()));
        }
    }
    reader.read("petFaqMin", petFaqMin);
    reader.read("petFaqMax", petFaqMax);

    reader.read("checkFurthest", checkFurthest);
    reader.read("checkClosest", checkClosest);
    reader.read("checkStrongest", checkStrongest);
    reader.read("checkWeakest", checkWeakest);
    reader.read("checkBosses", checkBosses);
    reader.read("checkSupport", checkSupport);
    reader.readComponent("rangeSlider", rangeSlider);
    reader.readComponent("rangeMinText", rangeMinText);
    reader.readComponent("rangeMaxText", rangeMaxText);
    reader.readComponent("rangeCurrText", rangeCurrText);
    reader.finish();
}

// Hidden tabs are drawn as well, because updEvolution and updPets also set the notification marks
// on the tab buttons, which are wanted whichever tab is open.
void TowerDetailsPanel::onEnable() {
    if (selectedTower == nullptr) return;
    updTimer = 0.0f;
    updGeneral();
    updEvolution();
    updPets();
    updTargeting();
}

void TowerDetailsPanel::onDisable() { applyPendingRange(); }

// Time is counted only while the evolution tab is shown, so a partly filled timer stands still on
// the other tabs. It restarts from zero rather than keeping the remainder, so refreshes come at
// least a second apart.
void TowerDetailsPanel::update() {
    if (!UIManager::isShown(panelEvolution)) return;
    updTimer += engine().time.deltaTime;
    if (updTimer < 1.0f) return;
    updTimer = 0.0f;
    updEvolveButton();
}

// Second half of a slider move: updRangeSlider only stores the position and raises the flag, and
// the recalculation waits until the panel closes or changes tower. However many moves were made,
// it runs once here.
void TowerDetailsPanel::applyPendingRange() {
    if (!updatedRange) return;
    // Lowered before the work and even when no tower is selected, so a change is applied at most
    // once and cannot carry over to the next tower.
    updatedRange = false;
    if (selectedTower == nullptr) return;
    selectedTower->updStats();
    if (TowerManager* towers = TowerManager::Instance) {
        towers->updateRangeCircle();
        towers->updatePassiveDisplays();
    }
    if (GameManager* gm = GameManager::Instance) {
        gm->calcBaseKillGold();
        gm->setGameSpeed();
    }
}

// Hides all four tabs and resets their buttons first, then shows the chosen one, so two tabs are
// never left open together whatever was shown before.
void TowerDetailsPanel::clickedMenuTab(int num) {
    const UIManager* ui = UIManager::Instance;
    const std::array<std::pair<engine::GameObject*, engine::Image*>, 4> tabs{
        {{panelGeneral, buttonGeneral}, {panelEvolution, buttonEvolution}, {panelPets, buttonPets}, {panelTargeting, buttonTargeting}}};
    for (const auto& [panel, button] : tabs) {
        engine::setShown(panel, false);
        if (button != nullptr && ui != nullptr) button->sprite = ui->buttonNight;
    }
    if (num < 1 || num > static_cast<int>(tabs.size())) return;
    // The range check above makes this index valid: tab 1 is entry 0, tab 4 is entry 3. It is also
    // why the default case of the switch below can only mean 4.
    const auto& [panel, button] = tabs[static_cast<std::size_t>(num - 1)];
    engine::setShown(panel, true);
    if (button != nullptr && ui != nullptr) button->sprite = ui->buttonBlue;
    // Tabs can be switched without a tower; only the drawing of their contents needs one.
    if (selectedTower == nullptr) return;
    switch (num) {
        case 1: updGeneral(); break;
        case 2: updEvolution(); break;
        case 3: updPets(); break;
        default: updTargeting(); break;
    }
}

void TowerDetailsPanel::clickedSkillBossOnlyCheckbox(int skillNum) {
    if (selectedTower == nullptr || skillNum < 1 || skillNum > 4) return;
    // Pointers to members let a number choose the field: skill 3 picks entry 2, skillBossOnly3.
    // The result is bound as a reference, so the flip below changes the tower itself and not a
    // copy.
    const std::array<bool Tower::*, 4> flags{&Tower::skillBossOnly1, &Tower::skillBossOnly2, &Tower::skillBossOnly3,
                                             &Tower::skillBossOnly4};
    bool& flag = selectedTower->*flags[static_cast<std::size_t>(skillNum - 1)];
    flag = !flag;
    engine::setShown(skillRows[static_cast<std::size_t>(skillNum - 1)].bossOnlyCheck, flag);
}

// ---- Targeting tab ----

void TowerDetailsPanel::updTargeting() {
    Tower* tower = selectedTower;
    if (tower == nullptr) return;
    // The four priority marks exclude each other because they test one number; the two marks after
    // them are independent flags and may be on together with any priority.
    engine::setShown(checkFurthest, tower->targetPriority == 0);
    engine::setShown(checkClosest, tower->targetPriority == 1);
    engine::setShown(checkStrongest, tower->targetPriority == 2);
    engine::setShown(checkWeakest, tower->targetPriority == 3);
    engine::setShown(checkBosses, tower->targetFocusBosses);
    engine::setShown(checkSupport, tower->targetSkillSupport);
    if (rangeSlider != nullptr) rangeSlider->setValue(tower->rangeAdj);
    // The second argument stands in for the slider position: 0 and 1 give the labels at the two
    // ends, and the tower's own rangeAdj gives the current one.
    if (rangeMinText != nullptr) rangeMinText->text = metres(tower->getRange(false, 0.0f));
    if (rangeMaxText != nullptr) rangeMaxText->text = metres(tower->getRange(false, 1.0f));
    if (rangeCurrText != nullptr) rangeCurrText->text = metres(tower->getRange(false, tower->rangeAdj));
}

void TowerDetailsPanel::clickedTargetingCheckBox(int num) {
    Tower* tower = selectedTower;
    if (tower == nullptr) return;
    // A priority is assigned, not toggled, so clicking the chosen one again keeps it and there is
    // no state without a priority. Numbers 4 and 5 flip their flag; any other number changes
    // nothing and just redraws.
    if (num >= 0 && num <= 3) {
        tower->targetPriority = num;
    } else if (num == 4) {
        tower->targetFocusBosses = !tower->targetFocusBosses;
    } else if (num == 5) {
        tower->targetSkillSupport = !tower->targetSkillSupport;
        // The level-up panel's next-level line reads the flag.
        if (TowerManager* towers = TowerManager::Instance; towers != nullptr && UIManager::isShown(towers->selectedTowerPanel))
            if (auto* panel = towers->selectedTowerPanel->getComponent<TowerUpgradePanel>()) panel->updatePanel();
    }
    updTargeting();
}

// The new position is written to the tower at once, so the label follows the drag, while the stats
// that depend on it wait for applyPendingRange. The flag is raised even if the slider ends where
// it began.
void TowerDetailsPanel::updRangeSlider() {
    if (selectedTower == nullptr || rangeSlider == nullptr) return;
    updatedRange = true;
    selectedTower->rangeAdj = rangeSlider->value();
    if (rangeCurrText != nullptr) rangeCurrText->text = metres(selectedTower->getRange(false, selectedTower->rangeAdj));
}

// ---- Pets tab ----

void TowerDetailsPanel::updPets() {
    Tower* tower = selectedTower;
    if (tower == nullptr) return;
    static constexpr std::array<const char*, 4> kTitles{"Pets <color=#800000>(Damage)</color>", "Pets <color=cyan>(Support)</color>",
                                                        "Pets <color=lime>(Debuff)</color>", "Pets <color=yellow>(Special)</color>"};
    const int type = tower->towerInfo.towerType;
    // Types 1 to 4 map to titles 0 to 3; for another type the title keeps its previous text.
    if (petsTitle != nullptr && type >= 1 && type <= 4) petsTitle->text = kTitles[static_cast<std::size_t>(type - 1)];
    // Each card takes its height (a locked one is shorter) before the next is placed below it.
    const std::vector<Pet*>* pets = TowerManager::Instance != nullptr ? &TowerManager::Instance->petsOfType(type) : nullptr;
    // Example with two cards of heights 200 and 120, guide folded: the cards stand at 60 and 260,
    // y ends at 380, the guide goes to 440, and the content height becomes 70 + 320 + 160 = 550.
    float y = kPetCellsTop, height = kPetContentStart;
    for (std::size_t i = 0; i < listPetCells.size(); ++i) {
        engine::GameObject* cell = listPetCells[i];
        // Cells and pets are matched by index. A cell beyond the end of the pet list is not
        // refreshed, yet it is still placed and still takes up its height.
        if (auto* card = cell->getComponent<PetCell>(); card != nullptr && pets != nullptr && i < pets->size()) {
            card->thisPet = (*pets)[i];
            card->updCell();
        }
        cell->rect.anchoredPosition.y = y;
        y += cell->rect.sizeDelta.y;
        height += cell->rect.sizeDelta.y;
    }
    engine::setShown(notifPets, tower->checkPetCanBeUpgraded());
    const bool folded = GameManager::Instance->petFaqIsMinimized;
    // Both forms of the guide get the same place, since only one of them is shown at a time.
    for (engine::GameObject* faq : {petFaqMin, petFaqMax})
        if (faq != nullptr) faq->rect.anchoredPosition.y = y + kPetFaqGap;
    engine::setShown(petFaqMin, folded);
    engine::setShown(petFaqMax, !folded);
    height += folded ? kPetFaqFoldedHeight : kPetFaqUnfoldedHeight;
    if (petsContent != nullptr) petsContent->rect.sizeDelta.y = height;
}

void TowerDetailsPanel::clickedFaqMinMaxButton() {
    // The folded state lives in GameManager, not in the panel, so it holds for every tower opened
    // afterwards. The full redraw is needed because the content height depends on it.
    GameManager::Instance->petFaqIsMinimized = !GameManager::Instance->petFaqIsMinimized;
    updPets();
}

void TowerDetailsPanel::clickedViewFaqButton() {
    UIManager* ui = UIManager::Instance;
    if (ui == nullptr) return;
    // The menu is left and the settings tab opened first; the scroll offset is written last, so
    // nothing these calls do to the content can override it. A heading at depth 800 gives an
    // offset of 5 - 800 = -795.
    ui->exitMainMenu();
    ui->clickedMainMenuButton(6);
    ui->clickedSubTabSettings(3);
    // The canvas is y-down: the pets heading's depth in the content, less 5, moves the content up.
    if (ui->rectFaqContent != nullptr && ui->rectFaqScrollToPets != nullptr)
        ui->rectFaqContent->rect.anchoredPosition.y = 5.0f - ui->rectFaqScrollToPets->rect.anchoredPosition.y;
}
