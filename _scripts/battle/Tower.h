#pragma once
#include <array>
#include <string>
#include <string_view>

#include "_scripts/battle/SkillWiring.h"
#include "_scripts/battle/TowerInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Enemy;
class Pet;
class TowerCharInfo;
struct TowerDefinition;

// One tower of the player's roster. Its saved part (level, cards, evolution, targeting settings,
// loadouts, placement) is listed once in TowerFields.inc and forms the tower's JSON record, which
// the saved container keeps under Tower0Data ... Tower39Data.
class Tower : public engine::Component {
public:
#define RECORD_FIELDS "_scripts/battle/TowerFields.inc"
#include "_scripts/record/RecordFields.inc"

    // The JSON of the saved fields, in declaration order, without white space.
    std::string saveData();
    // Overwrites the saved fields whose keys are present and keeps the others; an empty text
    // changes nothing. False, with the reason in `error`, when the text is not a JSON object
    // (nothing is changed then).
    bool readSaved(std::string_view loadData, std::string* error = nullptr);

    // ---- Definition, loading and placement ----
    // Cooldown of a skill that never fires (the passive skills).
    static constexpr float passiveCooldown = 999.0f;
    // Takes the tower's fixed definition and its scene values: the cards a new player owns.
    void setDefinition(const TowerDefinition& definition);
    // Reads the stored record (readSaved), gives a tower never saved its first-time values, shows
    // the look of its evolution, puts it on its slot, links its pet, refreshes its stats and starts
    // every skill on full cooldown. Stored text is not trusted: text that does not parse keeps the
    // values, and a slot or pet number that is out of range or taken leaves the tower unplaced or
    // without a pet, with a warning in the log. Never throws.
    void loadData(std::string_view loadData);
    // The look an evolution shows: the first, the second, the third from evolution 3 on.
    TowerCharInfo* lookOf(int evolution) const {
        return evolution <= 1 ? towerCharInfo1 : evolution == 2 ? towerCharInfo2 : towerCharInfo3;
    }
    // Where an unplaced tower waits, out of sight.
    static constexpr engine::Vec3 parkedPosition{0.0f, 0.0f, 60.0f};

    // ---- Stats ----
    // Recomputes the cached use... values and the animation speed.
    void updStats();
    // bypassSkills leaves out the spell, video-ad and pet-perk terms; bypassPassives the passives.
    float getRange(bool bypassPassives, float useRangeAdj);
    double getDps(bool bypassSkills, bool bypassPassives, double useLevelDps);
    double getDmg(bool bypassSkills, bool bypassPassives);
    float getAttSpeed(bool bypassSkills, bool bypassPassives);  // seconds between attacks
    double getCritDmg(bool bypassSkills, bool bypassPassives);
    float getCritChance(bool bypassSkills, bool bypassPassives);  // percent
    float getDpsGlobalBonus();
    float getAttSpeedGlobalBonus();
    float getCritDmgGlobalBonus();
    float getCritChanceGlobalBonus();
    float getBossDmgGlobalBonus();
    float getRangeGlobalBonus();
    // The same for a tower of that evolution level (the statistics show an unevolved one's).
    static float getRangeGlobalBonus(int evolveLvl);

    // ---- Cards, evolution price and pet readiness ----
    // Adds cards (c above 0; anything else is a caller's fault: logged, nothing changes): the first
    // one counts a unique tower, and every card milestone passed raises the milestone level that
    // multiplies the DPS, with the Collector title at 1,500 milestones. Then the stats refresh.
    void giveCards(int cardsAmt);
    // The energy price of the next evolution, by evolution level and rarity.
    int evolveCost() const;
    // What the experience needed for the next evolution is multiplied by on reaching newLevel:
    // 8 at 2, 5 at 3, 4 at 4, 3 at 5, 2 at 6 to 10, 1.5 from 11 on.
    static double evolveExpFactor(int newLevel);
    // The evolve button's state: a full experience bar, stored values that make a real price
    // (evolution 1 or more, a positive finite need) and the energy for it.
    bool canEvolve() const;
    // Whether the tower's pet has the kills, the energy and the room for its next level.
    bool checkPetCanBeUpgraded() const;

