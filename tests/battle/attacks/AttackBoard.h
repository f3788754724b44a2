#pragma once
// A headless board for the attack tests: the managers and the object pools the attack and the
// damage intake reach, the 40 towers of data/towers.json, a straight path of four waypoints along
// +x, and enemies placed by hand. The clock is the engine's frame loop: one frame of 0.02 s is one
// physics step.
#include <string>
#include <string_view>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/ObjectPoolManager.h"
#include "_scripts/battle/Projectile.h"
#include "tests/support/ManagerBoard.h"

class AttackBoard : public ManagerBoard {
protected:
    static constexpr float kStep = 0.02f;

    AttackBoard() : ManagerBoard(11) {
        pools = &add<ObjectPoolManager>("ObjectPoolManager");
        buildShippedRoster();
        towers->commanderDps = &add<Commander>("commanderDps");
        for (int i = 0; i < 4; ++i) {
            engine::GameObject& point = eng.activeScene().createObject("waypoint" + std::to_string(i));
            point.transform.position = {10.0f * static_cast<float>(i), 0.0f, 0.0f};
            enemies->pathUseList.push_back(&point);
        }
        gm->settingsParticleEffects = false;
    }

    // A tower of the roster standing at `at` as if placed, with plain stats and no skill ready.
    Tower& placeTower(std::string_view id, engine::Vec3 at = {}) {
        Tower& t = tower(id);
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

    // An enemy on the field, standing still: in the registry, in the game area, its next waypoint
    // `pathNum`, zero height (so shots fly the ground distance).
    Enemy& addEnemy(engine::Vec3 at, double hp = 1000.0, int type = Enemy::kNormal, int pathNum = 1) {
        Enemy& e = makeEnemy(type);
        e.gameObject().setWorldPosition(at);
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

    ObjectPoolManager* pools = nullptr;
};
