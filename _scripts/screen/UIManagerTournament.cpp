// The tournament's HUD button and the opening of its screen.
#include "_scripts/online/TournamentRules.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
// Turns the tournament status into one look and one label for the HUD button, with countdowns
// taken from the game's current time. The badge appears just for joining and claiming, and then
// only while tournHudButtonShowNotif is set. Opening the screen clears that flag and repaints
// through the same method.
constexpr int kJoinWave = 100;
}  // namespace

void UIManager::updTournButton() {
    const GameManager* gm = GameManager::Instance;
    if (gm == nullptr) return;
    // Hidden first, so a status that does not show the badge cannot keep one from an earlier
    // paint.
    engine::setShown(tournHudButtonNotif, false);
    engine::UiGraphic* background = tournHudButton != nullptr ? tournHudButton->getComponent<engine::Image>() : nullptr;
    auto paint = [&](HudLook look, const std::string& label) {
        paintHudButton(background, tournHudButtonIcon, tournHudButtonText, look, label);
    };
    switch (gm->tournStatus) {
        case 0: paint(HudLook::Dimmed, "N/A"); break;
        case 2:
            if (gm->currHighestWave >= kJoinWave) {
                paint(HudLook::Ready, "Join!");
                engine::setShown(tournHudButtonNotif, tournHudButtonShowNotif);
            } else {
                // The label spells out kJoinWave and must change with it.
                paint(HudLook::Dimmed, "W.100");
            }
            break;
        case 3:
            paint(HudLook::Running, TournamentRules::hoursMinutesText(TournamentRules::secondsToMidnight(gm->currTime)));
            break;
        case 4:
            paint(HudLook::Ready, "Claim!");
            engine::setShown(tournHudButtonNotif, tournHudButtonShowNotif);
            break;
        default:
            paint(HudLook::Dimmed, TournamentRules::countdownText(TournamentRules::secondsToNextTournamentDay(gm->currTime)));
            break;
    }
}

void UIManager::openTournMenu() {
    // Cleared before the repaint, which reads it to decide on the badge.
    tournHudButtonShowNotif = false;
    updTournButton();
    engine::setShown(tournMenu, true);
}
