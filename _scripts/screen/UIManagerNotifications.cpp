// The main screen's shared operations that the game's rules post through: the toast stack, the
// platform-achievement hook, the button looks and the upgrades tab's badge.
#include <array>

#include "_scripts/battle/HideAfterTime.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/screen/SoundManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGraphic.h"

namespace {

// Heights of the stack's bottom above the bottom of its parent (y-up units of the parent rect):
// over the selection's panel, over the offline notice, or at rest; and the rows above that.
constexpr float kOverSelection = 87.0f;
constexpr float kOverOfflineNotice = 42.0f;
constexpr float kFirstRow = 156.0f;
constexpr float kRowStep = 42.0f;

// The parts of a toast that move from slot to slot (its visibility stays with the slot).
struct ToastContents {
    std::string desc, icon, bonus;
    float hideAfterTime = 0.0f;
};

ToastContents contentsOf(const UIManager& ui, const UIManager::ToastSlotFields& slot) {
    ToastContents c;
    if (const engine::Text* desc = ui.*slot.desc) c.desc = desc->text;
    if (const engine::Image* icon = ui.*slot.icon) c.icon = icon->sprite;
    if (const engine::Text* bonus = ui.*slot.bonus) c.bonus = bonus->text;
    if (const HideAfterTime* panel = ui.*slot.panel) c.hideAfterTime = panel->hideAfterTime;
    return c;
}

void write(UIManager& ui, const UIManager::ToastSlotFields& slot, const ToastContents& c) {
    if (engine::Text* desc = ui.*slot.desc) desc->text = c.desc;
    if (engine::Image* icon = ui.*slot.icon) icon->sprite = c.icon;
    if (engine::Text* bonus = ui.*slot.bonus) bonus->text = c.bonus;
    if (HideAfterTime* panel = ui.*slot.panel) panel->hideAfterTime = c.hideAfterTime;
}

}  // namespace

// Slot 1 is the newest and the lowest.
const std::array<UIManager::ToastSlotFields, 3> UIManager::kToastSlots{{
    {&UIManager::notifPanel1, &UIManager::notifRect1, &UIManager::notifDesc1, &UIManager::notifIcon1,
     &UIManager::notifBonus1},
    {&UIManager::notifPanel2, &UIManager::notifRect2, &UIManager::notifDesc2, &UIManager::notifIcon2,
     &UIManager::notifBonus2},
    {&UIManager::notifPanel3, &UIManager::notifRect3, &UIManager::notifDesc3, &UIManager::notifIcon3,
     &UIManager::notifBonus3},
}};

void UIManager::doNotification(const std::string& desc, const std::string& icon, const std::string& bonusText) {
    SoundManager::play("notification");
    for (std::size_t i = kToastSlots.size() - 1; i > 0; --i)
        write(*this, kToastSlots[i], contentsOf(*this, kToastSlots[i - 1]));
    write(*this, kToastSlots[0], {desc, icon, bonusText, kNotifSeconds});
    updNotifPanelPos();
    for (const ToastSlotFields& slot : kToastSlots) {
        HideAfterTime* panel = this->*slot.panel;
        if (panel == nullptr || panel->gameObject().activeSelf()) continue;
        panel->gameObject().setActive(true);
        break;
    }
}

void UIManager::notifyOnScreen(const std::string& desc, std::string UIManager::*icon, const std::string& bonusText) {
    if (UIManager* screen = Instance) screen->doNotification(desc, screen->*icon, bonusText);
}

void UIManager::updNotifPanelPos() {
    const TowerManager* towers = TowerManager::Instance;
    const bool selectionShown =
        towers != nullptr && (isShown(towers->selectedTowerPanel) || isShown(towers->selectedCommanderPanel));
    const float b = selectionShown ? kOverSelection : isShown(notifDisconnected) ? kOverOfflineNotice : 0.0f;
    for (std::size_t i = 0; i < kToastSlots.size(); ++i) {
        engine::GameObject* rect = this->*kToastSlots[i].rect;
        // The canvas is y-down: a row that high above the parent's bottom edge.
        if (rect != nullptr) rect->rect.anchoredPosition.y = -(b + kFirstRow + kRowStep * static_cast<float>(i));
    }
}

void UIManager::doSteamAch(const std::string& /*achievement*/) {}

void UIManager::enableButton(engine::Button* button, engine::UiGraphic* icon, engine::UiGraphic* text1,
                             engine::UiGraphic* text2) {
    if (button != nullptr) button->interactable = true;
    for (engine::UiGraphic* graphic : {icon, text1, text2}) engine::setColor(graphic, white);
}

void UIManager::disableButton(engine::Button* button, engine::UiGraphic* icon, engine::UiGraphic* text1,
                              engine::UiGraphic* text2) {
    if (button != nullptr) button->interactable = false;
    for (engine::UiGraphic* graphic : {icon, text1, text2}) engine::setColor(graphic, colorWhite125a);
}

void UIManager::updUpgPanelNotif() {
    if (upgPanelNotif == nullptr) return;
    upgPanelNotif->setActive(isShown(artPanelNotif) || isShown(prestigePanelNotif));
}
