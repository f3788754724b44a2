// The kill bookkeeping of a dying enemy: the killing tower's count and credit, kill experience,
// the counters and titles of the record, and the two delayed steps that pay the kill and end the
// wave.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/Pet.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/CommanderCells.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/online/LeaderboardFlair.h"
#include "_scripts/record/LeaderboardTitles.h"
#include "_scripts/screen/SoundManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/world/Animator.h"

namespace {

// The payout waits for the death animation; the wave ends just after the last payout.
constexpr float kPayoutDelay = 0.9f;
// Has to stay above kPayoutDelay. The wave's last enemy dies at t and is paid at t + 0.9, the
// enemies of the wave that fell before it earlier still, so at t + 1.0 none of their payouts is
// outstanding.
constexpr float kNewWaveDelay = 1.0f;

// What unlock recomputes once a title's flag is set, so that a figure derived from the flag does
// not stay stale until something else refreshes it.
enum class Recalc { None, KillGold, KillExp, TowerStats };

using TitleKind = LeaderboardTitles::Kind;

// A title as plain data. Flag and icon are pointers to members, so these constants can be built
// before GameManager and UIManager exist; unlock resolves them against the live instances. The
// kill count that earns a title is not in the row but at its unlockWhen call.
struct KillTitle {
    bool GameManager::*flag;
    TitleKind kind;
    const char* titleName;
    std::string UIManager::*icon;
    // Text for the notification only: changing it changes no calculation.
    const char* bonus;
    Recalc recalc;
};

const KillTitle kPredator{&GameManager::lbTitlePredator, TitleKind::SecretBold, "Predator", &UIManager::killExpSprite,
                          "+10%", Recalc::KillExp};
const KillTitle kTheStinger{&GameManager::lbTitleTheStinger, TitleKind::SecretBold, "The Stinger",
                            &UIManager::dpsSprite, "+25%", Recalc::TowerStats};
const KillTitle kArachnid{&GameManager::lbTitleArachnid, TitleKind::SecretBold, "Arachnid",
                          &UIManager::critChanceSprite, "+5%", Recalc::TowerStats};
const KillTitle kDragonTamer{&GameManager::lbTitleDragonTamer, TitleKind::SecretBold, "Dragon Tamer",
                             &UIManager::dpsSprite, "+50%", Recalc::TowerStats};
const KillTitle kMobHunter{&GameManager::lbTitleSwarmKills, TitleKind::Challenge, "Mob Hunter",
                           &UIManager::goldDropSprite, "+25%", Recalc::KillGold};
// With Recalc::None, unlocking sets the flag and shows the notice, and no stored figure is
// recomputed.
const KillTitle kGeneral{&GameManager::lbTitleTankKills, TitleKind::Challenge, "General", &UIManager::gemsFlatSprite,
                         "+10", Recalc::None};
const KillTitle kNecromonger{&GameManager::lbTitleTechKills, TitleKind::Challenge, "Necromonger",
                             &UIManager::techFlatSprite, "+5", Recalc::None};
const KillTitle kTheAssassin{&GameManager::lbTitleTheAssassin, TitleKind::SecretCyan, "The Assassin",
                             &UIManager::skillCdSprite, "-5%", Recalc::None};

// The flag goes up before the recalculation, so a calculation that reads it already counts the
// title. There is no check for a title already owned here; unlockWhen makes it.
void unlock(const KillTitle& title) {
    GameManager& gm = *GameManager::Instance;
    gm.*title.flag = true;
    switch (title.recalc) {
        case Recalc::KillGold: gm.calcBaseKillGold(); break;
        case Recalc::KillExp: gm.calcBaseKillExp(); break;
        case Recalc::TowerStats: TowerManager::Instance->updAllTowerStats(); break;
        case Recalc::None: break;
    }
    UIManager& ui = *UIManager::Instance;
    ui.doNotification(LeaderboardTitles::unlockedText(title.kind, title.titleName), ui.*title.icon, title.bonus);
}

// Unlocks the title once, when its condition holds.
void unlockWhen(const KillTitle& title, bool condition) {
    if (condition && !(GameManager::Instance->*title.flag)) unlock(title);
}

// Climbs at most one step per call. If the kill count already covers two steps, the second follows
// with the next normal kill.
void climbEnemyKillsLadder() {
    GameManager& gm = *GameManager::Instance;
    const auto* next = LeaderboardTitles::nextStep(LeaderboardFlair::ladder(LeaderboardFlair::Ladder::EnemyKills), gm.lbTitleKillExpLvl, gm.achEnemyKillsValue);
    if (next == nullptr) return;
    ++gm.lbTitleKillExpLvl;
    // The boost adds up over the steps and must be raised before calcBaseKillExp runs.
    gm.lbTitleKillExpBoost += next->step;
    gm.calcBaseKillExp();
    UIManager& ui = *UIManager::Instance;
    ui.doNotification(LeaderboardTitles::ladderText("Enemy Kills"), ui.killExpSprite, next->bonusText);
}

// The desktop build's platform achievements for kill counts, each granted once.
constexpr GameManager::DesktopAchievement kEnemyKillsAchievements[] = {
    {9999, "enemyKills1", &GameManager::steamAchEnemyKills1},
    {999999, "enemyKills2", &GameManager::steamAchEnemyKills2},
    {9999999, "enemyKills3", &GameManager::steamAchEnemyKills3},
};
constexpr GameManager::DesktopAchievement kBossKillsAchievements[] = {
    {999, "bossKills1", &GameManager::steamAchBossKills1},
    {9999, "bossKills2", &GameManager::steamAchBossKills2},
    {99999, "bossKills3", &GameManager::steamAchBossKills3},
};

// The tutorial's kill steps. They do not check the step they follow: the counter passes 4 and 12
// only once, so a kill that came early and were skipped by a check would lock the tutorial for good.
void tutorialKillTrigger(int normalKills) {
    UIManager* ui = UIManager::Instance;
    if (ui == nullptr || DataManager::Instance == nullptr || DataManager::Instance->doneTut) return;
    if (normalKills == 4) ui->doTutorial("upgrade tower 1");
    if (normalKills == 12) ui->doTutorial("unlock towers 1");
}

// Tank and necromancer are bosses to isBoss() too, so they are tested first; otherwise they would
// get 22 instead of 26.
int killExpFontSize(const Enemy& enemy) {
    if (enemy.enemyType == Enemy::kTank || enemy.enemyType == Enemy::kNecromancer) return 26;
    return enemy.isBoss() ? 22 : 18;
}

}  // namespace

