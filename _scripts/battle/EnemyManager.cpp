/*
 * Turns the wave number into a randomly ordered set of pre-made enemies with staggered start
 * times, and trickles swarm enemies onto the field between them. configure fills the lists,
 * spawnNewWave draws from copies of them through addEnemyToSpawnList, and whatever is released
 * enters listCurrEnemies, the registry that also holds back a second wave. removeAllEnemies
 * empties that registry in part or in full; a full removal goes on to startNewBattle, whose
 * counter lets work scheduled earlier notice that its battle is over.
 */
#include "_scripts/battle/EnemyManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/CommanderCells.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/world/Animator.h"

EnemyManager* EnemyManager::Instance = nullptr;

namespace {

// How many of the second, third and fourth kind a wave brings, by its place in the stage
// (index 0 is the tenth wave).
struct WaveMix {
    int second, third, fourth;
};
// Indexed by the last digit of the wave number: wave 27 reads index 7, {4, 2, 0}, so with the ten
// of the first kind it brings 16 normal enemies. No entry exceeds the list minimums 4, 3 and 2
// that configure enforces; raising one here means raising its minimum too.
constexpr std::array<WaveMix, 10> kWaveMix{{
    {4, 3, 2},  // 10th: with the stage boss
    {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0},
    {4, 0, 0},  // 5th: with the mini boss
    {4, 1, 0}, {4, 2, 0}, {4, 3, 0}, {4, 3, 1},
}};

// ---- Reading and checking the scene's lists ----

std::string kindName(int type) { return "type " + std::to_string(type); }

// Resolves one name and checks its kind. The callers rely on reader.fail not returning: readEnemy
// dereferences the name right after its null check.
Enemy& enemyNamed(engine::PropertyReader& reader, const char* key, const nlohmann::json& name, int type) {
    if (!name.is_string()) reader.fail(key, "expected an enemy's object name, got " + name.dump());
    Enemy& enemy = reader.binding().component<Enemy>(name.get<std::string>());
    if (enemy.enemyType != type)
        reader.fail(key, "\"" + name.get<std::string>() + "\" is an enemy of " + kindName(enemy.enemyType) +
                             "; this list holds enemies of " + kindName(type));
    return enemy;
}

std::vector<Enemy*> readEnemies(engine::PropertyReader& reader, const char* key, int type, std::size_t minimum) {
    std::vector<Enemy*> list;
    if (const nlohmann::json* names = reader.take(key)) {
        if (!names->is_array()) reader.fail(key, "expected a list of enemy object names");
        for (const nlohmann::json& name : *names) {
            Enemy* enemy = &enemyNamed(reader, key, name, type);
            // A draw removes one entry at a time, so an enemy listed twice could be drawn twice
            // into one wave and stand in the registry twice.
            if (std::find(list.begin(), list.end(), enemy) != list.end())
                reader.fail(key, "names \"" + name.get<std::string>() + "\" twice");
            list.push_back(enemy);
        }
    }
    // A missing key leaves the list empty and is caught here, since each caller passes a minimum
    // of at least 1.
    if (list.size() < minimum)
        reader.fail(key, "holds " + std::to_string(list.size()) + " enemies; a wave needs at least " +
                             std::to_string(minimum));
    return list;
}

Enemy* readEnemy(engine::PropertyReader& reader, const char* key, int type) {
    const nlohmann::json* name = reader.take(key);
    if (name == nullptr) reader.fail(key, "is required");
    return &enemyNamed(reader, key, *name, type);
}

std::vector<engine::GameObject*> readPath(engine::PropertyReader& reader, const char* key) {
    std::vector<engine::GameObject*> path;
    const nlohmann::json* names = reader.take(key);
    if (names == nullptr || !names->is_array()) reader.fail(key, "expected a list of waypoint object names");
    for (const nlohmann::json& name : *names) {
        if (!name.is_string()) reader.fail(key, "expected a waypoint's object name, got " + name.dump());
        engine::GameObject& waypoint = reader.binding().object(name.get<std::string>());
        // Enemies walk on the ground; every distance of the battle is measured there.
        if (waypoint.worldPosition().y != 0.0f) reader.fail(key, "waypoint \"" + waypoint.name() + "\" is off the ground (y must be 0)");
        path.push_back(&waypoint);
    }
    if (path.size() < 2) reader.fail(key, "needs at least two waypoints, an entry and an end");
    return path;
}

}  // namespace

EnemyManager::~EnemyManager() {
    // Cleared only by the current holder, so destroying an older manager leaves a newer one
    // registered.
    if (Instance == this) Instance = nullptr;
}

