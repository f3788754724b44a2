// The main screen's shared operations that the game's rules post through: the toast stack, the
// platform-achievement hook, the button look and the upgrades tab's badge.
#include "_scripts/screen/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiGraphic.h"

void UIManager::doNotification(const std::string& desc, const std::string& icon, const std::string& bonusText) {
    // Contents move up a slot; whether a slot shows is its own state and does not move with them.
    for (std::size_t i = notifSlots.size() - 1; i > 0; --i) {
        NotifSlot& to = notifSlots[i];
        const NotifSlot& from = notifSlots[i - 1];
        to.desc = from.desc;
        to.icon = from.icon;
        to.bonusText = from.bonusText;
        to.hideAfterTime = from.hideAfterTime;
    }
    NotifSlot& newest = notifSlots.front();
    newest.desc = desc;
    newest.icon = icon;
    newest.bonusText = bonusText;
    newest.hideAfterTime = kNotifSeconds;
    for (NotifSlot& slot : notifSlots) {
        if (!slot.shown) {
            slot.shown = true;
            break;
        }
    }
}

void UIManager::notifyOnScreen(const std::string& desc, std::string UIManager::*icon, const std::string& bonusText) {
    if (UIManager* screen = Instance) screen->doNotification(desc, screen->*icon, bonusText);
}

void UIManager::doSteamAch(const std::string& /*achievement*/) {}

void UIManager::enableButton(engine::Button* button, engine::UiGraphic* icon, engine::UiGraphic* text1,
                             engine::UiGraphic* text2) {
    if (button != nullptr) button->interactable = true;
    for (engine::UiGraphic* graphic : {icon, text1, text2})
        if (graphic != nullptr) graphic->color = white;
}

void UIManager::updUpgPanelNotif() {
    if (upgPanelNotif == nullptr) return;
    auto shown = [](const engine::GameObject* badge) { return badge != nullptr && badge->activeSelf(); };
    upgPanelNotif->setActive(shown(artPanelNotif) || shown(prestigePanelNotif));
}
