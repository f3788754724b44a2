/*
 * Reads and builds toast slots through UIManager::kToastSlots, a table of pointers to members that
 * says which UIManager fields make up each slot. Sharing the table keeps the two functions on the
 * same fields, in the same slot order.
 */
#include "tests/support/Toasts.h"

#include "_scripts/battle/HideAfterTime.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

std::array<Toast, 3> toastsOf(const UIManager& ui) {
    std::array<Toast, 3> toasts;
    for (std::size_t i = 0; i < UIManager::kToastSlots.size(); ++i) {
        const UIManager::ToastSlotFields& f = UIManager::kToastSlots[i];
        // The result holds three toasts, so the table must not have more slots than that.
        Toast& t = toasts[i];
        // Each field is tested alone, so a partly bound slot still gives what it has and keeps
        // defaults for the rest.
        if (const HideAfterTime* panel = ui.*f.panel) {
            t.hideAfterTime = panel->hideAfterTime;
            t.shown = panel->gameObject().activeSelf();
        }
        if (const engine::Text* desc = ui.*f.desc) t.desc = desc->text;
        if (const engine::Image* icon = ui.*f.icon) t.icon = icon->sprite;
        if (const engine::Text* bonus = ui.*f.bonus) t.bonusText = bonus->text;
    }
    return toasts;
}

void addToastSlots(engine::Scene& scene, UIManager& ui) {
    for (std::size_t i = 0; i < UIManager::kToastSlots.size(); ++i) {
        const UIManager::ToastSlotFields& f = UIManager::kToastSlots[i];
        const std::string n = std::to_string(i + 1);
        engine::GameObject& panel = scene.createObject("notifPanel" + n);
        panel.hasRect = true;
        // Hidden through its own flag, the one toastsOf reports as shown.
        panel.setActive(false);
        ui.*f.panel = &panel.addComponent<HideAfterTime>();
        ui.*f.rect = &panel;
        // Made as children of the panel, so the description, icon and bonus appear and vanish with
        // it.
        ui.*f.desc = &scene.createObject("notifDesc" + n, &panel).addComponent<engine::Text>();
        ui.*f.icon = &scene.createObject("notifIcon" + n, &panel).addComponent<engine::Image>();
        ui.*f.bonus = &scene.createObject("notifBonus" + n, &panel).addComponent<engine::Text>();
    }
}