void EnemyManager::awake() { Instance = this; }

void EnemyManager::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "EnemyManager");
    enemies1 = readEnemies(reader, "enemies1", Enemy::kNormal, kMinEnemies1);
    enemies2 = readEnemies(reader, "enemies2", Enemy::kNormal, kMinEnemies2);
    enemies3 = readEnemies(reader, "enemies3", Enemy::kNormal, kMinEnemies3);
    enemies4 = readEnemies(reader, "enemies4", Enemy::kNormal, kMinEnemies4);
    miniBosses = readEnemies(reader, "miniBosses", Enemy::kMiniBoss, 1);
    stageBosses = readEnemies(reader, "stageBosses", Enemy::kStageBoss, 1);
    resHauler = readEnemy(reader, "resHauler", Enemy::kResHauler);
    resHauler2 = readEnemy(reader, "resHauler2", Enemy::kResHauler);
    resHauler3 = readEnemy(reader, "resHauler3", Enemy::kResHauler);
    swarmEnemies = readEnemies(reader, "swarmEnemies", Enemy::kSwarm, 1);
    tankBoss = readEnemy(reader, "tankBoss", Enemy::kTank);
    techBoss = readEnemy(reader, "techBoss", Enemy::kNecromancer);
    pathForest = readPath(reader, "pathForest");
    pathSnow = readPath(reader, "pathSnow");
    pathDungeon = readPath(reader, "pathDungeon");
    pathCemetary = readPath(reader, "pathCemetary");
    pathDesert = readPath(reader, "pathDesert");
    pathMarketplace = readPath(reader, "pathMarketplace");
    reader.finish();
}

void EnemyManager::addEnemyToSpawnList(std::vector<Enemy*>& enemyList, std::vector<Enemy*>& spawnList) {
    std::erase_if(enemyList, std::mem_fn(&Enemy::awaitsPayout));
    // The scene check keeps every list long enough for a wave; a list built by hand may not be.
    if (enemyList.empty()) return;
    // The pick is used as an index as it stands, so the upper bound has to be exclusive: a list of
    // four yields 0 to 3.
    const int pick = engine().random.range(0, static_cast<int>(enemyList.size()));
    Enemy* enemy = enemyList[static_cast<std::size_t>(pick)];
    spawnList.push_back(enemy);
    enemyList.erase(enemyList.begin() + pick);
    if (enemy->enemyType == Enemy::kMiniBoss) miniBoss = enemy;
    if (enemy->enemyType == Enemy::kStageBoss) stageBoss = enemy;
}
void EnemyManager::spawnNewWave() {
    // A wave still running is never joined by a second one.
    if (std::any_of(listCurrEnemies.rbegin(), listCurrEnemies.rend(), std::mem_fn(&Enemy::isWaveEnemy))) return;

    const GameManager& gm = *GameManager::Instance;
    // Draws erase from these copies, which leaves the member lists whole for the next wave. The
    // copies hold pointers, so the enemies themselves are shared.
    std::vector<Enemy*> first = enemies1, second = enemies2, third = enemies3, fourth = enemies4;
    std::vector<Enemy*> minis = miniBosses, stages = stageBosses;
    std::vector<Enemy*> spawnList;
    auto draw = [&](std::vector<Enemy*>& from, int count) {
        for (int i = 0; i < count; ++i) addEnemyToSpawnList(from, spawnList);
    };

    draw(first, 10);
    const int d = gm.onWaveNum % 10;
    // The remainder takes the sign of the wave number: -3 gives -3, lifted here to index 7, so the
    // lookup stays inside the table.
    const WaveMix& mix = kWaveMix[static_cast<std::size_t>(d < 0 ? d + 10 : d)];
    draw(second, mix.second);
    draw(third, mix.third);
    draw(fourth, mix.fourth);
    if (d == 5) draw(minis, 1);
    if (d == 0) draw(stages, 1);
    if ((d == 3 || d == 8) && gm.settingsResHaulers) {
        auto append = [&](Enemy* hauler) {
            if (hauler != nullptr) spawnList.push_back(hauler);
        };
        append(resHauler);
        const Commander* support =
            TowerManager::Instance != nullptr ? TowerManager::Instance->commanderSupport : nullptr;
        if (CommanderCells::isPlaced(support)) {
            // The two thresholds add up: a value of 1 sends two haulers in all, and 2 or more
            // sends three.
            if (support->row7_col3 >= 1) append(resHauler2);
            if (support->row7_col3 >= 2) append(resHauler3);
        }
    }

    // The whole wave is registered and spawned in this one call; only the waits differ. At game
    // speed 2 the first wait is 0.5, and random gaps of 0.7 and 1.0 make the next ones 1.2 and
    // 2.2. Picking at random again mixes the kinds, so bosses and haulers have no fixed place in
    // the order.
    float t = 1.0f / gm.gameSpeed;
    while (!spawnList.empty()) {
        const int pick = engine().random.range(0, static_cast<int>(spawnList.size()));
        Enemy* enemy = spawnList[static_cast<std::size_t>(pick)];
        listCurrEnemies.push_back(enemy);
        spawnList.erase(spawnList.begin() + pick);
        enemy->waitToMoveTimer = t;
        const float r = engine().random.range(0.4f, 1.2f);
        enemy->onPathNum = 1;
        enemy->spawnEnemy();
        t += r;
    }
}

