// The pools as the scene lays them out: a pool key names a parent object, and the parent's
// children, in order, are the pool's elements. Pool sizes are scene data that way: a repeat of a
// template under the parent.
#include <array>
#include <string>
#include <vector>

#include "_scripts/battle/ObjectPoolManager.h"
#include "_scripts/battle/Projectile.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"

namespace {

using ObjectPool = std::vector<engine::GameObject*> ObjectPoolManager::*;
using ShotPool = std::vector<Projectile*> ObjectPoolManager::*;

constexpr std::array<std::pair<const char*, ObjectPool>, 6> kObjectPools{{
    {"towerReadyToEvolve", &ObjectPoolManager::towerReadyToEvolve},
    {"towerPlaced", &ObjectPoolManager::towerPlaced},
    {"impactDamage", &ObjectPoolManager::impactDamage},
    {"impactSupport", &ObjectPoolManager::impactSupport},
    {"impactDebuff", &ObjectPoolManager::impactDebuff},
    {"impactSpecial", &ObjectPoolManager::impactSpecial},
}};
constexpr std::array<std::pair<const char*, ShotPool>, 4> kShotPools{{
    {"projectileDamage", &ObjectPoolManager::projectileDamage},
    {"projectileSupport", &ObjectPoolManager::projectileSupport},
    {"projectileDebuff", &ObjectPoolManager::projectileDebuff},
    {"projectileSpecial", &ObjectPoolManager::projectileSpecial},
}};

// The children of the parent the key names; none when the key is absent.
std::vector<engine::GameObject*> poolChildren(engine::PropertyReader& reader, const char* key) {
    engine::GameObject* parent = nullptr;
    reader.read(key, parent);
    if (parent == nullptr) return {};
    return parent->children();
}

}  // namespace

void ObjectPoolManager::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "ObjectPoolManager");
    for (const auto& [key, pool] : kObjectPools) this->*pool = poolChildren(reader, key);
    for (const auto& [key, pool] : kShotPools) {
        std::vector<Projectile*> shots;
        for (engine::GameObject* element : poolChildren(reader, key)) {
            auto* shot = element->getComponent<Projectile>();
            if (shot == nullptr) reader.fail(key, "element \"" + element->name() + "\" has no Projectile");
            shots.push_back(shot);
        }
        this->*pool = std::move(shots);
    }
    reader.finish();
}