// Runs once per life: takeDamage calls it when health reaches zero and turns away later hits on an
// enemy without health. The bookkeeping happens at once, while gold and the wave's end wait for
// the delayed calls. The object itself stays in place for its death animation and payout.
void Enemy::die(Tower* killer) {
    currHp = 0.0;
    SoundManager::play("enemyDeath");
    if (animator != nullptr) animator->play("Die");
    GameManager& gm = *GameManager::Instance;

    // A spell kills without a tower. Such a kill still counts for the record and for the wave, but
    // no tower, pet or commander gains from it.
    if (killer != nullptr) {
        killer->statKills = NumberRules::addSaturated(killer->statKills, 1);
        // Reads statKills, so it has to follow the increment.
        checkTowerKillTitles(*killer);
        // Only a wave the run has not beaten, or a special enemy, teaches the towers anything.
        if (gm.onWaveNum > gm.currHighestWave || !isWaveEnemy()) creditKiller(*killer);
    }
    countKillByType();
    gm.leadEnemiesKilled = NumberRules::addSaturated(gm.leadEnemiesKilled, 1);
    // Reads this life's skill counters, which clearSkillEffects wipes when the enemy is parked.
    if (wasAssassinTarget()) {
        gm.lbTrackTheAssassin = NumberRules::addSaturated(gm.lbTrackTheAssassin, 1);
        // The 25th such kill unlocks the title.
        unlockWhen(kTheAssassin, gm.lbTrackTheAssassin > 24);
    }

    std::vector<Enemy*>& registry = EnemyManager::Instance->listCurrEnemies;
    // Must come before the none_of test below: an enemy still listed would count itself as a
    // living wave enemy, and the wave would never end. A splash walks its own gathered list, so
    // removing the enemy here does not disturb that loop.
    registry.erase(std::remove(registry.begin(), registry.end(), this), registry.end());
    awaitsPayout = true;
    // One field holds one death's battle: what a death in an ended battle left scheduled goes now,
    // or it would act as this death's.
    const int battle = EnemyManager::battleGeneration();
    if (deathGeneration != battle) {
        cancelInvoke("killedEnemy");
        cancelInvoke("getNewWave");
    }
    deathGeneration = battle;
    invoke("killedEnemy", kPayoutDelay);
    // Swarm, tank and necromancer enemies left on the field do not hold up the wave. If one splash
    // kills the last two wave enemies, the first still finds the second listed and only the second
    // schedules the wave's end.
    if (isWaveEnemy() && std::none_of(registry.begin(), registry.end(), std::mem_fn(&Enemy::isWaveEnemy)))
        invoke("getNewWave", kNewWaveDelay);
}

