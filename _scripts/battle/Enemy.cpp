// An enemy's life on the path: its kinds, health and speed, the reset, the frame step (entry, status
// timers, walking) and the path's end, and the tap that marks it for the towers. Damage and death
// are in EnemyDamage.cpp and EnemyDeath.cpp, the payout in EnemyPayout.cpp.
#include "_scripts/battle/Enemy.h"

#include <algorithm>
#include <cmath>

#include "_scripts/battle/EnemyHpBar.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/EnemyUiFollower.h"
#include "_scripts/battle/Pet.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/CommanderCells.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/record/LeaderboardTitles.h"
#include "_scripts/record/UtilityMethods.h"
#include "_scripts/screen/SoundManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"

namespace {

// Where a parked enemy waits, out of sight.
constexpr engine::Vec3 kParkedPosition{0.0f, 0.0f, -50.0f};
// An enemy this close to its waypoint has reached it.
constexpr float kWaypointReach = 0.15f;
// Real seconds of the defeat countdown.
constexpr float kDefeatSeconds = 10.0f;
// Defeats of a kind that earn a secret title.
constexpr int kTitleDefeats = 25;

void play(engine::Animator* animator, const char* state) {
    if (animator != nullptr) animator->play(state);
}

// A tank or necromancer health the record cannot use: killed with the payout still pending when the
// game closed (exactly 0) or broken (below 0). It comes back at 5 % of the full health, as the
// loading repairs it, and never at 0, which would be an enemy that can never die.
double usableSpecialHp(double& recordHp, double recordMaxHp) {
    if (recordHp <= 0.0) recordHp = std::max(1.0, std::nearbyint(recordMaxHp * 0.05));
    return recordHp;
}

}  // namespace

void Enemy::awake() {
    animator = gameObject().getComponent<engine::Animator>();
    // The kill payout and the wave's end are delayed calls by name.
    defineMethod("killedEnemy", &Enemy::killedEnemy);
    defineMethod("getNewWave", &Enemy::getNewWave);
}

void Enemy::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "Enemy");
    reader.read("enemyType", enemyType);
    if (enemyType < kNormal || enemyType > kNecromancer) reader.fail("enemyType", "must be 1 to 7");
    reader.read("handicap", handicap, engine::PropertyReader::Range::Positive);
    reader.finish();
}

void Enemy::start() {
    animator = gameObject().getComponent<engine::Animator>();
    takeUiFollower();
    takeHpBar();
    enemyHeight = gameObject().transform.scale.y * 2.0f;
}

// Kept for the whole run of the application: the pool holds one anchor per enemy.
void Enemy::takeUiFollower() {
    const ObjectPoolManager* pools = ObjectPoolManager::Instance;
    if (pools == nullptr) return;
    enemyUiFollower = ObjectPoolManager::getSceneObject(pools->enemyUiFollowers);
    if (enemyUiFollower == nullptr) return;
    enemyUiFollower->setActive(true);
    enemyUiFollower->getComponent<EnemyUiFollower>()->thisEnemy = this;
}

// Kept for the whole run as well: the scene check gives each bar pool one bar per enemy of its types.
void Enemy::takeHpBar() {
    const ObjectPoolManager* pools = ObjectPoolManager::Instance;
    if (pools == nullptr) return;
    enemyHpBar = ObjectPoolManager::getEnemyHpBar(pools->hpBarsOfType(enemyType));
    if (enemyHpBar == nullptr) return;
    enemyHpBar->gameObject().setActive(true);
    enemyHpBar->thisEnemy = this;
}

