// The one door every hit goes through: tower and pet attacks with their splash, tower skills,
// poison and bleed ticks and spells. The death it may cause is handled in EnemyDeath.cpp.
#include <algorithm>
#include <cmath>
#include <string>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/ObjectPoolManager.h"
#include "_scripts/battle/Pet.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/CommanderCells.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"

namespace {

// A hit that overflowed still kills, but never turns health into NaN.
constexpr double kLargestHit = 1e305;

const std::string kPlainSkill = "null";

// The share of execute: the enemy dies outright at or below this part of its full health. In double
// and as written: the float 0.06f lies below 0.06 and would spare an enemy at exactly 6 %.
double executeShare(const Tower* tower) {
    const SkillWire* execute = tower->wiredOn(SkillPath::Execute);
    return execute != nullptr ? execute->amounts[0] : 0.0;
}

// The share of a damage tower's hit that splashes onto the enemies around; 0 for none.
float splashShare(Tower& tower, float skillPower) {
    if (tower.perkBomberTimer > 0.0f) return 1.0f;
    if (const SkillWire* splash = tower.wiredOn(SkillPath::Splash)) return std::min(1.0f, skillPower * splash->amount());
    return std::max(0.0f, 0.05f * static_cast<float>(CommanderCells::dps(&Commander::row7_col1)));
}

}  // namespace

void Enemy::takeDamage(double _dmg, bool _isCrit, Tower* _fromTower, bool _allowSplash, bool _fromSkill,
                       bool _isPctDmg, bool _fromPet) {
    if (currHp <= 0.0 || isDefeatShown()) return;
    const float skillPower = _fromTower != nullptr ? _fromTower->getSkillBonusAmt(kPlainSkill) : 1.0f;

    // Farm perks pay for every hit, even one of no damage.
    if (_fromTower != nullptr && !_fromPet) payFarmPerks(*_fromTower);

    double dmg = _dmg;
    bool isSkillHit = _fromSkill;
    if (_fromTower != nullptr && !_fromTower->targetSkillSupport && enemyType != kMiniBoss &&
        enemyType != kStageBoss && enemyType != kTank && enemyType != kNecromancer) {
        double threshold = static_cast<double>(skillPower) * executeShare(_fromTower);
        if (enemyType != kNormal) threshold *= 0.5;
        if (currHp <= maxHp * threshold) {
            dmg = currHp;
            isSkillHit = true;
            ++specialSkillTags;
            showSkillEffect("Executed!", &ObjectPoolManager::skillExecute);
        }
    }

    if (dmg <= 0.0) return;
    if (!_isPctDmg) dmg *= weakenFactor();
    if (!std::isfinite(dmg)) dmg = kLargestHit;

    dmg = std::nearbyint(dmg);
    currHp -= dmg;
    GameManager& gm = *GameManager::Instance;
    // The record keeps the wounded tank and necromancer for their next call.
    if (enemyType == kNecromancer) gm.techEnemyCurrHp = currHp;
    if (enemyType == kTank) gm.tankEnemyCurrHp = currHp;

    if (_fromTower != nullptr && _allowSplash && _fromTower->towerInfo.towerType == 1) {
        const float share = splashShare(*_fromTower, skillPower);
        if (share > 0.0f) dealSplashDmg(3.0f, share, dmg, _fromTower);
    }

    if (_isCrit) {
        showCritHit();
        gm.achCritHitsValue = NumberRules::addSaturated(gm.achCritHitsValue, 1);
        if (gm.achCritHitsValue == gm.getAchNeededValues("critHits")) gm.announceAchievement("critHits");
        gm.addValToMission("critHits", 1);
    }
    spawnDmgText(dmg, _isCrit, isSkillHit);

    if (currHp <= 0.0) die(_fromTower);
}

void Enemy::payFarmPerks(Tower& tower) {
    GameManager& gm = *GameManager::Instance;
    if (tower.perkGoldFarmTimer > 0.0f) {
        const double gold = 5.0 * getPetPerkGoldDrop();
        gm.resGold += gold;
        gm.statCurrRunGold += gold;
        UIManager::Instance->updateResPanel();
        petSpawnGoldText(gold);
        return;
    }
    int energy = 0;
    if (tower.perkEnergyFarmTimer > 0.0f)
        energy = 1;
    else if (tower.perkEnergyFactoryTimer > 0.0f)
        energy = 2;
    else
        return;
    gm.addEnergy(energy);
    gm.statCurrRunEnergy += energy;
    gm.leadEnergyEarned = NumberRules::addSaturated(gm.leadEnergyEarned, energy);
    UIManager::Instance->updateResPanel();
    petSpawnEnergyText(energy);
}

float Enemy::weakenFactor() const {
    const GameManager& gm = *GameManager::Instance;
    float factor = 1.0f + weakenAmt;
    const Pet* weakenPet = TowerManager::Instance->pet(3, 3);
    if (isPetTowerInRange(weakenPet)) factor += weakenPet->usePerkPower1;
    if (gm.spellWeakenActiveTime > 0.0f) factor += weakenSpellPower(0.1f);
    return factor;
}

float Enemy::weakenSpellPower(float perLevel) {
    const GameManager& gm = *GameManager::Instance;
    float power = perLevel * static_cast<float>(gm.spellWeakenLvl);
    // A commander off its slot reads 0: its factor is exactly 1.
    power *= 1.0f + 0.05f * static_cast<float>(CommanderCells::debuff(&Commander::row5_col2));
    if (gm.isEventActive(4)) power *= 1.1f;
    return power;
}

void Enemy::dealSplashDmg(float _radius, float _bonusAmt, double _dmg, Tower* _fromTower) {
    const double share = std::nearbyint(static_cast<double>(_bonusAmt) * _dmg);
    for (Enemy* other : enemiesAround(_radius))
        if (other != this) other->takeDamage(share, false, _fromTower, false, false, false, false);
}

double Enemy::getPetPerkGoldDrop() {
    double gold = GameManager::Instance->calcKillGold(kNormal, false);
    if (goldLustAmt > 0.0f) gold *= static_cast<double>(1.0f + goldLustAmt);
    return std::nearbyint(gold * static_cast<double>(goldAura()));
}

bool Enemy::isDefeatShown() {
    const UIManager* ui = UIManager::Instance;
    return ui != nullptr && ui->defeatPanel != nullptr && ui->defeatPanel->activeInHierarchy();
}
