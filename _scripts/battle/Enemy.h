#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <string>
#include <vector>

#include "_scripts/battle/ObjectPoolManager.h"
#include "_scripts/battle/SkillWiring.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
}
class EnemyHpBar;
class Pet;
class Tower;

// One enemy of the battlefield. Enemies are made with the scene and reused: a wave or an activity
// readies a parked enemy (spawnEnemy), and when it dies or leaves it is reset and parked again
// (initEnemy). Walking, damage and the skill effects join this class with the battlefield.
class Enemy : public engine::Component {
public:
    // Wave enemies (types 1 to 4) end a wave; swarm, tank and necromancer (5 to 7) never do.
    static constexpr int kNormal = 1;
    static constexpr int kMiniBoss = 2;
    static constexpr int kStageBoss = 3;
    static constexpr int kResHauler = 4;
    static constexpr int kSwarm = 5;
    static constexpr int kTank = 6;
    static constexpr int kNecromancer = 7;
    // Wave enemies end a wave; targeting, boss-only skills and boss kill experience count every
    // kind but normal and swarm enemies as bosses.
    bool isWaveEnemy() const { return enemyType < kSwarm; }
    bool isBoss() const { return enemyType != kNormal && enemyType != kSwarm; }
    // Health never becomes infinite: it stops here.
    static constexpr double kHpCeiling = 1.5e308;

    // ---- Set in the scene ----
    int enemyType = kNormal;
    float handicap = 1.0f;

    // ---- Set when created ----
    engine::Animator* animator = nullptr;
    // A screen-space anchor that follows the enemy, taken from its pool on the first frame; damage
    // and skill words hang on it. None when the pool had no free one: the enemy shows no words.
    engine::GameObject* enemyUiFollower = nullptr;
    // Its health bar, the first free one of its type's pool on the first frame; none when that
    // pool had no free bar.
    EnemyHpBar* enemyHpBar = nullptr;
    // Twice the enemy's vertical scale: where bars, words and effects stand over it.
    float enemyHeight = 0.0f;

    // ---- Health ----
    // Health minus the damage of hits already on their way.
    double savedHp = 0.0;
    double currHp = 0.0;
    double maxHp = 0.0;

    // ---- Entry ----
    float waitToMoveTimer = 0.0f;
    bool isInGameArea = false;

    // ---- Walking ----
    int onPathNum = 0;
    float useMoveSpeed = 0.0f;

    // ---- Skill effects ----
    float slowAmt = 0.0f;
    float slowTimer = 0.0f;

    // ---- Damage intake, kill payout and skill effects ----
    // The skill effects of one life; clearSkillEffects resets them (and the walking timers) when
    // the enemy is parked and again when its next life starts.
    int slowNumTimes = 0;
    int weakenNumTimes = 0;
    float weakenAmt = 0.0f;  // extra damage taken, for the rest of the life
    int stunnedNumTimes = 0;
    int poisonNumTimes = 0;
    float poisonAmt = 0.0f;  // share of the current health each poison tick takes
    int poisonTimes = 0;     // poison ticks left
    float poisonTimer = 0.0f;
    Tower* poisonTower = nullptr;
    float goldLustAmt = 0.0f;
    std::vector<Tower*> listGoldLustTowers;
    float expBoostAmt = 0.0f;
    std::vector<Tower*> listExpBoostTowers;
    int teleportedNumTimes = 0;
    int confusedNumTimes = 0;
    int assassinateNumTimes = 0;
    int energySourceAmt = 0;
    std::vector<Tower*> listEnergySourceTowers;
    double bleedDmg = 0.0;  // damage of each bleed tick
    int bleedTimes = 0;     // bleed ticks left
    float bleedTimer = 0.0f;
    Tower* bleedTower = nullptr;
    int drainedNumTimes = 0;
    int specialSkillTags = 0;  // executes, gold lusts, exp boosts and energy sources received
    int crippleNumTimes = 0;
    // Set at death, cleared when killedEnemy has paid: a hauler still waiting for its payout keeps
    // its wave's haulers from counting as beaten.
    bool awaitsPayout = false;
    // The battle generation of the enemy's last death: its payout and wave end belong to that
    // battle (EnemyManager::startNewBattle).
    int deathGeneration = 0;