void EnemyManager::removeAllEnemies(bool includeSpecialEnemies) {
    // Walks backwards because erasing shifts only the entries behind the index, which have been
    // visited already. Walking forwards would skip the enemy after each one removed.
    for (std::size_t i = listCurrEnemies.size(); i-- > 0;) {
        Enemy* enemy = listCurrEnemies[i];
        if (includeSpecialEnemies || enemy->isWaveEnemy()) {
            enemy->initEnemy();
            listCurrEnemies.erase(listCurrEnemies.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Clearing just the wave enemies keeps the generation, so payouts already scheduled in this
    // battle still count.
    if (includeSpecialEnemies) startNewBattle();
}

void EnemyManager::startNewBattle() {
    // Compared only for equality by battleEndedSince, so one step is enough to make every
    // generation taken earlier in this battle out of date.
    ++generation;
    // Dead and out of the registry, waiting for a payout that will not come: parked here, or they
    // would lie on the field and stay out of every wave.
    for (Enemy* enemy : sceneEnemies()) {
        if (!enemy->awaitsPayout) continue;
        enemy->awaitsPayout = false;
        enemy->initEnemy();
    }
}

int EnemyManager::battleGeneration() { return Instance != nullptr ? Instance->generation : 0; }

// Gathers from the scene's lists and not from the registry, because startNewBattle looks for
// enemies that have already left the registry. Single enemies that were not set are skipped.
std::vector<Enemy*> EnemyManager::sceneEnemies() const {
    std::vector<Enemy*> all;
    for (const std::vector<Enemy*>* list : {&enemies1, &enemies2, &enemies3, &enemies4, &miniBosses, &stageBosses,
                                            &swarmEnemies})
        all.insert(all.end(), list->begin(), list->end());
    for (Enemy* single : {resHauler, resHauler2, resHauler3, tankBoss, techBoss})
        if (single != nullptr) all.push_back(single);
    return all;
}

void EnemyManager::allEnemiesPlayAnim(const std::string& animName) {
    for (Enemy* enemy : listCurrEnemies)
        if (enemy->animator != nullptr) enemy->animator->play(animName);
}

void EnemyManager::update() {
    if (DataManager::Instance == nullptr || !DataManager::Instance->gameIsLoaded) return;
    const GameManager& gm = *GameManager::Instance;
    // Pausing or running out of swarm time leaves swarmTimer where it was, so the next active
    // stretch continues from the part already counted.
    if (gm.gameIsPaused || gm.swarmEnemyActiveTime <= 0) return;
    // Counts game time: frames of 0.02 s at speed 3 add 0.06 each, so the 0.33 interval is passed
    // on the sixth frame, at 0.36.
    swarmTimer += engine().time.deltaTime * gm.gameSpeed;
    if (swarmTimer < kSwarmInterval) return;
    // The rest over the interval is dropped: a slow frame never releases two at once.
    swarmTimer = 0.0f;
    // Both conditions are needed: an enemy off the field that still has health may be registered
    // and waiting to enter, and releasing it again would list it twice.
    auto free = std::find_if(swarmEnemies.begin(), swarmEnemies.end(),
                             [](const Enemy* e) { return !e->isInGameArea && e->currHp <= 0.0; });
    // With no enemy free the interval is already spent, so the next attempt comes a full interval
    // later.
    if (free == swarmEnemies.end()) return;
    Enemy* enemy = *free;
    releaseSpecialEnemy(*enemy);
}

// Does not check whether the enemy is already registered; the caller must pass one that is not, as
// update does through its search. Path index and wait are set before spawnEnemy, the same order
// spawnNewWave uses.
void EnemyManager::releaseSpecialEnemy(Enemy& enemy, float wait) {
    listCurrEnemies.push_back(&enemy);
    enemy.onPathNum = 1;
    enemy.waitToMoveTimer = wait;
    enemy.spawnEnemy();
}