// Needs at least three each of slow, weaken, stun, poison, confusion and teleport within one life,
// plus one assassinate. Once the title is owned the answer is false, which also stops the tracking
// counter.
bool Enemy::wasAssassinTarget() const {
    if (GameManager::Instance->lbTitleTheAssassin) return false;
    return slowNumTimes > 2 && weakenNumTimes > 2 && stunnedNumTimes > 2 && poisonNumTimes > 2 &&
           confusedNumTimes > 2 && teleportedNumTimes > 2 && assassinateNumTimes >= 1;
}

// The titles track differently: Predator keeps the highest kill count of a single tower, The
// Stinger copies the bee's own count, and the other two count one by one the kills made while
// their pet condition holds.
void Enemy::checkTowerKillTitles(Tower& killer) {
    GameManager& gm = *GameManager::Instance;
    const TowerManager& towers = *TowerManager::Instance;
    if (!gm.lbTitlePredator && killer.statKills >= gm.lbTrackPredator) {
        gm.lbTrackPredator = killer.statKills;
        // The test is strict, so the 25,000,000th kill of one tower unlocks it.
        unlockWhen(kPredator, gm.lbTrackPredator > 24999999);
    }
    if (&killer == towers.bee && !gm.lbTitleTheStinger) {
        gm.lbTrackTheStinger = killer.statKills;
        unlockWhen(kTheStinger, gm.lbTrackTheStinger > 4999999);
    }
    // Kills made before pet 4 was active and at level 10 are not made up for later; the tracker
    // starts from the first kill that meets every condition.
    if (&killer == towers.spider && killer.petActiveNum == 4 && gm.petLvlDebuff4 > 9 && !gm.lbTitleArachnid) {
        gm.lbTrackArachnid = NumberRules::addSaturated(gm.lbTrackArachnid, 1);
        unlockWhen(kArachnid, gm.lbTrackArachnid > 49999);
    }
    if (&killer == towers.darkdragon && killer.petActiveNum == 5 && gm.petLvlDmg5 > 9 && !gm.lbTitleDragonTamer) {
        gm.lbTrackDragonTamer = NumberRules::addSaturated(gm.lbTrackDragonTamer, 1);
        unlockWhen(kDragonTamer, gm.lbTrackDragonTamer > 999999);
    }
}

namespace {

// A kill ladder's counter + 1, and its notice when it lands exactly on the next requirement. The
// kill's mission is counted just before: neither reads the other.
void countLadderKill(GameManager& gm, int GameManager::*counter, std::string_view achId) {
    gm.*counter = NumberRules::addSaturated(gm.*counter, 1);
    if (gm.*counter == gm.getAchNeededValues(achId)) gm.announceAchievement(achId);
}

}  // namespace

// Runs for every death, with or without a killing tower and also on waves already beaten.
void Enemy::countKillByType() {
    GameManager& gm = *GameManager::Instance;
    switch (enemyType) {
        case kNormal:
            gm.addValToMission("enemyKills", 1);
            countLadderKill(gm, &GameManager::achEnemyKillsValue, "enemyKills");
            // The counter already includes this kill here, and the tutorial, the ladder and the
            // desktop achievements all read that new value.
            tutorialKillTrigger(gm.achEnemyKillsValue);
            climbEnemyKillsLadder();
            gm.sendDesktopAchievements(kEnemyKillsAchievements, gm.achEnemyKillsValue);
            break;
        case kMiniBoss:
        case kStageBoss:
            gm.addValToMission("bossKills", 1);
            countLadderKill(gm, &GameManager::achBossKillsValue, "bossKills");
            gm.sendDesktopAchievements(kBossKillsAchievements, gm.achBossKillsValue);
            break;
        // A hauler is a boss to isBoss(), yet it has its own counter and adds nothing to the boss
        // kills.
        case kResHauler:
            gm.addValToMission("resHaulerKills", 1);
            countLadderKill(gm, &GameManager::achResHaulerKillsValue, "resHaulerKills");
            break;
        case kSwarm:
            gm.addValToMission("swarmKills", 1);
            countLadderKill(gm, &GameManager::achSwarmKillsValue, "swarmKills");
            unlockWhen(kMobHunter, gm.achSwarmKillsValue > 2499999);
            break;
        // The tank and necromancer missions count their calls, not their kills.
        case kTank:
            gm.statCurrRunTanksKilled = NumberRules::addSaturated(gm.statCurrRunTanksKilled, 1);
            countLadderKill(gm, &GameManager::achTankKillsValue, "tankKills");
            // The flag inside unlockWhen keeps this from repeating on each kill past 325.
            unlockWhen(kGeneral, gm.achTankKillsValue >= 325);
            break;
        case kNecromancer:
            gm.statCurrRunTechsKilled = NumberRules::addSaturated(gm.statCurrRunTechsKilled, 1);
            countLadderKill(gm, &GameManager::achTechKillsValue, "techKills");
            unlockWhen(kNecromonger, gm.achTechKillsValue >= 2750);
            break;
        default: break;
    }
}

