#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class EnemyHpBar;
class GoldTextTemplate;
class Projectile;
namespace engine {
class GameObject;
class Text;
}

// The pools of scene objects the battle shows for a moment. Nothing is created while playing: a
// pool is a list of scene objects made in advance.
class ObjectPoolManager : public engine::Component {
public:
    // The last one created wins.
    static ObjectPoolManager* Instance;
    // Names one of the object pools below, for callers that pick a pool without holding the manager.
    using ObjectPool = std::vector<engine::GameObject*> ObjectPoolManager::*;

    ~ObjectPoolManager() override;
    void awake() override;
    // Each pool key names a parent object of the scene; its children, in order, are the pool.
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    // Every health-bar pool holds a bar for each enemy of the scene of its types.
    void checkConfigured(engine::SceneBinding& binding) override;

    // ---- Getters ----
    // The first element whose object is hidden, in list order, or none when all are in use; a pool
    // never grows. The caller places and shows it; it hides itself when done, which hands it back.
    static engine::GameObject* getSceneObject(const std::vector<engine::GameObject*>& pool);
    static engine::Text* getText(const std::vector<engine::Text*>& pool);
    static GoldTextTemplate* getGoldText(const std::vector<GoldTextTemplate*>& pool);
    static Projectile* getProjectile(const std::vector<Projectile*>& pool);
    static EnemyHpBar* getEnemyHpBar(const std::vector<EnemyHpBar*>& pool);

    // ---- Parents ----
    // Where the skill words stand; they never leave it (see SkillsTextTemplate).
    engine::GameObject* parentTextSkills = nullptr;
    // Where the damage numbers stand; they never leave it either (see FloatingWord).
    engine::GameObject* parentTextDmg = nullptr;

    // ---- Texts ----
    // Skill words over enemies and restored towers; each carries a SkillsTextTemplate.
    std::vector<engine::Text*> textSkills;
    // Kill experience over towers, of ordinary enemies and of bosses.
    std::vector<GoldTextTemplate*> textExp, textExpBoss;
    // The ready-to-evolve marker over a tower whose bar was already full: the evolve icon rising.
    std::vector<GoldTextTemplate*> readyToEvolve;
    // Damage numbers over enemies; each carries a DmgTextTemplate.
    std::vector<engine::Text*> textDmg;
    // Reward texts of kills and farm hits: gold, boss gold, energy, the energy of bosses, haulers
    // and the tank, and the single gem and tech texts.
    std::vector<GoldTextTemplate*> textGold, textGoldBoss, textEnergy, textEnergyBoss, textGem, textTech;
    // Pet perk words over towers; each carries a SkillsTextTemplate.
    std::vector<engine::Text*> textPerks;

    // ---- Enemy UI things ----
    // One screen anchor per enemy, each with an EnemyUiFollower; taken once, on the enemy's first frame.
    std::vector<engine::GameObject*> enemyUiFollowers;
    // Health bars by enemy type, each enemy taking one on its first frame: normal enemies (type 1),
    // mini and stage bosses (2, 3), resource haulers (4), swarm enemies (5), tank and necromancer
    // (6, 7).
    std::vector<EnemyHpBar*> enemyHpBarsNormal, enemyHpBarsBoss, enemyHpBarsResHauler, enemyHpBarsSwarm,
        enemyHpBarsSpecial;
    // The bar pool of an enemy type; an empty list for any other type.
    const std::vector<EnemyHpBar*>& hpBarsOfType(int enemyType) const;

    // ---- Particles ----
    // The ready-to-evolve markers: element k - 1 belongs to slot number k (tower slots from 1,
    // commander slots from 11).
    std::vector<engine::GameObject*> towerReadyToEvolve;
    // The effect shown where a tower or a commander was put on a slot.
    std::vector<engine::GameObject*> towerPlaced;
    // A tower fired a skill.
    std::vector<engine::GameObject*> towerUseSkill;
    // The skill effects over enemies (skillRestore over the restored towers).
    std::vector<engine::GameObject*> skillPierceShot, skillBerserk, skillExplosiveShot, skillHeadshot, skillDrain,
        skillNuke, skillBleed, skillSlow, skillWeaken, skillStun, skillPoison, skillTeleport, skillConfuse,
        skillAssassinate, skillGoldLust, skillRestore, skillExpBoost, skillBlockMaker, skillExecute;
    // A critical hit over the enemy; a kill's reward where the enemy fell; a pet's perk fired.
    std::vector<engine::GameObject*> enemyCritHit, goldDrop, petPerkTriggered;

    // ---- Spell effects ----
    // A spell's effect over the field at its cast: pools of one object each, spell 1 to 12 in
    // spell order (spells 3 to 6 show their cover).
    std::vector<engine::GameObject*> spellMapDmg, spellPctDmg, spellDpsCover, spellAttSpeedCover, spellCritDmgCover,
        spellCritChanceCover, spellGoldDrop, spellBlocksChance, spellFreeze, spellKillExp, spellGameSpeed, spellLethargy;
    // The effects of spells 3 to 6 over each tower on the board.
    std::vector<engine::GameObject*> spellDps, spellAttSpeed, spellCritDmg, spellCritChance;
    // ---- end of spell effects ----

    // ---- Projectiles and impacts ----
    // Shots and their impacts by the shooter's tower type 1 to 4.
    std::vector<Projectile*> projectileDamage, projectileSupport, projectileDebuff, projectileSpecial;
    std::vector<engine::GameObject*> impactDamage, impactSupport, impactDebuff, impactSpecial;
    // The lists of a tower type; an empty list for any other type.
    const std::vector<Projectile*>& projectilesOfType(int towerType) const;
    const std::vector<engine::GameObject*>& impactsOfType(int towerType) const;

    // A free element of the pool placed at `at` and shown; nothing when the pool (or the manager)
    // has none free.
    static void showAt(ObjectPool pool, engine::Vec3 at);
};
