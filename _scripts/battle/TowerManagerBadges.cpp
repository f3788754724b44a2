// The selected tower's passive badges: which show, their texts, and their rows under the tower.
#include <array>

#include "_scripts/battle/Pet.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerCharInfo.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/UtilityMethods.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

namespace {

// One row of the badge table. Pointers to members let the constant table name fields and getters
// without an object; updatePassiveDisplays applies them to the manager and to the selected tower.
struct PassiveBadge {
    engine::GameObject* TowerManager::*panel;
    engine::Text* TowerManager::*text;
    float (Tower::*value)();
    TowerManager::BadgeForm form;
};
using Form = TowerManager::BadgeForm;
// In display order. The pet's skill power shows before its skill cooldown.
constexpr std::array<PassiveBadge, 8> kBadges{{
    {&TowerManager::passivePanelDps, &TowerManager::passiveTextDps, &Tower::passiveGetDps, Form::Share},
    {&TowerManager::passivePanelAttSpeed, &TowerManager::passiveTextAttSpeed, &Tower::passiveGetAttSpeed, Form::Share},
    {&TowerManager::passivePanelCritDmg, &TowerManager::passiveTextCritDmg, &Tower::passiveGetCritDmg, Form::Share},
    {&TowerManager::passivePanelCritChance, &TowerManager::passiveTextCritChance, &Tower::passiveGetCritChance,
     Form::Points},
    {&TowerManager::petPassivePanelDps, &TowerManager::petPassiveTextDps, &Tower::petPassiveDps, Form::Share},
    {&TowerManager::petPassivePanelRange, &TowerManager::petPassiveTextRange, &Tower::petPassiveRange, Form::Share},
    {&TowerManager::petPassivePanelSkillPower, &TowerManager::petPassiveTextSkillPower, &Tower::petPassiveSkillPower,
     Form::Share},
    {&TowerManager::petPassivePanelSkillCd, &TowerManager::petPassiveTextSkillCd, &Tower::petPassiveSkillCd,
     Form::Reduction},
}};

// The pet-DPS badge shows the icon of the fourth damage pet.
constexpr int kPetDpsIconType = 1;
constexpr int kPetDpsIconSlot = 4;

}  // namespace

// Rows stand 20 apart and columns 31 or 62 from the centre line. Counts 5 to 8 extend the full
// grid of four or six with a last row, where a single leftover badge is centred: the fifth goes to
// (0, -50).
std::vector<engine::Vec2> TowerManager::passiveBadgeLayout(int shownCount) {
    const std::vector<engine::Vec2> four{{-31, -10}, {31, -10}, {-31, -30}, {31, -30}};
    const std::vector<engine::Vec2> six{{-62, -10}, {0, -10}, {62, -10}, {-62, -30}, {0, -30}, {62, -30}};
    // Takes the base rows by value, so the appended row goes into a copy.
    auto with = [](std::vector<engine::Vec2> rows, std::initializer_list<engine::Vec2> more) {
        rows.insert(rows.end(), more);
        return rows;
    };
    switch (shownCount) {
        case 1: return {{0, -15}};
        case 2: return {{0, -10}, {0, -30}};
        case 3: return {{-31, -10}, {31, -10}, {0, -30}};
        case 4: return four;
        case 5: return with(four, {{0, -50}});
        case 6: return with(four, {{-31, -50}, {31, -50}});
        case 7: return with(six, {{0, -50}});
        case 8: return with(six, {{-31, -50}, {31, -50}});
        default: return {};
    }
}

// The share is multiplied in single precision, as the value is kept, and then rounded: an exact
// half goes away from zero.
std::string TowerManager::passiveBadgeText(float value, BadgeForm form) {
    // A share of 0.125 becomes 12.5 and shows as "+13%". Share leaves the switch for the return at
    // the end, which also gives a value outside the enum a text.
    switch (form) {
        case BadgeForm::Points: return "+" + platform::Culture::format(value, "0") + "%";
        // The value comes in positive, and the minus sign is added here: 0.12 shows as "-12%".
        case BadgeForm::Reduction: return "-" + platform::Culture::format(value * 100.0f, "0") + "%";
        case BadgeForm::Share: break;
    }
    return "+" + platform::Culture::format(value * 100.0f, "0") + "%";
}

// Shows the badges whose bonus is above zero, packs them without gaps in table order and places
// them under the selected tower. It reads selectedTower, so it has to run after the selection has
// changed.
void TowerManager::updatePassiveDisplays() {
    if (selectedTower == nullptr) {
        for (const PassiveBadge& badge : kBadges)
            if (engine::GameObject* panel = this->*badge.panel) panel->setActive(false);
        return;
    }
    std::vector<engine::GameObject*> shown;
    for (const PassiveBadge& badge : kBadges) {
        // Read once, so that the visibility and the text rest on the same number.
        const float value = (selectedTower->*badge.value)();
        engine::GameObject* panel = this->*badge.panel;
        if (panel != nullptr) panel->setActive(value > 0.0f);
        // A hidden badge keeps its old text, which is written again before it next shows.
        if (value <= 0.0f) continue;
        if (engine::Text* text = this->*badge.text) text->text = passiveBadgeText(value, badge.form);
        // Panels that the scene lacks are not counted, so they leave no hole. With DPS, critical
        // chance and pet range above zero, three panels show: DPS at the left, critical chance at
        // the right and pet range centred below.
        if (panel != nullptr) shown.push_back(panel);
    }
    // The icon is set even while its badge is hidden; a missing pet or pet info leaves the sprite
    // as it was.
    if (petPassiveIconDps != nullptr)
        if (const Pet* iconPet = pet(kPetDpsIconType, kPetDpsIconSlot); iconPet != nullptr && iconPet->petInfo != nullptr)
            petPassiveIconDps->sprite = iconPet->petInfo->towerIcon;
    // The parent carries the tower's screen point, so the badges below need just their fixed
    // offsets from it.
    if (passiveParent != nullptr)
        UtilityMethods::MoveUiElementToWorldPosition(*passiveParent, selectedTower->gameObject().worldPosition());
    // The canvas runs y-down: a row below the parent's point has a positive y there.
    const std::vector<engine::Vec2> rows = passiveBadgeLayout(static_cast<int>(shown.size()));
    // The second bound matters because the layout is empty for a count outside 1 to 8.
    for (std::size_t i = 0; i < shown.size() && i < rows.size(); ++i) shown[i]->rect.anchoredPosition = {rows[i].x, -rows[i].y};
}
