// The pools as the scene lays them out: a pool key names a parent object, and the parent's
// children, in order, are the pool's elements. Pool sizes are scene data that way: a repeat of a
// template under the parent.
#include <array>
#include <string>
#include <vector>

#include "_scripts/battle/DmgTextTemplate.h"
#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyHpBar.h"
#include "_scripts/battle/EnemyUiFollower.h"
#include "_scripts/battle/GoldTextTemplate.h"
#include "_scripts/battle/ObjectPoolManager.h"
#include "_scripts/battle/ParticlesPlayThenHide.h"
#include "_scripts/battle/Projectile.h"
#include "_scripts/battle/SkillsTextTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneBinding.h"
#include "engine/ui/Text.h"

namespace {

using M = ObjectPoolManager;
using ObjectPool = M::ObjectPool;
using TextPool = std::vector<engine::Text*> M::*;
using GoldTextPool = std::vector<GoldTextTemplate*> M::*;
using ShotPool = std::vector<Projectile*> M::*;
using HpBarPool = std::vector<EnemyHpBar*> M::*;

// Pairs a scene key with the pool member it fills, as a pointer to member, so configure can fill
// the pools in one loop. The stated size must match the rows: a row too few would leave a pair of
// null pointers at the end, which configure would go on to use.
constexpr std::array<std::pair<const char*, ObjectPool>, 30> kObjectPools{{
    {"enemyUiFollowers", &M::enemyUiFollowers},
    {"towerReadyToEvolve", &M::towerReadyToEvolve},
    {"towerPlaced", &M::towerPlaced},
    {"towerUseSkill", &M::towerUseSkill},
    {"skillPierceShot", &M::skillPierceShot},
    {"skillBerserk", &M::skillBerserk},
    {"skillExplosiveShot", &M::skillExplosiveShot},
    {"skillHeadshot", &M::skillHeadshot},
    {"skillDrain", &M::skillDrain},
    {"skillNuke", &M::skillNuke},
    {"skillBleed", &M::skillBleed},
    {"skillSlow", &M::skillSlow},
    {"skillWeaken", &M::skillWeaken},
    {"skillStun", &M::skillStun},
    {"skillPoison", &M::skillPoison},
    {"skillTeleport", &M::skillTeleport},
    {"skillConfuse", &M::skillConfuse},
    {"skillAssassinate", &M::skillAssassinate},
    {"skillGoldLust", &M::skillGoldLust},
    {"skillRestore", &M::skillRestore},
    {"skillExpBoost", &M::skillExpBoost},
    {"skillBlockMaker", &M::skillBlockMaker},
    {"skillExecute", &M::skillExecute},
    {"impactDamage", &M::impactDamage},
    {"impactSupport", &M::impactSupport},
    {"impactDebuff", &M::impactDebuff},
    {"impactSpecial", &M::impactSpecial},
    {"enemyCritHit", &M::enemyCritHit},
    {"goldDrop", &M::goldDrop},
    {"petPerkTriggered", &M::petPerkTriggered},
}};
// ---- Spell effects: each element is a burst that hides itself, which hands it back ----
constexpr auto kSpellEffectPools = std::to_array<std::pair<const char*, ObjectPool>>({
    {"spellMapDmg", &M::spellMapDmg},
    {"spellPctDmg", &M::spellPctDmg},
    {"spellDpsCover", &M::spellDpsCover},
    {"spellAttSpeedCover", &M::spellAttSpeedCover},
    {"spellCritDmgCover", &M::spellCritDmgCover},
    {"spellCritChanceCover", &M::spellCritChanceCover},
    {"spellGoldDrop", &M::spellGoldDrop},
    {"spellBlocksChance", &M::spellBlocksChance},
    {"spellFreeze", &M::spellFreeze},
    {"spellKillExp", &M::spellKillExp},
    {"spellGameSpeed", &M::spellGameSpeed},
    {"spellLethargy", &M::spellLethargy},
    {"spellDps", &M::spellDps},
    {"spellAttSpeed", &M::spellAttSpeed},
    {"spellCritDmg", &M::spellCritDmg},
    {"spellCritChance", &M::spellCritChance},
});
// ---- end of spell effects ----
constexpr std::array<std::pair<const char*, GoldTextPool>, 9> kGoldTextPools{{
    {"textExp", &M::textExp},
    {"textExpBoss", &M::textExpBoss},
    {"readyToEvolve", &M::readyToEvolve},
    {"textGold", &M::textGold},
    {"textGoldBoss", &M::textGoldBoss},
    {"textEnergy", &M::textEnergy},
    {"textEnergyBoss", &M::textEnergyBoss},
    {"textGem", &M::textGem},
    {"textTech", &M::textTech},
}};
// Each bar pool with the enemy types it serves.
struct HpBarPoolOf {
    // Both the key in the scene data and the pool's name in the message of checkConfigured.
    const char* key;
    HpBarPool pool;
    // Both ends are included; a pool for a single type has the same value twice.
    int firstType, lastType;
};
// Read in three places: configure fills the pools, checkConfigured compares their sizes with the
// scene's enemies, and hpBarsOfType looks a type up. The ranges must not overlap, since the lookup
// takes the first match while the check would count a shared type for both pools.
constexpr std::array<HpBarPoolOf, 5> kHpBarPools{{
    {"enemyHpBarsNormal", &M::enemyHpBarsNormal, Enemy::kNormal, Enemy::kNormal},
    {"enemyHpBarsBoss", &M::enemyHpBarsBoss, Enemy::kMiniBoss, Enemy::kStageBoss},
    {"enemyHpBarsResHauler", &M::enemyHpBarsResHauler, Enemy::kResHauler, Enemy::kResHauler},
    {"enemyHpBarsSwarm", &M::enemyHpBarsSwarm, Enemy::kSwarm, Enemy::kSwarm},
    {"enemyHpBarsSpecial", &M::enemyHpBarsSpecial, Enemy::kTank, Enemy::kNecromancer},
}};

// Names the two ends of the range only, so a pool serving three or more types would lose the
// middle ones in the message.
std::string typesText(const HpBarPoolOf& p) {
    if (p.firstType == p.lastType) return "type " + std::to_string(p.firstType);
    return "types " + std::to_string(p.firstType) + " and " + std::to_string(p.lastType);
}
// The row order carries no meaning here; projectilesOfType ties these lists to tower types.
constexpr std::array<std::pair<const char*, ShotPool>, 4> kShotPools{{
    {"projectileDamage", &M::projectileDamage},
    {"projectileSupport", &M::projectileSupport},
    {"projectileDebuff", &M::projectileDebuff},
    {"projectileSpecial", &M::projectileSpecial},
}};

// The children of the parent the key names; none when the key is absent.
std::vector<engine::GameObject*> poolChildren(engine::PropertyReader& reader, const char* key) {
    engine::GameObject* parent = nullptr;
    reader.read(key, parent);
    // An absent key is no error at this point: the pool stays empty and its getter finds nothing.
    // For health bars, checkConfigured later refuses an empty pool if the scene has enemies that
    // need it.
    if (parent == nullptr) return {};
    return parent->children();
}

// Stops the load when the element lacks one of the components its pool's users rely on.
template <class... Required>
void require(engine::PropertyReader& reader, const char* key, const engine::GameObject& element, const char* needs) {
    // One missing component is enough to fail. The needs text is used only for the message, so it
    // must be kept in step with the template arguments by hand.
    if (((element.getComponent<Required>() == nullptr) || ...))
        reader.fail(key, "element \"" + element.name() + "\" needs " + needs);
}

// The pool's elements as their T.
template <class T, class... Movers>
std::vector<T*> typedPool(engine::PropertyReader& reader, const char* key, const char* needs) {
    // Filled in the order of the children, which is also the order in which the getters look for a
    // hidden element.
    std::vector<T*> pool;
    for (engine::GameObject* element : poolChildren(reader, key)) {
        // Checked before the element is stored, because the getters dereference each entry without
        // a null test. T is what the list holds; the Movers are only required to be there.
        require<T, Movers...>(reader, key, *element, needs);
        pool.push_back(element->getComponent<T>());
    }
    return pool;
}

}  // namespace