void Enemy::spawnEnemy() {
    GameManager& gm = *GameManager::Instance;
    ++lifeNumber;
    // Whatever reached the parked enemy belongs to no life.
    clearSkillEffects();
    // Every map of the game (0 to 5) walks at 4; only numbers above 20 would walk at 5.
    baseMoveSpeed = gm.onMapNum <= 20 ? 4.0f : 5.0f;
    const double h = std::max(1.0, gm.baseEnemyHp * getEnemyHpGlobalBonus() * handicap);
    currHp = maxHp = std::nearbyint(h);
    if (enemyType == kSwarm) {
        baseMoveSpeed *= 1.35f;
    } else if (enemyType == kTank) {
        currHp = usableSpecialHp(gm.tankEnemyCurrHp, gm.tankEnemyMaxHp);
        maxHp = gm.tankEnemyMaxHp;
        baseMoveSpeed *= 0.6f;
    } else if (enemyType == kNecromancer) {
        currHp = usableSpecialHp(gm.techEnemyCurrHp, gm.techEnemyMaxHp);
        maxHp = gm.techEnemyMaxHp;
        baseMoveSpeed *= 0.8f;
    }
    // The prediction keeps the value before the ceiling below.
    savedHp = currHp;
    useMoveSpeed = calcUseMoveSpeed();
    if (!std::isfinite(currHp)) currHp = kHpCeiling;
    if (!std::isfinite(maxHp)) maxHp = kHpCeiling;
}

void Enemy::initEnemy() {
    currHp = 0.0;
    // Parking ends the life: hits, shots and berserk hits still on their way to it are dropped.
    ++lifeNumber;
    TowerManager* towers = TowerManager::Instance;
    if (towers != nullptr && towers->targetEnemy == this) {
        towers->targetEnemy = nullptr;
        if (towers->targetEnemyIcon != nullptr) towers->targetEnemyIcon->setActive(false);
    }
    clearSkillEffects();
    gameObject().setWorldPosition(kParkedPosition);
    onPathNum = 0;
    isInGameArea = false;
    if (enemyType == kNecromancer) {
        if (UIManager* ui = UIManager::Instance) {
            ui->updTechEnemyButton();
            if (UIManager::isShown(ui->techPanel)) ui->openTechEnemyMenu();
        }
    }
}

float Enemy::getEnemyHpGlobalBonus() {
    const GameManager& gm = *GameManager::Instance;
    float bonus = (1.0f - 0.02f * gm.resEnemyHp) * (1.0f - 0.03f * gm.artEnemyHp) * (1.0f - 0.03f * gm.techEnemyHp);
    // A commander off its slot reads 0: its factor is exactly 1.
    bonus *= 1.0f - 0.02f * CommanderCells::debuff(&Commander::row4_col1);
    if (gm.lbTitleNeverLucky) bonus *= 0.9f;
    return bonus;
}

float Enemy::getEnemySpeedGlobalBonus() {
    const GameManager& gm = *GameManager::Instance;
    if (!gm.settingsEnemySpeed) return 1.0f;
    float x = 1.0f;
    if (gm.isMapPerkActive("moveSpeed")) x = 1.0f - 0.1f * gm.getMapPerkBonus();
    x *= 1.0f - 0.02f * CommanderCells::debuff(&Commander::row3_col2);
    if (gm.lbTitleFalseStart) x *= 0.95f;
    return x;
}

float Enemy::calcUseMoveSpeed() const {
    const GameManager& gm = *GameManager::Instance;
    float v = baseMoveSpeed * getEnemySpeedGlobalBonus();
    if (slowTimer > 0.0f) v *= 1.0f - slowAmt;
    if (gm.spellWeakenActiveTime > 0.0f) v *= 1.0f - weakenSpellPower(0.05f);
    return std::max(1.0f, v);
}

// ---- The frame step ----

