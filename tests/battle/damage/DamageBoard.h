#pragma once
// A headless board for the damage and payout tests: the record and the managers a hit reaches, the
// 40 towers of data/towers.json, four slots in a row and enemies put straight into the registry.
// Time moves by running the delayed calls that are due, so nothing walks or attacks on its own.
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/Tower.h"
#include "_scripts/battle/TowerDefinitions.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/battle/TowerPlacement.h"
#include "_scripts/battle/TowerRoster.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/world/SpriteRenderer.h"

class DamageBoard : public ::testing::Test {
protected:
    static constexpr std::uint64_t kSeed = 11;

    DamageBoard() {
        eng.random.setSeed(kSeed);
        engine::Scene& scene = eng.activeScene();
        gm = &add<GameManager>("GameManager");
        data = &add<DataManager>("DataManager");
        data->gameIsLoaded = true;
        ui = &add<UIManager>("UIManager");
        towers = &add<TowerManager>("TowerManager");
        TowerRoster::build(scene, TowerDefinitions::load(TowerDefinitions::shippedFile()), *towers);
        enemies = &add<EnemyManager>("EnemyManager");
        for (int n = 1; n <= 4; ++n) {
            engine::GameObject& object = scene.createObject("slot" + std::to_string(n));
            object.transform.position = {static_cast<float>(3 * (n - 1)), 0.0f, 0.0f};
            object.addComponent<engine::SpriteRenderer>();
            auto& slot = object.addComponent<TowerPlacement>();
            slot.placeNum = n;
            towers->placementsUseList.push_back(&slot);
        }
        stockSpawnLists();
        gm->onWaveNum = 6;
        gm->currHighestWave = 5;
        gm->highestBossWave = 5;
        gm->calcBaseKillGold();
        gm->calcBaseKillExp();
    }

    template <class T>
    T& add(const std::string& objectName) {
        return eng.activeScene().createObject(objectName).addComponent<T>();
    }

    Tower& tower(std::string_view id) {
        const auto& order = TowerDefinitions::rosterOrder;
        return *towers->allTowers.at(static_cast<std::size_t>(std::find(order.begin(), order.end(), id) - order.begin()));
    }
    // The tower on slot 1 (at the origin) or another slot, stats refreshed.
    Tower& place(std::string_view id, int slotNum = 1) {
        Tower& t = tower(id);
        t.loadData("{\"onPlaceNum\":" + std::to_string(slotNum) + "}");
        t.updStats();
        return t;
    }

    // The parked enemies the next wave is drawn from, as many as a wave can take of each kind.
    void stockSpawnLists() {
        auto stock = [this](std::vector<Enemy*>& list, int type, int count) {
            for (int i = 0; i < count; ++i) {
                Enemy& e = add<Enemy>("parked" + std::to_string(++enemyCount));
                e.enemyType = type;
                list.push_back(&e);
            }
        };
        stock(enemies->enemies1, Enemy::kNormal, 10);
        stock(enemies->enemies2, Enemy::kNormal, 4);
        stock(enemies->enemies3, Enemy::kNormal, 3);
        stock(enemies->enemies4, Enemy::kNormal, 2);
        stock(enemies->miniBosses, Enemy::kMiniBoss, 1);
        stock(enemies->stageBosses, Enemy::kStageBoss, 1);
    }

    // A live enemy of that kind in the registry and the game area, at x along the row of slots.
    Enemy& spawn(int type, double hp, float x = 0.5f) {
        Enemy& e = add<Enemy>("enemy" + std::to_string(++enemyCount));
        e.enemyType = type;
        e.currHp = e.maxHp = e.savedHp = hp;
        e.isInGameArea = true;
        e.gameObject().transform.position = {x, 0.0f, 0.0f};
        enemies->listCurrEnemies.push_back(&e);
        return e;
    }

    // A spell's hit: no tower, a skill hit.
    static void spellHit(Enemy& e, double dmg, bool pct = false) { e.takeDamage(dmg, false, nullptr, false, true, pct, false); }
    static void towerHit(Enemy& e, Tower& t, double dmg) { e.takeDamage(dmg, false, &t, true, false, false, false); }

    // Real time passes: the delayed calls and routines that fall due run.
    void advance(double seconds) {
        eng.time.time += seconds;
        eng.scheduler.run(eng.time.time);
    }

    // How many draws of 0..99 the game took since the seed was set: the next draw of the game
    // matches a fresh generator that skipped exactly that many.
    int drawsTaken() {
        const int next = eng.random.range(0, 1 << 30);
        for (int skipped = 0; skipped <= 16; ++skipped) {
            engine::Random ref(kSeed);
            for (int i = 0; i < skipped; ++i) ref.range(0, 100);
            if (ref.range(0, 1 << 30) == next) return skipped;
        }
        return -1;
    }

    // A commander of that type standing on a commander slot.
    Commander& placeCommander(Commander* TowerManager::*field) {
        Commander& c = add<Commander>("commander" + std::to_string(++enemyCount));
        c.onPlaceNum = 11;
        towers->*field = &c;
        return c;
    }

    engine::Engine eng;
    GameManager* gm = nullptr;
    DataManager* data = nullptr;
    UIManager* ui = nullptr;
    TowerManager* towers = nullptr;
    EnemyManager* enemies = nullptr;
    int enemyCount = 0;
};