// Each pool is assigned as a whole rather than appended to, so its contents come from this call
// alone.
void ObjectPoolManager::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "ObjectPoolManager");
    reader.read("parentTextSkills", parentTextSkills);
    reader.read("parentTextDmg", parentTextDmg);
    // Has to come before the follower check below, which walks the list filled here.
    for (const auto& [key, pool] : kObjectPools) this->*pool = poolChildren(reader, key);
    // The enemy takes its anchor's follower without asking.
    for (engine::GameObject* follower : enemyUiFollowers)
        require<EnemyUiFollower>(reader, "enemyUiFollowers", *follower, "an EnemyUiFollower");
    // The list holds the Text, while the template beside it is only checked for, so whoever takes
    // a Text from the pool can rely on finding its template on the same object.
    textSkills = typedPool<engine::Text, SkillsTextTemplate>(reader, "textSkills", "a Text and a SkillsTextTemplate");
    textPerks = typedPool<engine::Text, SkillsTextTemplate>(reader, "textPerks", "a Text and a SkillsTextTemplate");
    textDmg = typedPool<engine::Text, DmgTextTemplate>(reader, "textDmg", "a Text and a DmgTextTemplate");
    for (const HpBarPoolOf& bars : kHpBarPools)
        this->*bars.pool = typedPool<EnemyHpBar>(reader, bars.key, "an EnemyHpBar");
    for (const auto& [key, pool] : kGoldTextPools)
        this->*pool = typedPool<GoldTextTemplate>(reader, key, "a GoldTextTemplate");
    for (const auto& [key, pool] : kShotPools) this->*pool = typedPool<Projectile>(reader, key, "a Projectile");
    // ---- spell effects ----
    for (const auto& [key, pool] : kSpellEffectPools) {
        // Each effect must carry the component that hides it. Without one it would stay shown
        // after its first cast and never count as free again.
        this->*pool = poolChildren(reader, key);
        for (engine::GameObject* effect : this->*pool)
            require<ParticlesPlayThenHide>(reader, key, *effect, "a ParticlesPlayThenHide");
    }
    // ---- end of spell effects ----
    reader.finish();
}