void Enemy::update() {
    if (DataManager::Instance == nullptr || !DataManager::Instance->gameIsLoaded) return;
    const GameManager& gm = *GameManager::Instance;
    if (gm.gameIsPaused || currHp <= 0.0) return;
    const std::vector<engine::GameObject*>& path = EnemyManager::Instance->pathUseList;
    // No map picked yet: nowhere to walk.
    if (path.empty()) return;
    const float dt = engine().time.deltaTime * gm.gameSpeed;

    if (waitToMoveTimer > 0.0f) {
        waitToMoveTimer -= dt;
        if (waitToMoveTimer > 0.0f) return;
        gameObject().setWorldPosition(path.front()->worldPosition());
        isInGameArea = true;
        play(animator, "Move");
    }
    if (runStatusTimers(dt)) return;
    // A poison or bleed tick may have killed it.
    if (currHp <= 0.0) return;
    if (static_cast<std::size_t>(onPathNum) < path.size()) walk(dt, path);
    if (static_cast<std::size_t>(onPathNum) >= path.size()) reachPathEnd();
}

bool Enemy::runStatusTimers(float dt) {
    if (slowTimer > 0.0f) {
        slowTimer -= dt;
        if (slowTimer <= 0.0f) useMoveSpeed = calcUseMoveSpeed();
    }
    if (stunnedTimer > 0.0f) {
        stunnedTimer -= dt;
        if (stunnedTimer <= 0.0f) play(animator, "Move");
    }
    runPoisonTick(dt);
    if (confusedTimer > 0.0f) {
        confusedTimer -= dt;
        if (confusedTimer <= 0.0f) ++onPathNum;
    }
    runBleedTick(dt);
    if (freezeTimer > 0.0f) {
        freezeTimer -= dt;
        if (freezeTimer <= 0.0f) play(animator, "Move");
    }
    return stunnedTimer > 0.0f || freezeTimer > 0.0f;
}

// A tick once a game second while ticks are left; a tower in skill-support mode poisons for 0.
void Enemy::runPoisonTick(float dt) {
    if (poisonTimes <= 0) return;
    poisonTimer += dt;
    if (poisonTimer < 1.0f) return;
    --poisonTimes;
    poisonTimer = 0.0f;
    const bool support = poisonTower != nullptr && poisonTower->targetSkillSupport;
    const double dmg = support ? 0.0 : std::nearbyint(currHp * poisonAmt);
    takeDamage(dmg, false, poisonTower, false, true, true, false);
}

// Bleeding is not a share of the health, so weaken raises it.
void Enemy::runBleedTick(float dt) {
    if (bleedTimes <= 0) return;
    bleedTimer += dt;
    if (bleedTimer < 1.0f) return;
    --bleedTimes;
    bleedTimer = 0.0f;
    takeDamage(bleedDmg, false, bleedTower, false, true, false, false);
}

void Enemy::walk(float dt, const std::vector<engine::GameObject*>& path) {
    float speed = useMoveSpeed;
    const TowerManager* towers = TowerManager::Instance;
    const Pet* slowPet = towers != nullptr ? towers->pet(3, 1) : nullptr;
    if (isPetTowerInRange(slowPet)) speed *= 1.0f - slowPet->usePerkPower1;
    // A perk stronger than 1 would walk the enemy backwards off its path.
    speed = std::max(0.0f, speed);

    engine::GameObject& self = gameObject();
    const engine::Vec3 target = path[static_cast<std::size_t>(onPathNum)]->worldPosition();
    engine::Vec3 lookPoint = target;
    lookPoint.y = self.worldPosition().y;
    self.transform.yaw = UtilityMethods::SmoothlyLook(self, lookPoint);
    const engine::Vec3 next = engine::Vec3::moveTowards(self.worldPosition(), target, speed * dt);
    self.setWorldPosition(next);
    if (engine::Vec3::distance(next, target) >= kWaypointReach) return;
    // At most one waypoint a frame: what is left of this frame's step is not carried over.
    if (confusedTimer <= 0.0f) {
        ++onPathNum;
    } else if (onPathNum == 0) {
        // Back at the entry the confusion ends and the enemy heads on again.
        confusedTimer = 0.0f;
        onPathNum = 1;
    } else {
        --onPathNum;
    }
}

