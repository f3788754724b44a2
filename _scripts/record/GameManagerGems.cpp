#include <array>
#include <string>

#include "_scripts/record/GameManager.h"
#include "_scripts/online/LeaderboardFlair.h"
#include "_scripts/record/LeaderboardTitles.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Log.h"

// Each threshold is the least total that reaches its level ("at least 1,000", then "above 4,999", …).
void GameManager::addGemsSpent(int amt) {
    if (amt <= 0) {
        engine::Log::error("gems spent must be more than 0, got " + std::to_string(amt) + ": nothing counted");
        return;
    }
    statGemsSpent = NumberRules::addSaturated(statGemsSpent, amt);
    // One purchase can climb several steps, each with its own bonus and toast.
    while (const auto* next = LeaderboardTitles::nextStep(LeaderboardFlair::ladder(LeaderboardFlair::Ladder::GemsSpent), lbTitleGoldDropLvl, statGemsSpent)) {
        ++lbTitleGoldDropLvl;
        lbTitleGoldDropBoost += next->step;
        calcBaseKillGold();
        UIManager::notifyOnScreen(LeaderboardTitles::ladderText("Gems Spent"), &UIManager::goldDropSprite,
                                  next->bonusText);
    }
}
