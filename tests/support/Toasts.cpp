#include "tests/support/Toasts.h"

#include "_scripts/battle/HideAfterTime.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

struct SlotFields {
    HideAfterTime* UIManager::*panel;
    engine::GameObject* UIManager::*rect;
    engine::Text* UIManager::*desc;
    engine::Image* UIManager::*icon;
    engine::Text* UIManager::*bonus;
};
constexpr std::array<SlotFields, 3> kSlots{{
    {&UIManager::notifPanel1, &UIManager::notifRect1, &UIManager::notifDesc1, &UIManager::notifIcon1,
     &UIManager::notifBonus1},
    {&UIManager::notifPanel2, &UIManager::notifRect2, &UIManager::notifDesc2, &UIManager::notifIcon2,
     &UIManager::notifBonus2},
    {&UIManager::notifPanel3, &UIManager::notifRect3, &UIManager::notifDesc3, &UIManager::notifIcon3,
     &UIManager::notifBonus3},
}};

}  // namespace

std::array<Toast, 3> toastsOf(const UIManager& ui) {
    std::array<Toast, 3> toasts;
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        const SlotFields& f = kSlots[i];
        Toast& t = toasts[i];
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
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        const SlotFields& f = kSlots[i];
        const std::string n = std::to_string(i + 1);
        engine::GameObject& panel = scene.createObject("notifPanel" + n);
        panel.hasRect = true;
        panel.setActive(false);
        ui.*f.panel = &panel.addComponent<HideAfterTime>();
        ui.*f.rect = &panel;
        ui.*f.desc = &scene.createObject("notifDesc" + n, &panel).addComponent<engine::Text>();
        ui.*f.icon = &scene.createObject("notifIcon" + n, &panel).addComponent<engine::Image>();
        ui.*f.bonus = &scene.createObject("notifBonus" + n, &panel).addComponent<engine::Text>();
    }
}
