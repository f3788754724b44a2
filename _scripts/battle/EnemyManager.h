#pragma once
#include <string>
#include <vector>

#include "_scripts/battle/Enemy.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// Owns the battlefield's enemies: the scene's pre-made enemies in spawn lists, the registry of the
// enemies on the field, and the current map's path. Each wave is drawn from the spawn lists by the
// wave number; nothing is created or destroyed while playing.
class EnemyManager : public engine::Component {
public:
    // The last one created wins.
    static EnemyManager* Instance;

    // A wave draws without replacement, so the scene holds at least this many of each list.
    static constexpr std::size_t kMinEnemies1 = 10;
    static constexpr std::size_t kMinEnemies2 = 4;
    static constexpr std::size_t kMinEnemies3 = 3;
    static constexpr std::size_t kMinEnemies4 = 2;
    // Game seconds between two swarm releases.
    static constexpr float kSwarmInterval = 0.33f;

    ~EnemyManager() override;
    void awake() override;
    // The swarm trickle.
    void update() override;
    // Takes the spawn lists, the haulers, the tank, the necromancer and the six paths from the
    // scene and checks them: the minimum list sizes, the kind of every enemy, and paths of at least
    // two waypoints on the ground. A scene that breaks a rule does not load.
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;

    // Every enemy on the field or waiting to enter it, in release order.
    std::vector<Enemy*> listCurrEnemies;
    std::vector<Enemy*> enemies1;
    std::vector<Enemy*> enemies2;
    std::vector<Enemy*> enemies3;
    std::vector<Enemy*> enemies4;
    std::vector<Enemy*> miniBosses;
    std::vector<Enemy*> stageBosses;
    // The bosses last drawn into a wave; none before the first boss wave of the run.
    Enemy* miniBoss = nullptr;
    Enemy* stageBoss = nullptr;
    Enemy* resHauler = nullptr;
    Enemy* resHauler2 = nullptr;
    Enemy* resHauler3 = nullptr;
    std::vector<Enemy*> swarmEnemies;
    Enemy* tankBoss = nullptr;
    Enemy* techBoss = nullptr;

    // Waypoints, the first one the entry point.
    std::vector<engine::GameObject*> pathUseList;
    std::vector<engine::GameObject*> pathForest;
    std::vector<engine::GameObject*> pathSnow;
    std::vector<engine::GameObject*> pathDungeon;
    std::vector<engine::GameObject*> pathCemetary;
    std::vector<engine::GameObject*> pathDesert;
    std::vector<engine::GameObject*> pathMarketplace;

    // Builds and releases the wave of GameManager::onWaveNum; does nothing while a wave enemy is
    // still in the registry.
    void spawnNewWave();
    // Moves one enemy drawn at random from enemyList to spawnList; nothing from an empty list (the
    // scene check keeps the scene's lists long enough for every draw a wave makes). An enemy that
    // is dead but not yet paid leaves enemyList undrawn: its payout would park it mid-wave.
    void addEnemyToSpawnList(std::vector<Enemy*>& enemyList, std::vector<Enemy*>& spawnList);
    // Resets and removes the wave enemies, or every enemy with includeSpecialEnemies, which also
    // starts a new battle (a prestige, a cloud take-over).
    void removeAllEnemies(bool includeSpecialEnemies);
    // Calls a special enemy (a swarm peasant, the tank, the necromancer): into the registry, heading for the first
    // waypoint after the entry once `wait` game seconds have passed, with its health set anew.
    void releaseSpecialEnemy(Enemy& enemy, float wait = 0.01f);
    // Switches every enemy of the registry to the named animator state.
    void allEnemiesPlayAnim(const std::string& animName);

    // ---- The battle generation ----
    // A battle ends when every enemy is removed (removeAllEnemies(true)) and when a record is
    // loaded. What the ended battle still had scheduled (payouts, wave ends, hits in flight) would
    // pay into, or end a wave of, a record it never saw: each takes the generation when it is
    // scheduled and does nothing once it has moved. The enemies still dying in the ended battle
    // are parked unpaid.
    void startNewBattle();
    // The running battle's generation; 0 without an enemy manager.
    static int battleGeneration();
    static bool battleEndedSince(int generation) { return generation != battleGeneration(); }

private:
    float swarmTimer = 0.0f;
    int generation = 0;

    // Every enemy the scene's lists name.
    std::vector<Enemy*> sceneEnemies() const;
};
