/*
 * Draws one daily-mission slot from the game record and pays its reward on a claim. misNum selects
 * a MissionSlot, whose member pointers say which GameManager fields hold the slot's mission,
 * progress, requirement and claimed flag, so the same code serves each slot. updCell only reads
 * those fields; clickedClaimButton checks readiness again, adds the gems, sets the flag and has
 * the whole panel redraw, which calls back into updCell.
 */
#include "_scripts/menus/DailyMissionsCell.h"

#include <string>

#include "_scripts/menus/AchievementCell.h"
#include "_scripts/menus/DailyMissionsPanel.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/MissionKinds.h"
#include "_scripts/record/MissionSlot.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/screen/DurationText.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

void DailyMissionsCell::awake() { defineMethod("clickedClaimButton", &DailyMissionsCell::clickedClaimButton); }

void DailyMissionsCell::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "DailyMissionsCell");
    reader.read("misNum", misNum);
    reader.readComponent("iconImage", iconImage);
    reader.readComponent("progText", progText);
    reader.readComponent("progSlider", progSlider);
    reader.readComponent("claimButton", claimButton);
    reader.readComponent("claimButtonIcon", claimButtonIcon);
    reader.readComponent("claimButtonText", claimButtonText);
    reader.read("coverButton", coverButton);
    reader.finish();
}

void DailyMissionsCell::updCell() {
    const GameManager* gm = GameManager::Instance;
    const UIManager* ui = UIManager::Instance;
    if (gm == nullptr || ui == nullptr) return;
    // Without a slot for misNum the cell draws as unclaimed, with zero progress and an empty
    // mission id.
    const MissionSlot* slot = MissionSlot::of(misNum);
    const std::string id = slot ? gm->*slot->title : std::string();
    const int v = slot ? gm->*slot->value : 0;
    const int r = slot ? gm->*slot->reqValue : 0;
    const bool claimed = slot && gm->*slot->claimed;

    const MissionKind* kind = MissionKind::find(id);
    if (iconImage != nullptr && kind != nullptr) iconImage->sprite = ui->*kind->icon;
    const std::string label(kind ? kind->label : std::string_view{});
    // timePlayed is counted in seconds and shown as hours and minutes, so 18720 reads 5h 12m;
    // other missions show formatted numbers.
    if (progText != nullptr)
        progText->text = id == "timePlayed"
                             ? label + DurationText::hoursMinutes(v) + " / " + DurationText::hoursMinutes(r)
                             : label + platform::Culture::format(v, "n0") + " / " + platform::Culture::format(r, "n0");
    if (progSlider != nullptr) progSlider->setValue(AchievementCell::progressFill(v, r, false));

    useReward = gm->getMissionReward(misNum);
    if (claimButtonText != nullptr) claimButtonText->text = "+" + std::to_string(useReward);
    if (claimButton != nullptr) {
        claimButton->interactable = gm->isMissionReady(misNum);
        claimButton->gameObject().setActive(!claimed);
    }
    if (coverButton != nullptr) coverButton->setActive(claimed);
}

void DailyMissionsCell::clickedClaimButton() {
    GameManager& gm = *GameManager::Instance;
    DailyMissionsPanel* panel = DailyMissionsPanel::onScreen();
    if (!gm.isMissionReady(misNum)) {
        if (panel != nullptr) panel->updAllCells();
        return;
    }
    // Read afresh, since useReward dates from the last redraw.
    const int reward = gm.getMissionReward(misNum);
    gm.resGems = NumberRules::addSaturated(gm.resGems, reward);
    if (UIManager::Instance != nullptr) UIManager::Instance->updateResPanel();
    // Set before the check and the redraw below, so both work on a slot that is already claimed
    // and the redraw swaps the button for the cover.
    gm.*MissionSlot::of(misNum)->claimed = true;
    gm.checkMissionsCompleted();
    if (panel != nullptr) panel->updAllCells();
    gm.achDailyMissionsValue = NumberRules::addSaturated(gm.achDailyMissionsValue, 1);
    // Equality announces the achievement on the claim that brings the count exactly to the
    // requirement; higher counts after it do not announce it again.
    if (gm.achDailyMissionsValue == gm.getAchNeededValues("dailyMissions")) gm.announceAchievement("dailyMissions");
}
