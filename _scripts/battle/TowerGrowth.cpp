// What a tower grows by besides levels and kill experience, and what its badges read: cards and
// their milestones, the energy price of the next evolution, and whether its pet can take a level.
#include <cmath>
#include <cstdint>
#include <string>

#include "_scripts/battle/Pet.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/LeaderboardTitles.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Log.h"

namespace {
constexpr GameManager::DesktopAchievement kUniqueTowersAchievements[] = {
    {9, "towers1", &GameManager::steamAchTowers1},
    {24, "towers2", &GameManager::steamAchTowers2},
    {39, "towers3", &GameManager::steamAchTowers3},
};
constexpr int kCollectorMilestones = 1500;

// The cards (less the first) at which milestone level m + 1 is passed: 1.25 m^2 (m + 1), in single
// precision as the rule is written. Near m = 1,200 it passes the int range and stays at its top.
int milestoneRequirement(int m) {
    const float mf = static_cast<float>(m);
    return NumberRules::truncToInt(mf * 0.5f * ((mf * mf + mf) * 0.5f * 5.0f));
}
}  // namespace

void Tower::giveCards(int cardsAmt) {
    if (cardsAmt <= 0) {
        engine::Log::error("tower " + towerInfo.towerId + " was given " + std::to_string(cardsAmt) + " cards; nothing changes");
        return;
    }
    GameManager& gm = *GameManager::Instance;
    if (cards == 0) {
        gm.achUniqueTowersValue = NumberRules::addSaturated(gm.achUniqueTowersValue, 1);
        if (gm.achUniqueTowersValue == gm.getAchNeededValues("uniqueTowers")) gm.announceAchievement("uniqueTowers");
        gm.sendDesktopAchievements(kUniqueTowersAchievements, gm.achUniqueTowersValue);
    }
    cards = NumberRules::addSaturated(cards, cardsAmt);
    gm.addValToMission("towerCards", cardsAmt);
    while (int64_t{cards} - 1 >= cardsMilestoneNextReq) {
        cardsMilestoneLevel = NumberRules::addSaturated(cardsMilestoneLevel, 1);
        cardsMilestoneLastAmt = cardsMilestoneNextReq;
        cardsMilestoneNextReq = milestoneRequirement(cardsMilestoneLevel);
        gm.achCardPacksValue = NumberRules::addSaturated(gm.achCardPacksValue, 1);
        if (gm.achCardPacksValue == gm.getAchNeededValues("cardPacks")) gm.announceAchievement("cardPacks");
        if (gm.achCardPacksValue >= kCollectorMilestones && !gm.lbTitleCardPacks) {
            gm.lbTitleCardPacks = true;
            UIManager::notifyOnScreen(LeaderboardTitles::unlockedText(LeaderboardTitles::Kind::Challenge, "Collector"),
                                      &UIManager::cardsInDeckSprite, "+25%");
        }
    }
    // Every stat that reads the milestone level, critical damage and its share beyond certainty too.
    updStats();
}

int Tower::evolveCost() const {
    const int evolution = evolveLvl, rarity = towerInfo.rarity;
    float c = static_cast<float>(evolution) * static_cast<float>(rarity) * 75.0f;
    for (int threshold : {5, 10, 15, 20, 25, 30})
        if (evolution >= threshold) c *= 1.5f;
    if (rarity >= 7) c *= 3.0f;  // 1.5 x 2: the same float as the two steps
    else if (rarity >= 5) c *= 1.5f;
    return NumberRules::truncToInt(c);
}

double Tower::evolveExpFactor(int newLevel) {
    if (newLevel <= 2) return 8.0;
    if (newLevel == 3) return 5.0;
    if (newLevel == 4) return 4.0;
    if (newLevel == 5) return 3.0;
    return newLevel <= 10 ? 2.0 : 1.5;
}

bool Tower::canEvolve() const {
    // A stored evolution below 1 costs nothing, and a need of 0, below 0 or not finite is always
    // met: neither may make an evolution free.
    if (evolveLvl < 1 || !std::isfinite(evolveNextExp) || evolveNextExp <= 0.0) return false;
    return evolveCurrExp >= evolveNextExp && GameManager::Instance->resEnergy >= evolveCost();
}

bool Tower::checkPetCanBeUpgraded() const {
    const int n = petActiveNum;
    if (n <= 0) return false;
    GameManager& gm = *GameManager::Instance;
    const int* level = Pet::recordLevel(gm, towerInfo.towerType, n);
    const int* kills = Pet::recordKills(gm, towerInfo.towerType, n);
    return Pet::canTrain(n, level != nullptr ? *level : 0, kills != nullptr ? *kills : 0, gm.resEnergy);
}