    // ---- Skill power, cooldowns and passives ----
    // The factor, at least 1, that scales this tower's skills of a kind: "null", "aura", "combo",
    // "mastery", "weaken", "assassinate".
    float getSkillBonusAmt(const std::string& skillType);
    float getSkillPowerGlobalBonus();
    float getSkillCdGlobalBonus();
    static float getBaseSkillCooldownTime(const std::string& skillName);
    float getSkillCooldownTime(int skillNum);  // 999 for a passive skill or a number outside 1..4
    // The base cooldown of skills 1 to 4, looked up from the titles once, when the definition is
    // set: the timers read them every step.
    std::array<float, 4> baseSkillCooldowns{passiveCooldown, passiveCooldown, passiveCooldown, passiveCooldown};
    void cacheBaseSkillCooldowns();
    // The wiring rows of skills 1 to 4, none for a slot no code applies; set with the roster.
    std::array<const SkillWire*, 4> wiredSkills{};
    // The row of this tower's skill that takes the path; none when no skill of it does.
    const SkillWire* wiredOn(SkillPath path) const {
        for (const SkillWire* wire : wiredSkills)
            if (wire != nullptr && wire->path == path) return wire;
        return nullptr;
    }
    // The passive sums from the auras, combos and masteries of the placed towers; 0 while unplaced.
    float passiveGetDps();
    float passiveGetAttSpeed();
    float passiveGetCritDmg();
    float passiveGetCritChance();
    // The pet perks that enter the stats.
    float petPassiveDps();
    float petPassiveRange();
    float petPassiveSkillCd();
    float petPassiveSkillPower();

    // ---- Pet area perks ----
    // Each reaches every live enemy in the game area within this tower's range, walking the
    // registry from the last enemy to the first.
    void applyPetStun(float stunTime);
    void applyPetDrainage(float drainAmt);
    void applyPetCripple(float crippleTime);
    // Every such enemy back to the path's start and slowed for slowTime by a random 0.2 to 0.9
    // (when stronger than its slow), then the cooldown left of every spell not running x (1 - cut).
    void applyPetMassReset(float slowTime, float cooldownCut);

    // ---- Kill experience ----
    // Fills the evolution bar by expAmt (a full bar announces that the tower can evolve). The
    // font size and the boss, double and ten-fold flags shape the floating text.
    void giveExp(double expAmt, int fontSize, bool isBoss, bool is2x, bool is10x);
    // Where a floating text over the tower starts: its position moved by a random -0.2 to 0.2
    // sideways and 0.2 to 0.6 up (two draws of the game's random source).
    engine::Vec3 floatingTextPoint();

    // ---- Targeting and attacks ----
    // The skills a shot carries, slots 1 to 4.
    using SkillFlags = std::array<bool, 4>;
    // The physics step: perk timers (also off the board), then, while placed and not dragged, the
    // attack and skill timers, the search every second of real time, and at most one attack.
    void fixedUpdate() override;
    // Sets targetEnemy by the tower's priority and boss focus; none when no enemy qualifies.
    void getTargetEnemy();
    // One attack on targetEnemy (which must be set) carrying the fired skills: the damage is
    // booked against the target's savedHp at once and delivered by a delayed hit.
    void attackEnemy(bool useSkill1, bool useSkill2, bool useSkill3, bool useSkill4);
    // Percent chance that a critical hit triples: only damage towers, with the damage commander placed.
    float getSuperCritChance();
    // A moved tower turns about, waits a full interval and starts every skill on full cooldown.
    void resetAttackThings();
    bool isInRange(const Enemy& enemy) const;
    // Whether a point on the ground lies within this tower's range.
    bool reaches(const engine::Vec3& point) const;
    // On a slot of the map; standing: on a slot and not being dragged.
    bool isPlaced() const { return onPlaceNum > 0; }
    bool isStanding() const { return isPlaced() && !isDragAndDropping; }
    // Real seconds since the last search for a target.
    float targetTimer = 0.0f;
    // The last enemy life hit by a first-hit skill.
    Enemy* lastEnemy = nullptr;
    int lastEnemyLifeNumber = 0;

private:
    // ---- Targeting and attacks ----
    void runPerkTimers(float dt);
    // Calls the action for every enemy a pet area perk reaches.
    template <typename Action>
    void forEnemiesInPetReach(Action action);
    std::array<float*, 4> skillCooldownTimers();
    float hitSkillFactor(Enemy& target);
    // Both wait delayTime seconds of real time, also while paused or after the tower left the board,
    // and do nothing once the battle of the attack has ended.
    engine::Routine sendProjectile(float delayTime, Enemy* shotTarget, int battle, float endTime, float moveSpeed);
    engine::Routine dealDamage(float delayTime, Enemy* savedEnemy, int savedLifeNumber, int battle, bool isCrit,
                               double dmgAmt, SkillFlags skills);

    // The floating text (or ready-to-evolve marker) of a gift of kill experience.
    void showExp(double expAmt, int fontSize, bool isBoss, bool is2x, bool is10x);

    void applyFirstTimeDefaults();
    void showEvolutionLook();
    // Both first let go of the slot or pet an earlier load tied to this tower.
    void placeOnSlot();
    void linkPet();
    void writeAnimationSpeed();
};
