#pragma once
// A headless board for the attack tests: the record, the managers the attack and the damage intake
// reach, the 40 towers of data/towers.json, a straight path of four waypoints along +x, and enemies
// placed by hand. The clock is the engine's frame loop: one frame of 0.02 s is one physics step.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/ObjectPoolManager.h"
#include "_scripts/battle/Projectile.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerDefinitions.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerRoster.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

class AttackBoard : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    AttackBoard() {
        eng.random.setSeed(11);
        engine::Scene& scene = eng.activeScene();
        record = &scene.createObject("GameManager").addComponent<GameManager>();
        data = &scene.createObject("DataManager").addComponent<DataManager>();
        scene.createObject("UIManager").addComponent<UIManager>();
        pools = &scene.createObject("ObjectPoolManager").addComponent<ObjectPoolManager>();
        towers = &scene.createObject("TowerManager").addComponent<TowerManager>();
        enemies = &scene.createObject("EnemyManager").addComponent<EnemyManager>();
        TowerRoster::build(scene, TowerDefinitions::load(TowerDefinitions::shippedFile()), *towers);
        towers->commanderDps = &scene.createObject("commanderDps").addComponent<Commander>();
        for (int i = 0; i < 4; ++i) {
            engine::GameObject& point = scene.createObject("waypoint" + std::to_string(i));
            point.transform.position = {10.0f * static_cast<float>(i), 0.0f, 0.0f};
            enemies->pathUseList.push_back(&point);
        }
        record->settingsParticleEffects = false;
        data->gameIsLoaded = true;
    }

    // A tower of the roster standing at `at` as if placed, with plain stats and no skill ready.
    Tower& placeTower(std::string_view id, engine::Vec3 at = {}) {
        Tower& t = *towers->allTowers.at(indexOf(id));
        t.onPlaceNum = 1;
        t.evolveLvl = 1;  // as loaded: a tower never saved has the first-time values
        t.gameObject().setWorldPosition(at);
        t.useRange = 5.0f;
        t.useDmg = 100.0;
        t.useCritDmg = 250.0;
        t.useCritChance = 0.0f;
        t.useAttSpeed = 1.0f;
        t.skillCooldownTimer1 = t.skillCooldownTimer2 = t.skillCooldownTimer3 = t.skillCooldownTimer4 = 999.0f;
        return t;
    }
    static std::size_t indexOf(std::string_view id) {
        const auto& order = TowerDefinitions::rosterOrder;
        return static_cast<std::size_t>(std::find(order.begin(), order.end(), id) - order.begin());
    }

    // An enemy on the field, standing still: in the registry, in the game area, its next waypoint
    // `pathNum`, zero height (so shots fly the ground distance).
    Enemy& addEnemy(engine::Vec3 at, double hp = 1000.0, int type = Enemy::kNormal, int pathNum = 1) {
        engine::GameObject& object = eng.activeScene().createObject("enemy" + std::to_string(enemyCount++));
        Enemy& e = object.addComponent<Enemy>();
        e.enemyType = type;
        object.setWorldPosition(at);
        e.currHp = e.savedHp = e.maxHp = hp;
        e.isInGameArea = true;
        e.onPathNum = pathNum;
        e.enemyHeight = 0.0f;
        e.setEnabled(false);  // enemies stand where the test puts them: their own frame step is off
        enemies->listCurrEnemies.push_back(&e);
        return e;
    }

    // Frames of one physics step each; delayed hits and routines run in the same frames.
    void runSteps(int steps) {
        for (int i = 0; i < steps; ++i) eng.runFrame(kStep);
    }
    void runSeconds(float seconds) { runSteps(static_cast<int>(seconds / kStep + 0.5f)); }

    engine::Engine eng;
    GameManager* record = nullptr;
    DataManager* data = nullptr;
    ObjectPoolManager* pools = nullptr;
    TowerManager* towers = nullptr;
    EnemyManager* enemies = nullptr;
    int enemyCount = 0;
};
