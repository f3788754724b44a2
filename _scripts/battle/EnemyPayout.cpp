// The kill payout, 0.9 s after a death, and the end of the wave 1.0 s after the last wave enemy
// died. These two delayed steps are the only road from a kill to the next wave.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/CommanderCells.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/LeaderboardTitles.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/screen/SoundManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"

namespace {

// The perfect-tank title wants gold lust, the ten-fold roll, a gold aura and the gold spell at once.
constexpr int kPerfectTankProcs = 4;

// The wave's haulers count as beaten when the last of them has been paid: until then a later
// hauler payout still pays as a first-time one.
bool isLastHaulerPaid() {
    // Null slots are skipped, so a wave with fewer than three haulers works too. With two haulers,
    // the first payout finds the second still alive or unpaid and returns false, and the second
    // payout returns true.
    const EnemyManager& enemies = *EnemyManager::Instance;
    for (const Enemy* hauler : {enemies.resHauler, enemies.resHauler2, enemies.resHauler3})
        if (hauler != nullptr && (hauler->currHp > 0.0 || hauler->awaitsPayout)) return false;
    return true;
}

}  // namespace

// Collects the whole reward in a local KillReward, then books it on the GameManager, shows it, and
// resets the enemy last. The order of the multipliers and of the energy steps in between decides
// the amounts.
void Enemy::killedEnemy() {
    // The new battle has parked the enemy unpaid, and may have drawn it again since.
    if (EnemyManager::battleEndedSince(deathGeneration)) return;
    // Must be cleared before the switch: isLastHaulerPaid would otherwise count this very hauler
    // as still unpaid, and the wave would never be marked as beaten.
    awaitsPayout = false;
    GameManager& gm = *GameManager::Instance;
    SoundManager::play(enemyType == kNormal || enemyType == kSwarm ? "coin" : "chest");
    const int w = gm.onWaveNum;
    // Read once, before the switch can raise highestBossWave. With a record of 20, a boss in wave
    // 30 pays in full and sets the record to 30; the next boss there fails 30 > 30 and pays as a
    // normal enemy.
    const bool firstTimeBoss = w > gm.highestBossWave;
    KillReward reward;
    // These four are references into the reward, so each later change to them also reaches
    // showKillReward.
    double& gold = reward.gold;
    int64_t& energy = reward.energy;
    int64_t& gems = reward.gems;
    int64_t& techPts = reward.techPts;
    reward.swarmOrTank = enemyType == kSwarm || enemyType == kTank;

    switch (enemyType) {
        case kMiniBoss:
        case kStageBoss:
            if (!firstTimeBoss) {
                gold = gm.calcKillGold(kNormal, false);
                break;
            }
            gold = gm.calcKillGold(enemyType, false);
            // The widening to int64_t comes before the sum, so a large bonus cannot overflow an
            // int here.
            energy = (enemyType == kMiniBoss ? 3 : 5) + int64_t{gm.getBossEnergyGlobalBonus()};
            gm.highestBossWave = w;
            reward.bossText = true;
            break;
        case kResHauler:
            if (!firstTimeBoss) {
                gold = gm.calcKillGold(kNormal, false);
                break;
            }
            gold = gm.calcKillGold(kResHauler, false);
            energy = 1 + int64_t{gm.getResHaulerEnergyGlobalBonus()};
            // Raised only with the last hauler, because firstTimeBoss of the other haulers is
            // still to be worked out against the old record.
            if (isLastHaulerPaid()) gm.highestBossWave = w;
            reward.bossText = true;
            break;
        case kSwarm: gold = gm.calcKillGold(kSwarm, false); break;
        case kTank:
            gold = gm.calcKillGold(kTank, false);
            energy = 50 + int64_t{gm.getTankEnergyGlobalBonus()};
            gems = 10 + int64_t{gm.getTankGemsGlobalBonus()};
            // Sets up the next tank at full health; the button is updated afterwards so that it is
            // refreshed with the new values in place.
            gm.tankEnemyMaxHp = gm.tankEnemyCurrHp = gm.calcTankEnemyMaxHp();
            UIManager::Instance->updTankEnemyButton();
            reward.bossText = true;
            break;
        case kNecromancer:
            techPts = 1 + int64_t{gm.getTechPtsGlobalBonus()};
            gm.techEnemyMaxHp = gm.techEnemyCurrHp = gm.calcTechEnemyMaxHp();
            break;
        default: gold = gm.calcKillGold(kNormal, false); break;
    }

    // Doubles only the energy of the kill itself. What bonusEnergy and blocksSpellEnergy add comes
    // later and stays single: a tank with no global bonus gives 50 * 2 = 100, and one aura energy
    // makes it 101.
    if (gm.isEventActive(2)) energy *= 2;

    int tankProcs = 0;
    if (goldLustAmt > 0.0f) {
        // A lust of 0.5 turns 100 gold into 150.
        gold *= static_cast<double>(1.0f + goldLustAmt);
        ++tankProcs;
        reward.goldLust = true;
    }
    gold = rollGold(gold, tankProcs, reward);
    const float aura = goldAura();
    // Rounded once, after lust, rolls and aura have all been multiplied in, so the fractions of
    // the earlier steps are kept until here.
    gold = std::nearbyint(gold * static_cast<double>(aura));

    if (enemyType == kTank) {
        if (aura > 1.0f) ++tankProcs;
        if (gm.spellGoldDropActiveTime > 0.0f) ++tankProcs;
        checkPerfectTank(tankProcs);
    }

    // The aura roll is drawn even on a beaten wave, where the next step throws its result away.
    energy += bonusEnergy();
    // A beaten wave pays no energy, except the tank's and the blocks spell's below.
    if (gm.currHighestWave >= w && enemyType != kTank) energy = 0;
    // Added after the zeroing, which is why the spell still pays on a beaten wave.
    energy += blocksSpellEnergy();

    gm.leadEnergyEarned = NumberRules::addSaturated(gm.leadEnergyEarned, energy);
    gm.resGold += gold;
    gm.addEnergy(energy);
    gm.resGems = NumberRules::addSaturated(gm.resGems, gems);
    gm.resTechPts = NumberRules::addSaturated(gm.resTechPts, techPts);
    gm.statCurrRunEnergy = NumberRules::addSaturated(gm.statCurrRunEnergy, energy);
    gm.statCurrRunGold += gold;
    gm.statCurrRunEnemiesKilled = NumberRules::addSaturated(gm.statCurrRunEnemiesKilled, 1);
    // Compares the final gold of this one kill, with all multipliers included.
    gm.statCurrRunHighestGoldDrop = std::max(gm.statCurrRunHighestGoldDrop, gold);
    UIManager::Instance->updateResPanel();
    showKillReward(reward);

    // Saves after the booking above; an earlier save would miss this tank's gold, energy and gems.
    if (enemyType == kTank) DataManager::Instance->saveData(false);
    // The steps above still read enemyType, goldLustAmt and energySourceAmt, so the reset has to
    // follow them.
    initEnemy();
}

