// The pools as the scene lays them out: a pool key names a parent object, and the parent's
// children, in order, are the pool's elements. Pool sizes are scene data that way: a repeat of a
// template under the parent.
#include <array>
#include <string>
#include <vector>

#include "_scripts/battle/EnemyUiFollower.h"
#include "_scripts/battle/GoldTextTemplate.h"
#include "_scripts/battle/ObjectPoolManager.h"
#include "_scripts/battle/ParticlesPlayThenHide.h"
#include "_scripts/battle/Projectile.h"
#include "_scripts/battle/SkillsTextTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Text.h"

namespace {

using M = ObjectPoolManager;
using ObjectPool = M::ObjectPool;
using TextPool = std::vector<engine::Text*> M::*;
using GoldTextPool = std::vector<GoldTextTemplate*> M::*;
using ShotPool = std::vector<Projectile*> M::*;

constexpr std::array<std::pair<const char*, ObjectPool>, 27> kObjectPools{{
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
constexpr std::array<std::pair<const char*, GoldTextPool>, 3> kGoldTextPools{{
    {"textExp", &M::textExp},
    {"textExpBoss", &M::textExpBoss},
    {"readyToEvolve", &M::readyToEvolve},
}};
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
    if (parent == nullptr) return {};
    return parent->children();
}

// Stops the load when the element lacks one of the components its pool's users rely on.
template <class... Required>
void require(engine::PropertyReader& reader, const char* key, const engine::GameObject& element, const char* needs) {
    if (((element.getComponent<Required>() == nullptr) || ...))
        reader.fail(key, "element \"" + element.name() + "\" needs " + needs);
}

// The pool's elements as their T.
template <class T, class... Movers>
std::vector<T*> typedPool(engine::PropertyReader& reader, const char* key, const char* needs) {
    std::vector<T*> pool;
    for (engine::GameObject* element : poolChildren(reader, key)) {
        require<T, Movers...>(reader, key, *element, needs);
        pool.push_back(element->getComponent<T>());
    }
    return pool;
}

}  // namespace

void ObjectPoolManager::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "ObjectPoolManager");
    reader.read("parentTextSkills", parentTextSkills);
    for (const auto& [key, pool] : kObjectPools) this->*pool = poolChildren(reader, key);
    // The enemy takes its anchor's follower without asking.
    for (engine::GameObject* follower : enemyUiFollowers)
        require<EnemyUiFollower>(reader, "enemyUiFollowers", *follower, "an EnemyUiFollower");
    textSkills = typedPool<engine::Text, SkillsTextTemplate>(reader, "textSkills", "a Text and a SkillsTextTemplate");
    for (const auto& [key, pool] : kGoldTextPools)
        this->*pool = typedPool<GoldTextTemplate>(reader, key, "a GoldTextTemplate");
    for (const auto& [key, pool] : kShotPools) this->*pool = typedPool<Projectile>(reader, key, "a Projectile");
    // ---- spell effects ----
    for (const auto& [key, pool] : kSpellEffectPools) {
        this->*pool = poolChildren(reader, key);
        for (engine::GameObject* effect : this->*pool)
            require<ParticlesPlayThenHide>(reader, key, *effect, "a ParticlesPlayThenHide");
    }
    // ---- end of spell effects ----
    reader.finish();
}