void Enemy::reachPathEnd() {
    if (isWaveEnemy()) {
        // Every wave enemy at the end before the pause takes hold would run the defeat again.
        if (!isDefeatShown()) startDefeat();
        return;
    }
    initEnemy();
    auto& current = EnemyManager::Instance->listCurrEnemies;
    current.erase(std::remove(current.begin(), current.end(), this), current.end());
    // The wounded health stays on the record for the next call.
    if (UIManager* ui = UIManager::Instance) {
        if (enemyType == kNecromancer) ui->updTechEnemyButton();
        if (enemyType == kTank) ui->updTankEnemyButton();
    }
}

void Enemy::startDefeat() {
    GameManager& gm = *GameManager::Instance;
    UIManager& ui = *UIManager::Instance;
    SoundManager::play("defeat");
    ui.defeatTimer = kDefeatSeconds;
    if (ui.defeatTimeText != nullptr) ui.defeatTimeText->text = "10";
    if (ui.defeatPanel != nullptr) ui.defeatPanel->setActive(true);
    for (Enemy* enemy : EnemyManager::Instance->listCurrEnemies)
        if (enemy->currHp > 0.0) play(enemy->animator, "Idle");
    const int failedWave = gm.onWaveNum;
    gm.onWaveNum = firstWaveOfStage(gm.onWaveNum);
    gm.baseEnemyHp = gm.baseHpAtStage;
    gm.statCurrRunWavesFailed = NumberRules::addSaturated(gm.statCurrRunWavesFailed, 1);
    engine::Log::info("defeat at wave " + std::to_string(failedWave) + ": the stage starts again at wave " +
                      std::to_string(gm.onWaveNum));
    checkDefeatTitles();
}

int Enemy::firstWaveOfStage(int waveNum) {
    const int d = waveNum % 10;
    return waveNum - (d == 0 ? 9 : d - 1);
}

void Enemy::checkDefeatTitles() {
    GameManager& gm = *GameManager::Instance;
    UIManager& ui = *UIManager::Instance;
    const TowerManager* towers = TowerManager::Instance;
    const bool boardEmpty = towers == nullptr || towers->towersOnSlots().empty();
    if (!gm.lbTitleFalseStart && boardEmpty &&
        (gm.lbTrackFalseStart = NumberRules::addSaturated(gm.lbTrackFalseStart, 1)) >= kTitleDefeats) {
        gm.lbTitleFalseStart = true;
        ui.doNotification(LeaderboardTitles::unlockedText(LeaderboardTitles::Kind::SecretCyan, "False Start"),
                          ui.moveSpeedSprite, "-5%");
    }
    const auto& current = EnemyManager::Instance->listCurrEnemies;
    if (!gm.lbTitleNeverLucky && current.size() == 1 && currHp <= 0.1 * maxHp &&
        (gm.lbTrackNeverLucky = NumberRules::addSaturated(gm.lbTrackNeverLucky, 1)) >= kTitleDefeats) {
        gm.lbTitleNeverLucky = true;
        ui.doNotification(LeaderboardTitles::unlockedText(LeaderboardTitles::Kind::SecretCyan, "Never Lucky"),
                          ui.enemyHpSprite, "-10%");
    }
}

// ---- Marking the towers' target ----

bool Enemy::IsPointerOverUIObject() const { return engine().isPointerOverUi(engine().input.pointerPosition()); }

void Enemy::onPointerClick(const engine::PointerEvent& /*event*/) {
    if (IsPointerOverUIObject() || DataManager::Instance == nullptr || !DataManager::Instance->doneTut) return;
    TowerManager& towers = *TowerManager::Instance;
    towers.targetEnemy = this;
    // The marker's TargetEnemyIcon stands it at the enemy's feet in this frame's late update.
    if (towers.targetEnemyIcon != nullptr) towers.targetEnemyIcon->setActive(true);
}