// Compares bars with enemies at load time, because a pool cannot grow during play and an enemy
// keeps the bar it takes. It reads the enemyType of other objects, so those must have been
// configured before it runs.
void ObjectPoolManager::checkConfigured(engine::SceneBinding& binding) {
    // The type itself is the index, hence the + 1: the highest type, kNecromancer, needs an entry
    // too. The braces start the counts at 0.
    std::array<std::size_t, Enemy::kNecromancer + 1> enemiesOfType{};
    gameObject().scene().forEachObject([&](engine::GameObject& object) {
        if (const Enemy* enemy = object.getComponent<Enemy>()) ++enemiesOfType[static_cast<std::size_t>(enemy->enemyType)];
    });
    for (const HpBarPoolOf& bars : kHpBarPools) {
        std::size_t enemies = 0;
        // The types sharing a pool are added up: three mini bosses and one stage boss need four
        // bars in enemyHpBarsBoss.
        for (int type = bars.firstType; type <= bars.lastType; ++type) enemies += enemiesOfType[static_cast<std::size_t>(type)];
        const std::size_t held = (this->*bars.pool).size();
        // Spare bars are fine, and so is an empty pool when the scene has no enemy of its types.
        if (held < enemies)
            binding.fail(std::string("ObjectPoolManager.") + bars.key + ": holds " + std::to_string(held) +
                         " bars; the scene has " + std::to_string(enemies) + " enemies of " + typesText(bars) +
                         ", each keeping a bar of its own");
    }
}

// The result refers to the manager's own list, not to a copy, so it must not be kept beyond the
// manager's life.
const std::vector<EnemyHpBar*>& ObjectPoolManager::hpBarsOfType(int enemyType) const {
    static const std::vector<EnemyHpBar*> none;
    // A type between two rows' ranges, below the first or above the last matches nothing and gets
    // the empty list.
    for (const HpBarPoolOf& bars : kHpBarPools)
        if (enemyType >= bars.firstType && enemyType <= bars.lastType) return this->*bars.pool;
    return none;
}
