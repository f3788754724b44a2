// Tower levels bought with gold: the price and DPS of each level, the batches of the multiplier,
// and the purchase with its side effects.
#include <cmath>
#include <limits>

#include "_scripts/battle/Pet.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerUpgradePanel.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/LeaderboardTitles.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/screen/UIManager.h"

namespace {
bool tutorialDone() { return DataManager::Instance != nullptr && DataManager::Instance->doneTut; }

constexpr int kMonsterTrainerLevel = 500;
}  // namespace

TowerUpgradePanel::LevelState TowerUpgradePanel::nextLevel(const LevelState& from, double baseDps) {
    double dps = (from.dps + baseDps) * static_cast<double>(scaleDps);
    if ((from.level + 1) % 50 == 0) dps *= 1.5;
    return {from.level + 1, std::nearbyint((from.cost + baseCost) * static_cast<double>(scaleCost)), std::nearbyint(dps)};
}

TowerUpgradePanel::LevelBatch TowerUpgradePanel::levelBatch(const LevelState& from, double baseDps, int levels,
                                                             double budget) {
    LevelBatch batch{0, 0.0, from};
    // A damaged or edited record: nothing is priced from a state the game never writes.
    if (from.level < 1 || !(from.cost >= 0.0) || !std::isfinite(from.cost)) return batch;
    // Prices grow at least 8 % a level, so any finite balance ends this within about 9,200 levels.
    const int room = std::numeric_limits<int>::max() - from.level;
    const int wanted = levels < room ? levels : room;
    while (batch.levels < wanted) {
        const double price = batch.end.cost;
        const double total = batch.totalCost + price;
        if (!std::isfinite(price) || !std::isfinite(total)) break;
        if (batch.levels >= 1 && !(total <= budget)) break;
        batch.totalCost = total;
        batch.end = nextLevel(batch.end, baseDps);
        ++batch.levels;
    }
    return batch;
}

int TowerUpgradePanel::nextMult(int mult, int highestTowerLvl) {
    auto stepTo = [&](int next) { return highestTowerLvl >= next ? next : maxMult; };
    switch (mult) {
        case 1: return 10;
        case 10: return stepTo(50);
        case 50: return stepTo(100);
        case 100: return stepTo(1000);
        case 1000: return stepTo(10000);
        case 10000: return maxMult;
        default: return 1;
    }
}

int TowerUpgradePanel::batchLevels(int mult, int level, bool lvlRounding) {
    if (!lvlRounding || mult <= 0) return mult;
    const int n = mult - level % mult;
    return n > 1 ? n : 1;
}

void TowerUpgradePanel::getLevelValues(int numLevels) {
    const GameManager* gm = GameManager::Instance;
    const double budget = numLevels == maxMult && gm != nullptr ? gm->resGold : std::numeric_limits<double>::infinity();
    const LevelState from{thisTower->level, thisTower->levelCost, thisTower->levelDps};
    const int levels = numLevels == maxMult ? std::numeric_limits<int>::max() : numLevels;
    const LevelBatch batch = levelBatch(from, thisTower->baseDps, levels, budget);
    newLevel = batch.end.level;
    newLevelCost = batch.end.cost;
    newDps = batch.end.dps;
    totalCost = batch.totalCost;
    valuesTower = thisTower;
    valuesFrom = from;
}

void TowerUpgradePanel::clickedLevelButton() {
    GameManager* gm = GameManager::Instance;
    TowerManager* towers = TowerManager::Instance;
    if (gm == nullptr || towers == nullptr || thisTower == nullptr) return;
    // The button's state is refreshed at most once a second, so the balance or the tower may have
    // moved on since it was drawn (a record taken over from the cloud, say): the promise is worked
    // out again from the tower as it stands, and anything else only redraws the panel.
    const int levels = newLevel - valuesFrom.level;
    const LevelState now{thisTower->level, thisTower->levelCost, thisTower->levelDps};
    const LevelBatch again = levelBatch(now, thisTower->baseDps, levels, std::numeric_limits<double>::infinity());
    const bool promiseHolds = valuesTower == thisTower && towers->selectedTower == thisTower && now == valuesFrom &&
                              levels >= 1 && again.levels == levels && again.totalCost == totalCost &&
                              again.end == LevelState{newLevel, newLevelCost, newDps};
    if (!promiseHolds || !(gm->resGold >= totalCost)) {
        updatePanel();
        return;
    }
    payLevels(levels);
}

void TowerUpgradePanel::payLevels(int levels) {
    GameManager& gm = *GameManager::Instance;
    TowerManager& towers = *TowerManager::Instance;
    // The batch passes the levels one by one: the requirement, read once, is met on the way when
    // it lies above the old count and within the batch.
    const int required = gm.getAchNeededValues("towerLevels");
    const int before = gm.achTowerLevelsValue;
    gm.achTowerLevelsValue = NumberRules::addSaturated(before, levels);
    if (required > before && required <= gm.achTowerLevelsValue) gm.announceAchievement("towerLevels");
    gm.checkAchievementsCompleted();
    gm.addValToMission("towerLevels", levels);

    thisTower->level = newLevel;
    thisTower->levelCost = newLevelCost;
    thisTower->levelDps = newDps;
    thisTower->updStats();
    // The levels pet's carrier sums the levels of the damage towers around it.
    if (thisTower->towerInfo.towerType == 1)
        if (Pet* levelsPet = towers.pet(1, 6); levelsPet != nullptr && levelsPet->assignedTower != nullptr &&
                                               levelsPet->assignedTower != thisTower)
            levelsPet->assignedTower->updStats();

    if (thisTower->level > gm.highestTowerLvl) {
        gm.highestTowerLvl = thisTower->level;
        if (!gm.lbTitleMonsterLevel && gm.highestTowerLvl >= kMonsterTrainerLevel) {
            gm.lbTitleMonsterLevel = true;
            gm.calcBaseKillGold();
            UIManager::notifyOnScreen(LeaderboardTitles::unlockedText(LeaderboardTitles::Kind::Challenge, "Monster Trainer"),
                                      &UIManager::goldDropSprite, "+25%");
        }
    }

    // Never below 0: the click checked the balance against this total.
    gm.resGold -= totalCost;
    if (UIManager* ui = UIManager::Instance) ui->updateResPanel();
    updatePanel();

    if (UIManager* ui = UIManager::Instance; ui != nullptr && ui->tutStep == "upgrade tower 2")
        ui->doTutorial("upgrade tower 3");
}

void TowerUpgradePanel::clickedMultButton() {
    if (!tutorialDone()) return;
    lvlMult = nextMult(lvlMult, GameManager::Instance != nullptr ? GameManager::Instance->highestTowerLvl : 0);
    updatePanel();
}