// Applies the gold rolls and reports them through the reward and tankProcs, which are both changed
// in place.
double Enemy::rollGold(double gold, int& tankProcs, KillReward& reward) {
    // A safe tank gets a fixed triple and returns before any roll. It can therefore never add the
    // ten-fold proc and stays at three procs at most, below the perfect-tank title.
    if (enemyType == kTank && UIManager::Instance->tankSpawnSafe) {
        reward.safe = true;
        return gold * 3.0;
    }
    // Both rolls are always drawn, the double one first.
    reward.is2x = engine().random.range(0, 100) < getGold2xChanceGlobalBonus();
    if (reward.is2x) gold *= 2.0;
    reward.is10x = engine().random.range(0, 100) < getGold10xChanceGlobalBonus();
    if (reward.is10x) {
        // Both rolls together give 12 times the gold, not 20: 100 becomes 200, then 200 * 6 =
        // 1200. The ten-fold roll alone gives 1000.
        gold *= reward.is2x ? 6.0 : 10.0;
        if (enemyType == kTank) ++tankProcs;
    }
    return gold;
}

void Enemy::checkPerfectTank(int procs) {
    GameManager& gm = *GameManager::Instance;
    // The best count is kept even when it earns no title, so a tank with three procs still raises
    // the statistic to 3.
    gm.statPerfectTankProcs = std::max(gm.statPerfectTankProcs, procs);
    if (procs < kPerfectTankProcs || gm.lbTitlePerfectTank) return;
    // Set before the base gold is recalculated, so that the recalculation runs with the title
    // already held. The flag also keeps the notification from coming twice.
    gm.lbTitlePerfectTank = true;
    gm.calcBaseKillGold();
    UIManager& ui = *UIManager::Instance;
    ui.doNotification(LeaderboardTitles::unlockedText(LeaderboardTitles::Kind::Challenge, "Perfect Tank"),
                      ui.goldDropSprite, "+25%");
}

int Enemy::bonusEnergy() {
    int energy = std::max(0, energySourceAmt);
    // Without an aura the chance is 0 and no random number is drawn.
    const float chance = auraSum(SkillPath::EnergyAura, 0.0f);
    if (chance > 0.0f && chance > static_cast<float>(engine().random.range(0, 100))) ++energy;
    return energy;
}

int Enemy::blocksSpellEnergy() {
    const GameManager& gm = *GameManager::Instance;
    if (gm.spellBlocksChanceActiveTime <= 0.0f) return 0;
    const float chance = gm.getSpellBoost(gm.spellBlocksChanceLvl, 5.0f);
    // Strictly greater: a chance of 40 wins on a roll of 39 and loses on 40. The negated form also
    // turns a NaN chance into no energy.
    if (!(chance > static_cast<float>(engine().random.range(0, 100)))) return 0;
    // A chance of 150 or more beats any roll, so it gives 2 energy each time; below that a won
    // roll gives 1.
    return chance >= 150.0f ? 2 : 1;
}

void Enemy::getNewWave() {
    // The new battle released its own wave.
    if (EnemyManager::battleEndedSince(deathGeneration)) return;
    GameManager::Instance->completedWave(false);
}

int Enemy::getGold2xChanceGlobalBonus() {
    const GameManager& gm = *GameManager::Instance;
    // The result is in percent points: 4 artifact and 5 prestige levels give 12 + 10 = 22. The LL
    // factors make the products 64-bit before addSaturated returns to int.
    return NumberRules::addSaturated(0, 3LL * gm.artGoldDrop2x + 2LL * gm.prestigeGoldDrop2x);
}

int Enemy::getGold10xChanceGlobalBonus() {
    const GameManager& gm = *GameManager::Instance;
    // Gem levels count double and the others once: 3 artifact, 2 tech and 4 gem levels give 3 + 2
    // + 8 = 13, plus the commander cell.
    return NumberRules::addSaturated(gm.artGoldDrop10x, int64_t{gm.techGoldDrop10x} + 2LL * gm.gemGoldDrop10x +
                                                            CommanderCells::special(&Commander::row6_col1));
}