    // Every hit reaches the enemy here. fromTower is the credited tower or none (spells);
    // allowSplash lets a damage tower's splash run, isPctDmg marks damage taken from the health
    // (weaken does not raise it), fromPet a pet's hit (no farm perk).
    void takeDamage(double _dmg, bool _isCrit, Tower* _fromTower, bool _allowSplash, bool _fromSkill,
                    bool _isPctDmg, bool _fromPet);
    // A share of a hit for every other live enemy of the game area within the radius.
    void dealSplashDmg(float _radius, float _bonusAmt, double _dmg, Tower* _fromTower);
    // The gold of one gold-farm payment unit.
    double getPetPerkGoldDrop();
    // Percent chances of the kill-experience and gold rolls; they read no state of an enemy.
    static int getExp2xChanceGlobalBonus();
    static int getExp10xChanceGlobalBonus();
    static int getGold2xChanceGlobalBonus();
    static int getGold10xChanceGlobalBonus();
    // Delayed by name after a death: the payout (0.9 s), and the wave's end (1.0 s). Neither does
    // anything once the battle of the death has ended.
    void killedEnemy();
    void getNewWave();

    // A tower's skill 1 to 4 fired at this enemy with the hit's damage and crit flag.
    void useSkill(Tower* _fromTower, int _skillNum, double _dmg, bool _isCrit);
    void doPierceShot(float _bonusAmt, double _dmg, bool _isCrit, Tower* _fromTower);
    void doBerserkSkill(float delayTime, Tower* _fromTower, double _dmg, bool _isCrit);
    void doExplosiveShot(float _radius, float _bonusAmt, double _dmg, bool _isCrit, Tower* _fromTower);
    void applySlowSplash(float _slowAmt, float _time, float _radius);
    void applyWeaken(float _weakAmt);
    void applyGoldLust(float _goldAmt, Tower* _fromTower);
    void applyExpBoost(float _expAmt, Tower* _fromTower);
    void doHeadshot(float _bonusAmt, Tower* _fromTower);
    void applyStunSplash(float _stunTime);
    void applyStun(float _stunTime);
    void applyPoisonSplash(float _poisonAmt, Tower* _fromTower);
    void applyPoison(float _poisonAmt, Tower* _fromTower);
    void applyEnergySource(int _amt, Tower* _fromTower);
    void applyConfuse(float _time);
    void doAssassinate(float chance, Tower* _fromTower);
    void doTeleport();
    void doNuke(float _bonusAmt, double _dmg, bool _isCrit, Tower* _fromTower);
    void doDrain(float _drainAmt, Tower* _fromTower);
    void doRestoreSkills(Tower* _fromTower);
    void applyBleed(float _bleedAmt, int _bleedTimes, double _dmg, Tower* _fromTower);
    void applyFreeze(float _freezeTime);
    void applyCripple(float _time, Tower* _fromTower);
    void clearSkillEffects();
    // The farm perks' reward texts beside the enemy, with the reward-text setting on.
    void petSpawnGoldText(double amount);
    void petSpawnEnergyText(int amount);
    // The skill word over the enemy, with the skill-text setting on and a free word in the pool.
    void spawnSkillText(const std::string& _text);
    // A free effect of the pool over the enemy, with the particle setting on.
    void spawnSkillParticles(ObjectPoolManager::ObjectPool _thisPool);

    void awake() override;

    // ---- Walking, entry and the path's end ----
    // Counts the enemy's lives: spawnEnemy starts one and initEnemy ends it, both raising the
    // number. A hit booked against one life is dropped when it lands later (the enemy was parked,
    // or parked and drawn again, meanwhile).
    int lifeNumber = 0;
    // Game seconds of stun, confusion and freeze left (a confused enemy walks backwards).
    float stunnedTimer = 0.0f;
    float confusedTimer = 0.0f;
    float freezeTimer = 0.0f;

    // enemyType (1 to 7) and handicap (above 0).
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    // The first frame: its follower and its bar from the pools, and its height.
    void start() override;
    // The frame step in game time: the entry wait, the status timers, walking and the path's end.
    void update() override;
    // A tap released on the enemy marks it as the towers' target (not over the UI, not during the
    // tutorial).
    void onPointerClick(const engine::PointerEvent& event) override;
    bool IsPointerOverUIObject() const;
    // The first wave of the ten that waveNum belongs to (57 and 60 both give 51).
    static int firstWaveOfStage(int waveNum);
    // ---- end of walking, entry and the path's end ----

