// The achievement ladders' requirements, badge and completion notice. The counting code compares
// its counter with the requirement itself and calls the notice on equality.
#include <algorithm>
#include <string>

#include "_scripts/record/AchievementLadders.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"

// Finds the ladder by id, then reads this record's own level through the ladder's member pointer,
// so the requirement moves on as soon as that level changes. An unknown id gives 0.
int GameManager::getAchNeededValues(std::string_view achId) const {
    const AchievementLadder* ladder = AchievementLadder::find(achId);
    return ladder ? ladder->requirementAt(this->*ladder->level) : 0;
}

void GameManager::checkAchievementsCompleted() {
    const auto ladders = AchievementLadder::all();
    const bool anyReady =
        std::any_of(ladders.begin(), ladders.end(), [&](const AchievementLadder& l) { return l.isReady(*this); });
    UIManager::setChallengeBadge(&UIManager::chalAchNotifIcon, anyReady);
}

void GameManager::announceAchievement(std::string_view achId) {
    const AchievementLadder* ladder = AchievementLadder::find(achId);
    // An unknown id leaves both the badge and the screen untouched.
    if (ladder == nullptr) return;
    checkAchievementsCompleted();
    const std::string article = achId == "enemyKills" ? "an" : "a";
    // The amount shown comes from the level held at this moment: level 0 shows "+3", level 4 shows
    // "+15". Raising the level before this call would change the figure.
    UIManager::notifyOnScreen("<b><color=cyan>Completed</color></b> " + article + " <b><color=yellow>" +
                                  std::string(ladder->noticeWord) + "</color></b> achievement!",
                              &UIManager::gemsSprite, "+" + std::to_string(this->*ladder->level * 3 + 3));
}