// The caller decides whether the kill teaches anything. The commander's 2 points are the same for
// each enemy type; only the tower's experience depends on it.
void Enemy::creditKiller(Tower& killer) {
    GameManager& gm = *GameManager::Instance;
    Commander* dpsCommander = TowerManager::Instance->commanderDps;
    if (CommanderCells::isPlaced(dpsCommander)) gm.giveCommanderExp(*dpsCommander, 2);
    if (killer.petActiveNum > 0 && killer.pet != nullptr) gm.givePetKills(*killer.pet);
    giveKillExp(killer);
}

// The factors multiply and are rounded once at the end. Base 100 with a boost of 0.5 gives 150, an
// aura of 1.2 gives 180, and two tags at 0.1 give 216.
void Enemy::giveKillExp(Tower& killer) {
    GameManager& gm = *GameManager::Instance;
    const TowerManager& towers = *TowerManager::Instance;

    double exp = gm.calcKillExp(enemyType, false);
    if (expBoostAmt > 0.0f) exp *= static_cast<double>(1.0f + expBoostAmt);
    exp *= static_cast<double>(killExpAura());
    const Pet* tagPet = towers.pet(4, 6);
    // An execute raises specialSkillTags before it kills, so the killing execute already counts
    // here.
    if (isPetTowerInRange(tagPet))
        exp *= static_cast<double>(1.0f + tagPet->usePerkPower1 * static_cast<float>(specialSkillTags));
    // Both rolls are always drawn, the double one first.
    const bool is2x = engine().random.range(0, 100) < getExp2xChanceGlobalBonus();
    if (is2x) exp *= 2.0;
    const bool is10x = engine().random.range(0, 100) < getExp10xChanceGlobalBonus();
    // Both rolls together pay 12 times, not 20: the 2 is already in, so 6 completes it. The 216
    // above becomes 2592.
    if (is10x) exp *= is2x ? 6.0 : 10.0;
    exp = std::nearbyint(exp);

    // The size grows by 4 for each of boost, double and tenfold: a tank's 26 can reach 38.
    int fontSize = killExpFontSize(*this);
    if (expBoostAmt > 0.0f) fontSize += 4;
    if (is2x) fontSize += 4;
    if (is10x) fontSize += 4;

    // Each receiver gets the full amount; sharing does not split it.
    for (Tower* receiver : killExpReceivers(killer)) {
        // A full bar still counts the kill, but takes nothing.
        const bool barFull = receiver->evolveCurrExp >= receiver->evolveNextExp;
        receiver->giveExp(barFull ? 0.0 : exp, fontSize, isBoss(), is2x, is10x);
    }
}

// The killer is the first entry whatever its distance, so it is paid even when nothing is shared.
std::vector<Tower*> Enemy::killExpReceivers(Tower& killer) const {
    std::vector<Tower*> receivers{&killer};
    const TowerManager& towers = *TowerManager::Instance;
    const Pet* sharePet = towers.pet(4, 3);
    // The range test comes first because it also rules out a missing pet or one without a tower,
    // both of which the timer check would dereference.
    if (!isPetTowerInRange(sharePet) || sharePet->assignedTower->perkExpShareTimer <= 0.0f) return receivers;
    const Tower& sharer = *sharePet->assignedTower;
    for (Tower* other : towers.towersOnSlots()) {
        // The killer is already in the list and would be paid twice.
        if (other == &killer || other->isDragAndDropping) continue;
        // Reach is measured from the sharing pet's tower to the other tower, not from the dead
        // enemy.
        if (sharer.reaches(other->gameObject().worldPosition())) receivers.push_back(other);
    }
    return receivers;
}

// A prestige value of 10, a tech value of 5 and a commander cell of 4 give 10 + 5 + 12 = 27
// percent. The inner sum is taken in 64 bits, so it cannot overflow before addSaturated limits the
// total.
int Enemy::getExp2xChanceGlobalBonus() {
    const GameManager& gm = *GameManager::Instance;
    return NumberRules::addSaturated(gm.prestigeKillExp2x,
                                     int64_t{gm.techKillExp2x} + 3LL * CommanderCells::special(&Commander::row5_col3));
}

// The commander cell is the sole source, one percent per point; at 0 the roll never wins, as it
// must fall strictly below the chance.
int Enemy::getExp10xChanceGlobalBonus() { return CommanderCells::special(&Commander::row6_col3); }
