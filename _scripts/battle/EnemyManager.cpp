#include "_scripts/battle/EnemyManager.h"

#include <algorithm>
#include <array>

#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/GameManager.h"
#include "engine/core/Engine.h"

EnemyManager* EnemyManager::Instance = nullptr;

namespace {

bool isWaveEnemy(const Enemy* e) { return e->enemyType < Enemy::kSwarm; }

// How many of the second, third and fourth kind a wave brings, by its place in the stage
// (index 0 is the tenth wave).
struct WaveMix {
    int second, third, fourth;
};
constexpr std::array<WaveMix, 10> kWaveMix{{
    {4, 3, 2},  // 10th: with the stage boss
    {0, 0, 0},
    {1, 0, 0},
    {2, 0, 0},
    {3, 0, 0},
    {4, 0, 0},  // 5th: with the mini boss
    {4, 1, 0},
    {4, 2, 0},
    {4, 3, 0},
    {4, 3, 1},
}};

}  // namespace

EnemyManager::~EnemyManager() {
    if (Instance == this) Instance = nullptr;
}

void EnemyManager::awake() { Instance = this; }

void EnemyManager::addEnemyToSpawnList(std::vector<Enemy*>& enemyList, std::vector<Enemy*>& spawnList) {
    if (enemyList.empty()) return;
    const int pick = engine().random.range(0, static_cast<int>(enemyList.size()));
    Enemy* enemy = enemyList[static_cast<std::size_t>(pick)];
    spawnList.push_back(enemy);
    enemyList.erase(enemyList.begin() + pick);
    if (enemy->enemyType == Enemy::kMiniBoss) miniBoss = enemy;
    if (enemy->enemyType == Enemy::kStageBoss) stageBoss = enemy;
}

void EnemyManager::spawnNewWave() {
    // A wave still running is never joined by a second one.
    if (std::any_of(listCurrEnemies.rbegin(), listCurrEnemies.rend(), isWaveEnemy)) return;

    const GameManager& gm = *GameManager::Instance;
    std::vector<Enemy*> first = enemies1, second = enemies2, third = enemies3, fourth = enemies4;
    std::vector<Enemy*> minis = miniBosses, stages = stageBosses;
    std::vector<Enemy*> spawnList;
    auto draw = [&](std::vector<Enemy*>& from, int count) {
        for (int i = 0; i < count; ++i) addEnemyToSpawnList(from, spawnList);
    };

    draw(first, 10);
    const int d = gm.onWaveNum % 10;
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
        if (support != nullptr && support->onPlaceNum > 0) {
            if (support->row7_col3 >= 1) append(resHauler2);
            if (support->row7_col3 >= 2) append(resHauler3);
        }
    }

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
    for (std::size_t i = listCurrEnemies.size(); i-- > 0;) {
        Enemy* enemy = listCurrEnemies[i];
        if (includeSpecialEnemies || isWaveEnemy(enemy)) {
            enemy->initEnemy();
            listCurrEnemies.erase(listCurrEnemies.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}