    // Readies the enemy for a run; the caller has put it into the registry and set its wait and
    // first waypoint.
    void spawnEnemy();
    // Back to the parked state, out of sight and out of the game area.
    void initEnemy();

    // The health and speed factors of every enemy: they read the record and the commanders, no
    // state of an enemy, so the wave panel can show them without one.
    static float getEnemyHpGlobalBonus();
    static float getEnemySpeedGlobalBonus();
    float calcUseMoveSpeed() const;

private:
    // What killedEnemy paid and how: the flags only shape the texts.
    struct KillReward {
        double gold = 0.0;
        int64_t energy = 0, gems = 0, techPts = 0;
        bool bossText = false, swarmOrTank = false, goldLust = false, is2x = false, is10x = false, safe = false;
    };

    float baseMoveSpeed = 4.0f;

    void takeUiFollower();
    void takeHpBar();

    // ---- Walking, entry and the path's end ----
    // True while a stun or a freeze holds the enemy this frame.
    bool runStatusTimers(float dt);
    void runPoisonTick(float dt);
    void runBleedTick(float dt);
    void walk(float dt, const std::vector<engine::GameObject*>& path);
    void reachPathEnd();
    void startDefeat();
    void checkDefeatTitles();

    // ---- Damage intake, kill payout and skill effects ----
    bool isTowerInRange(const Tower* tower) const;
    float skillPowerInRange(Tower* tower) const;  // 0 out of range
    bool isPetTowerInRange(const Pet* pet) const;
    float goldAura() const;
    float killExpAura() const;
    // base + the amount x skill power of every tower of the path within range of this enemy.
    float auraSum(SkillPath path, float base) const;
    static bool isDefeatShown();
    void payFarmPerks(Tower& tower);
    float weakenFactor() const;
    // The running weaken spell's strength at perLevel a spell level, raised by the debuff commander
    // and event 4; it both slows enemies and raises the damage they take.
    static float weakenSpellPower(float perLevel);
    void die(Tower* killer);
    bool wasAssassinTarget() const;
    void checkTowerKillTitles(Tower& killer);
    void countKillByType();
    void creditKiller(Tower& killer);
    void giveKillExp(Tower& killer);
    std::vector<Tower*> killExpReceivers(Tower& killer) const;
    double rollGold(double gold, int& tankProcs, KillReward& reward);
    void checkPerfectTank(int procs);
    int bonusEnergy();
    int blocksSpellEnergy();
    // The live enemies of the game area within the radius, gathered before any of them is hit (a
    // hit may end a life and take it out of the registry). Kept in the object itself for a field
    // of up to 64 enemies: a splash asks the heap for nothing.
    class EnemiesAround {
    public:
        EnemiesAround(const Enemy& centre, float radius);
        EnemiesAround(const EnemiesAround&) = delete;
        EnemiesAround& operator=(const EnemiesAround&) = delete;
        auto begin() const { return list_.begin(); }
        auto end() const { return list_.end(); }

    private:
        alignas(Enemy*) std::array<std::byte, 64 * sizeof(Enemy*)> buffer_;
        std::pmr::monotonic_buffer_resource resource_{buffer_.data(), buffer_.size()};
        std::pmr::vector<Enemy*> list_{&resource_};
    };
    EnemiesAround enemiesAround(float radius) const { return EnemiesAround(*this, radius); }
    void takeSkillHit(double dmg, bool isCrit, Tower* fromTower, bool isPctDmg);
    engine::Routine berserkHit(float delayTime, int life, int battle, Tower* fromTower, double dmg, bool isCrit);
    void turnBack(float confusionTime);
    // The word and the particles of an effect that took place, over this enemy.
    void showSkillEffect(const std::string& word, ObjectPoolManager::ObjectPool particles);
    // The word and particles over a restored tower.
    static void showRestored(Tower& restored);
    // The teleport's particles where the enemy stands, before and after the move.
    void showTeleportParticles();

    // ---- What a hit and a kill show ----
    void showCritHit();
    void spawnDmgText(double dmg, bool isCrit, bool isSkillHit);
    void showKillReward(const KillReward& reward);
};
