#pragma once
// The damage board with the pools a skill shows its pictures from: a few skill words, screen
// anchors for the enemies, the particle pools and the experience texts, each pool small enough to
// run dry in a test. Enemies spawned here have taken their anchor, as on their first frame.
#include <algorithm>
#include <string>
#include <vector>

#include "_scripts/battle/EnemyUiFollower.h"
#include "_scripts/battle/GoldTextTemplate.h"
#include "_scripts/battle/ObjectPoolManager.h"
#include "_scripts/battle/SkillsTextTemplate.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "tests/battle/damage/DamageBoard.h"

class WordsBoard : public DamageBoard {
protected:
    using Pools = ObjectPoolManager;
    static constexpr int kPoolSize = 4;

    WordsBoard() {
        pools = &add<ObjectPoolManager>("ObjectPoolManager");
        pools->parentTextSkills = &uiObject("SkillWords", nullptr, true);
        for (int i = 0; i < kPoolSize; ++i) {
            engine::GameObject& word = uiObject("SkillWord" + std::to_string(i), pools->parentTextSkills);
            pools->textSkills.push_back(&word.addComponent<engine::Text>());
            word.addComponent<SkillsTextTemplate>();
        }
        for (int i = 0; i < 40; ++i) {
            engine::GameObject& follower = uiObject("EnemyUiFollower" + std::to_string(i));
            follower.addComponent<EnemyUiFollower>();
            pools->enemyUiFollowers.push_back(&follower);
        }
        for (Pools::ObjectPool pool : particlePools())
            for (int i = 0; i < kPoolSize; ++i) (pools->*pool).push_back(&hiddenObject("effect"));
        for (auto pool : {&Pools::textExp, &Pools::textExpBoss, &Pools::readyToEvolve})
            for (int i = 0; i < kPoolSize; ++i) {
                engine::GameObject& element = uiObject("text" + std::to_string(++objectCount));
                auto& mover = element.addComponent<GoldTextTemplate>();
                if (pool != &Pools::readyToEvolve) mover.text = &element.addComponent<engine::Text>();
                (pools->*pool).push_back(&mover);
            }
    }

    static std::vector<Pools::ObjectPool> particlePools() {
        return {&Pools::towerUseSkill, &Pools::skillPierceShot, &Pools::skillBerserk, &Pools::skillExplosiveShot,
                &Pools::skillHeadshot, &Pools::skillDrain, &Pools::skillNuke, &Pools::skillBleed, &Pools::skillSlow,
                &Pools::skillWeaken, &Pools::skillStun, &Pools::skillPoison, &Pools::skillTeleport,
                &Pools::skillConfuse, &Pools::skillAssassinate, &Pools::skillGoldLust, &Pools::skillRestore,
                &Pools::skillExpBoost, &Pools::skillBlockMaker, &Pools::skillExecute};
    }

    // A live enemy as DamageBoard spawns it, with its anchor and its height, as after its first frame.
    Enemy& spawnShown(int type, double hp, float x = 0.5f) {
        Enemy& e = spawn(type, hp, x);
        e.start();
        return e;
    }

    // The texts of the shown skill words, in pool order.
    std::vector<std::string> words() const {
        std::vector<std::string> shown;
        for (const engine::Text* word : pools->textSkills)
            if (word->gameObject().activeSelf()) shown.push_back(word->text);
        return shown;
    }
    // The shown words hanging on the enemy's anchor.
    std::vector<std::string> wordsOn(const Enemy& e) const {
        std::vector<std::string> shown;
        for (const engine::Text* word : pools->textSkills)
            if (word->gameObject().activeSelf() &&
                word->gameObject().getComponent<SkillsTextTemplate>()->anchor() == e.enemyUiFollower)
                shown.push_back(word->text);
        return shown;
    }
    // The shown elements of a particle pool.
    std::vector<engine::GameObject*> shownOf(Pools::ObjectPool pool) const {
        std::vector<engine::GameObject*> shown;
        for (engine::GameObject* element : pools->*pool)
            if (element->activeSelf()) shown.push_back(element);
        return shown;
    }
    int shownParticles() const {
        int n = 0;
        for (Pools::ObjectPool pool : particlePools()) n += static_cast<int>(shownOf(pool).size());
        return n;
    }
    // Everything back in its pool.
    void hideAll() {
        for (engine::Text* word : pools->textSkills) word->gameObject().getComponent<SkillsTextTemplate>()->initObject();
        for (Pools::ObjectPool pool : particlePools())
            for (engine::GameObject* element : pools->*pool) element->setActive(false);
    }
    std::vector<std::string> sounds() {
        std::vector<std::string> played;
        for (const auto& p : static_cast<engine::RecordingAudio&>(eng.audio()).played) played.push_back(p.clip);
        return played;
    }

    ObjectPoolManager* pools = nullptr;

private:
    engine::GameObject& uiObject(const std::string& name, engine::GameObject* parent = nullptr, bool shown = false) {
        engine::GameObject& object = eng.activeScene().createObject(name, parent);
        object.hasRect = true;
        object.setActive(shown);
        return object;
    }
    engine::GameObject& hiddenObject(const std::string& stem) {
        engine::GameObject& object = eng.activeScene().createObject(stem + std::to_string(++objectCount));
        object.setActive(false);
        return object;
    }
    int objectCount = 0;
};
