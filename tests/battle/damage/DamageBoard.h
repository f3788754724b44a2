#pragma once
// A headless board for the damage and payout tests: the managers a hit reaches, the 40 towers of
// data/towers.json, four slots in a row and enemies put straight into the registry. Time moves by
// running the delayed calls that are due, so nothing walks or attacks on its own.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "_scripts/battle/Commander.h"
#include "engine/core/Random.h"
#include "tests/support/ManagerBoard.h"

class DamageBoard : public ManagerBoard {
protected:
    static constexpr std::uint64_t kSeed = 11;

    DamageBoard() : ManagerBoard(kSeed) {
        buildShippedRoster();
        addSlots({{0.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 0.0f}, {9.0f, 0.0f, 0.0f}});
        stockSpawnLists();
        gm->onWaveNum = 6;
        // Payouts are counted from an empty balance, not the new record's first deck.
        gm->resEnergy = 0;
        gm->currHighestWave = 5;
        gm->highestBossWave = 5;
        gm->calcBaseKillGold();
        gm->calcBaseKillExp();
    }

    // The tower on slot 1 (at the origin) or another slot, stats refreshed.
    Tower& place(std::string_view id, int slotNum = 1) {
        Tower& t = load(id, slotNum);
        t.updStats();
        return t;
    }

    // The parked enemies the next wave is drawn from, as many as a wave can take of each kind.
    void stockSpawnLists() {
        auto stock = [this](std::vector<Enemy*>& list, int type, int count) {
            for (int i = 0; i < count; ++i) list.push_back(&makeEnemy(type));
        };
        stock(enemies->enemies1, Enemy::kNormal, 10);
        stock(enemies->enemies2, Enemy::kNormal, 4);
        stock(enemies->enemies3, Enemy::kNormal, 3);
        stock(enemies->enemies4, Enemy::kNormal, 2);
        stock(enemies->miniBosses, Enemy::kMiniBoss, 1);
        stock(enemies->stageBosses, Enemy::kStageBoss, 1);
    }

    // A straight path of three waypoints along the row of slots, for enemies that walk.
    void layPath() {
        for (float x : {-5.0f, 5.0f, 15.0f}) {
            engine::GameObject& waypoint = eng.activeScene().createObject("waypoint" + std::to_string(x));
            waypoint.transform.position = {x, 0.0f, 0.0f};
            enemies->pathUseList.push_back(&waypoint);
        }
    }

    // A live enemy of that kind in the registry and the game area, at x along the row of slots.
    Enemy& spawn(int type, double hp, float x = 0.5f) {
        Enemy& e = makeEnemy(type);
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
};
